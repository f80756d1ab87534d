/*
 * Tests drive the check-in list windows. The single-day form has day tabs and trial boxes that
 * follow which trials of the chosen day offer classes, and the multi-day forms print the whole
 * show by class or by owner. The fixture sets up two days with classes on day 1 only and three
 * dogs, opens each form through open(), and reads the preview captured by the scripted `shown`
 * dialogs, checking page texts for titles and dog names. offer() is called again in mid-test to
 * change a day's classes before the form is told the day changed.
 */
#include "TCheckInForms.h"

#include "AccessibleNames.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// Show 38 over two days with classes on day 1 only: obedience in trial 1, agility in trial 2;
// the club named and three dogs of two owners.
class CheckInFormTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        // The club name is written before the form opens, so the printed page can carry it.
        ProgramSettings(root).setClubName("Prairie Dog Club");
        offer(2, {"d1t1ob", "d1t2ag"});
        // 101 is entered in trial 1 only, 102 in trial 2 only and 103 in both, so the choice of
        // trial shows in which dogs print.
        addDog("101", "Adams", "00001", {{"d1t1nb", "T"}});
        addDog("102", "Adams", "00001", {{"d1t2a1a", "T"}, {"ht_div", "1"}});
        addDog("103", "Baker", "00002", {{"d1t1nb", "T"}, {"d1t2a1a", "T"}, {"ht_div", "2"}});
    }
    void TearDown() override
    {
        window.reset();
        ReportWindowFixture::TearDown();
    }
    void addDog(const char* arm, const char* last, const char* ownerId, Row fields)
    {
        // Identity fields are added after the caller's class fields; reg and dog name come from
        // the armband, so 101 gives R101 and Dog 101.
        for (const auto& field : Row{{"arm", arm},
                                     {"reg", std::string("R") + arm},
                                     {"dog", std::string("Dog ") + arm},
                                     {"first", "Pat"},
                                     {"last", last},
                                     {"owner_id", ownerId}})
            fields.push_back(field);
        appendRow(dmod->TzDbf1, fields);
    }
    template <class Form, class... Args>
    Form& open(Args... args)
    {
        window = std::make_unique<Form>(*dmod, args...);
        shown.below = window.get();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        return static_cast<Form&>(*window);
    }
    QStringList texts(const char* type) const
    {
        QStringList found;
        // A child is kept only when it is visible and the requested type matches: "label" collects
        // label texts and "group" collects group-box titles.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && std::string(type) == "label")
                found << label->text();
        for (QGroupBox* group : window->findChildren<QGroupBox*>())
            if (group->isVisible() && std::string(type) == "group")
                found << group->title();
        return found;
    }
    // The texts of the only previewed document's first page.
    std::vector<std::string> previewedPage() const
    {
        // Returns no texts, rather than failing, when nothing, several documents or an empty
        // document was previewed.
        if (shown.previewedDocuments().size() != 1 || shown.previewedDocuments()[0].pages.empty())
            return {};
        return pageTexts(shown.previewedDocuments()[0].pages[0]);
    }
    static bool contains(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::unique_ptr<TReportForm> window;
};

TEST_F(CheckInFormTest, TheDayWindowDatesEveryDayAndTicksTheTrialsWithClasses)
{
    TCheckInByDayForm& form = open<TCheckInByDayForm>();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Check-In List by Day"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    ASSERT_EQ(form.dayTabs()->count(), 2);
    // Each tab shows the day's weekday and date, even day 2, which has no classes.
    EXPECT_EQ(form.dayTabs()->tabText(0), QStringLiteral("Day 1 - Saturday  03/07/2026"));
    EXPECT_EQ(form.dayTabs()->tabText(1), QStringLiteral("Day 2 - Sunday  03/08/2026"));
    EXPECT_EQ(texts("label"), QStringList{QStringLiteral("Select the Day")});
    EXPECT_EQ(texts("group"), (QStringList{QStringLiteral("Select the Trial # "),
                                           QStringLiteral("By Owner's Name Format  ")}));
    // The class list, trial tabs and select buttons exist on the form but stay hidden in this
    // window.
    EXPECT_FALSE(form.classList()->isVisible());
    EXPECT_FALSE(form.trialTabs()->isVisible());
    EXPECT_FALSE(form.button("SelectAllButton")->isVisible());
    EXPECT_FALSE(form.button("SelectOppositeButton")->isVisible());
    // The doubled ampersand is how Qt writes a literal & in a button text.
    EXPECT_EQ(form.button("PrintButton")->text(), QStringLiteral("Preview && Print"));
    EXPECT_TRUE(form.button("CloseButton")->isVisible());
    EXPECT_TRUE(form.sample()->isReadOnly());

    auto boxes = [&] {
        return std::vector<bool>{form.trial1Box()->isEnabled(), form.trial1Box()->isChecked(),
                                 form.trial2Box()->isEnabled(), form.trial2Box()->isChecked()};
    };
    // Day 1 offers both trials, so both boxes are enabled and ticked; day 2 offers none, so both
    // are disabled and clear.
    EXPECT_EQ(boxes(), (std::vector<bool>{true, true, true, true}));
    form.DayTabChange(1);
    EXPECT_EQ(boxes(), (std::vector<bool>{false, false, false, false}));
    // Trial 2 of day 1 alone with a class: only its box.
    offer(2, {"d1t2ro"});
    // The hand tick on trial 1 does not survive the day change: its box comes back disabled and
    // unticked.
    form.trial1Box()->setChecked(true);
    form.DayTabChange(0);
    EXPECT_EQ(boxes(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(CheckInFormTest, TheDayWindowPreviewsTheChosenTrialsAndStaysOpen)
{
    TCheckInByDayForm& form = open<TCheckInByDayForm>();
    // Only trial 1 stays ticked, so 102, entered in trial 2 alone, must not print.
    form.trial2Box()->setChecked(false);
    form.button("PrintButton")->click();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    const std::vector<std::string> page = previewedPage();
    EXPECT_TRUE(contains(page, "Check-In List By Owners (All Classes - Trials #1 Only) for "
                               "Saturday  03/07/2026"));
    EXPECT_TRUE(contains(page, "Dog 101"));
    EXPECT_TRUE(contains(page, "Dog 103"));
    EXPECT_FALSE(contains(page, "Dog 102")) << "entered in trial 2 only";
    EXPECT_TRUE(contains(page, "Prairie Dog Club"));
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(shown.calls().size(), 1u) << "the preview, no message";

    // Day 2 has no class: the engine's notice.
    shown.clear();
    // DayTabChange takes the tab index, so 1 selects day 2.
    form.DayTabChange(1);
    form.PrintClick();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    // With no class on day 2 the preview still opens, with no pages, and carries the engine's
    // notice instead of a form message.
    EXPECT_TRUE(shown.previewedDocuments()[0].pages.empty());
    EXPECT_EQ(shown.previewedDocuments()[0].notice, "There is no data to print.");
    ASSERT_EQ(shown.calls().size(), 1u) << "no \"No Classes have been selected\"";

    // Opening again starts on day 1 with its boxes ticked.
    form.hide();
    form.show();
    QApplication::processEvents();
    // day() counts from 1, so 1 is the first tab; showing the form again resets both the day and
    // its ticks.
    EXPECT_EQ(form.day(), 1);
    EXPECT_TRUE(form.trial2Box()->isChecked());
}

TEST_F(CheckInFormTest, TheMultiDayWindowsPrintTheWholeShow)
{
    struct Case {
        MultiDayList list;
        const char* caption;
        const char* sampleTitle;
        const char* title;
    };
    // Each case opens a fresh form, which destroys the one before it; SCOPED_TRACE names the case
    // in any failure.
    for (const Case& c : {Case{MultiDayList::byClass, "Multi-Day Check-In List by Class",
                               "By Class Format - Alpha order  ",
                               "Check-In List By Class for March 7, 2026 - March 8, 2026"},
                          Case{MultiDayList::byOwner, "Multi-Day Check-In List by Owner",
                               "By Owner's Name Format  ",
                               "Check-In List By Owners for March 7, 2026 - March 8, 2026"}}) {
        SCOPED_TRACE(c.caption);
        // Clearing the record keeps the first case's preview from being read by the second.
        shown.clear();
        TMultiDayCheckInForm& form = open<TMultiDayCheckInForm>(c.list);
        EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
        EXPECT_TRUE(testing::centredWhollyOnScreen(form));
        EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
        EXPECT_EQ(texts("group"), QStringList{QString::fromLatin1(c.sampleTitle)});
        // The multi-day forms hide the day tabs and the class list, since they cover every day.
        EXPECT_FALSE(form.dayTabs()->isVisible());
        EXPECT_FALSE(form.classList()->isVisible());
        form.button("PrintButton")->click();
        const std::vector<std::string> page = previewedPage();
        // The title carries the show's full date range.
        EXPECT_TRUE(contains(page, c.title));
        for (const char* dog : {"Dog 101", "Dog 102", "Dog 103"})
            EXPECT_TRUE(contains(page, dog)) << dog;
        EXPECT_TRUE(form.isVisible());
        form.button("CloseButton")->click();
        EXPECT_FALSE(form.isVisible());
    }
}

}  // namespace
}  // namespace vardel
