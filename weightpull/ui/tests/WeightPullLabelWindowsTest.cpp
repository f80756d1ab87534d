/*
 * Tests the check-in window, the two judge's book label windows and the ribbon label window on
 * show 38, with weight pull on both days and a club name set. open() builds a window on dmod and
 * shows it through showAndActivate. previewedPage() returns the texts of one page of the only
 * previewed document. The tests drive each window through its public click handlers and then look
 * for given texts on the previewed pages.
 */
#include "AccessibleNames.h"
#include "LabelStartChooser.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"
#include "TWpJudgeLabsForm1.h"
#include "TWpRibbonLabelsForm.h"
#include "TWtPullCheckInForm1.h"
#include "WindowChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vardel {
namespace {

// Show 38 over two days from Saturday 03/07/2026 pulling on both, the club named.
class WeightPullWindowsTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        ProgramSettings(root).setClubName("Prairie Dog Club");
        dmod->ShowDates.First();
        dmod->ShowDates.Edit();
        dmod->ShowDates.PutFieldBool("d1wp", true);
        dmod->ShowDates.PutFieldBool("d2wp", true);
        dmod->ShowDates.Post();
    }
    void TearDown() override
    {
        window.reset();
        ReportWindowFixture::TearDown();
    }
    void addPuller(const std::string& reg, const std::string& last, Row fields)
    {
        // The caller's fields come first, and the shared registration, dog, call name and owner
        // fields are added after them.
        for (const auto& field : Row{{"reg", reg},
                                     {"dog", "DOG " + reg},
                                     {"callname", "Call" + reg},
                                     {"first", "Pat"},
                                     {"last", last}})
            fields.push_back(field);
        appendRow(dmod->TzDbf1, fields);
    }
    template <class Form, class... Args>
    Form& open(Args... args)
    {
        window = std::make_unique<Form>(*dmod, args...);
        showAndActivate(*window);
        // The window is stored as a QDialog, so it is cast back to the type that was built.
        return static_cast<Form&>(*window);
    }
    void showAndActivate(QDialog& dialog)
    {
        // The dialog is recorded in `below` before it is shown and activated.
        shown.below = &dialog;
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    std::vector<std::string> previewedPage(std::size_t page = 0) const
    {
        // An empty result, when there is not exactly one document or the page is missing, makes
        // the has() checks fail instead of reading out of range.
        if (shown.previewedDocuments().size() != 1 ||
            shown.previewedDocuments()[0].pages.size() <= page)
            return {};
        return pageTexts(shown.previewedDocuments()[0].pages[page]);
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static bool shownButton(const TLabelForm& form, const char* name)
    {
        QPushButton* button = form.button(name);
        return button && button->isVisible();
    }

    std::unique_ptr<QDialog> window;
};

TEST_F(WeightPullWindowsTest, CheckInListsTheChosenDaysPreEntriesOrDayOfShowEntries)
{
    // R1 is a day-1 pre-entry and R2 a day-1 day-of-show entry (dos1). R3 pulls on day 2 only.
    addPuller("R1", "Young", {{"d1wtpull", "T"}});
    addPuller("R2", "Adams", {{"d1wtpull", "T"}, {"dos1", "T"}});
    addPuller("R3", "Baker", {{"d2wtpull", "T"}});
    auto& form = open<TWtPullCheckInForm1>();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Check-In Report for Weight Pull Entries"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    ASSERT_EQ(form.dayTabs()->count(), 2);
    EXPECT_EQ(form.dayTabs()->tabText(0), QStringLiteral("Day 1 - Saturday  03/07/2026"));
    EXPECT_EQ(form.dayTabs()->tabText(1), QStringLiteral("Day 2 - Sunday  03/08/2026"));
    // Pre-entries is the choice checked when the window opens.
    EXPECT_EQ(form.entries()->checkedId(), 0);
    EXPECT_EQ(form.printButton()->text(), QStringLiteral("Preview && Print"));

    struct Case {
        int tab;
        int entries;
        const char* title;
        const char* second;
        std::vector<std::string> listed;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {0,
         0,
         "Prairie Dog Club   03/07/2026",
         "CHECK-IN LIST FOR PRE-ENTRIES ONLY",
         {"R1", "Young, Pat", "CallR1"},
         {"R2", "R3"}},
        {0,
         1,
         "Prairie Dog Club   03/07/2026",
         "CHECK-IN LIST FOR DAY OF SHOW ENTRIES ONLY",
         {"R2", "DOG R2"},
         {"R1", "R3"}},
        {1,
         0,
         "Prairie Dog Club   03/08/2026",
         "CHECK-IN LIST FOR PRE-ENTRIES ONLY",
         {"R3"},
         {"R1", "R2"}},
    };
    for (const Case& c : cases) {
        // Clearing before each case leaves exactly one previewed document for previewedPage to
        // read.
        shown.clear();
        form.DayTabChange(c.tab);
        // The day is set through DayTabChange and the entries through a click, which are the same
        // paths the window's own signals use.
        form.entries()->button(c.entries)->click();
        form.PrintClick();
        const std::vector<std::string> page = previewedPage();
        EXPECT_TRUE(has(page, c.title)) << c.title;
        EXPECT_TRUE(has(page, c.second)) << c.second;
        for (const std::string& text : c.listed)
            EXPECT_TRUE(has(page, text)) << c.second << " " << text;
        for (const std::string& text : c.left)
            EXPECT_FALSE(has(page, text)) << c.second << " " << text;
    }
}

// Eleven dogs pulling on day 1, one of them entered on the day of show.
class JudgeLabelsWindowTest : public WeightPullWindowsTest {
protected:
    void SetUp() override
    {
        WeightPullWindowsTest::SetUp();
        // Eleven pullers, R10 to R20, fill classes 80 down to 70, so R20 is in the lightest class.
        // Only R10 is a day-of-show entry.
        for (int i = 0; i < 11; ++i) {
            const std::string n = std::to_string(10 + i);
            addPuller("R" + n, "Owner" + n,
                      {{"d1wtpull", "T"},
                       {"dos1", i == 0 ? "T" : "F"},
                       {"d1wpsec", "Reg"},
                       {"d1wpclass", std::to_string(80 - i)}});
        }
    }
    // Runs "Get Data" and hands the printing window to `use` while it is open.
    void getData(TWpJudgeLabsForm1& form, const std::function<void(TWpJudgeLabelsPrintForm&)>& use)
    {
        // The runner shows the print window, hands it to `use` while it is still open, then sets
        // `below` back to the choosing form.
        form.setModalRunner([&](QDialog& dialog) {
            auto& labels = dynamic_cast<TWpJudgeLabelsPrintForm&>(dialog);
            showAndActivate(labels);
            use(labels);
            shown.below = &form;
        });
        form.GetDataClick();
    }
};

TEST_F(JudgeLabelsWindowTest, ChoosesTheDayAndOrderThenPrintsThreeLabelsADog)
{
    // With false all eleven day-1 pullers are taken. The next test passes true and gets only the
    // one day-of-show entry.
    auto& form = open<TWpJudgeLabsForm1>(false);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Weight Pull Judge's Book Labels"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    EXPECT_EQ(form.entriesPanel()->text(), QStringLiteral("Entries =  0 "));
    EXPECT_EQ(form.indexPanel()->text(), QStringLiteral("Current Index = Owner's Name"));
    EXPECT_TRUE(form.dayBox(1)->isChecked());
    EXPECT_TRUE(form.dayBox(2)->isEnabled());

    // Checking one day clears the other; clicking a checked box keeps its day.
    form.dayBox(2)->click();
    EXPECT_EQ(form.day(), 2);
    EXPECT_FALSE(form.dayBox(1)->isChecked());
    form.dayBox(2)->click();
    EXPECT_TRUE(form.dayBox(2)->isChecked());
    form.dayBox(1)->click();
    EXPECT_EQ(form.day(), 1);
    EXPECT_FALSE(form.dayBox(2)->isChecked());

    form.classIndex()->trigger();
    EXPECT_EQ(form.order()->checkedId(), 1);
    EXPECT_EQ(form.indexPanel()->text(), QStringLiteral("Current Index = Weight Class"));

    bool checked = false;
    getData(form, [&](TWpJudgeLabelsPrintForm& labels) {
        checked = true;
        EXPECT_EQ(labels.windowTitle(), QStringLiteral("Print Weight Pull Judge's Book Labels"));
        EXPECT_TRUE(testing::centredWhollyOnScreen(labels));
        EXPECT_EQ(unnamedControls(labels).join(", ").toStdString(), "");
        // Three labels a dog gives 33. Two sheets with 3 on the last means 30 labels a sheet.
        EXPECT_EQ(
            labels.infoTexts(),
            (QStringList{"Number of Entries = 11", " Labels to print = 33",
                         "You will need 2 sheets of labels", "The last sheet will use 3 labels",
                         "Load your labels then press Go"}));
        labels.PrintClick();  // the print dialog cancelled: nothing printed, still open
        EXPECT_TRUE(shown.previewedDocuments().empty());
        EXPECT_TRUE(labels.isVisible());
        // The first print attempt had no scripted yes, so it stopped. The second answers yes and
        // goes through.
        shown.answerYes(true);
        labels.PrintClick();
        EXPECT_EQ(shown.lastText(), "All Done!");
        EXPECT_FALSE(labels.isVisible());
    });
    ASSERT_TRUE(checked);
    EXPECT_EQ(form.entriesPanel()->text(), QStringLiteral("Entries =  11 "));
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    ASSERT_EQ(shown.previewedDocuments()[0].pages.size(), 2u);
    // By weight class the lightest class comes first: R20 (class 70) leads, three times.
    const std::vector<std::string> first = previewedPage(0);
    // Page 1 holds 30 labels, R20 to R11 three times each, so R10 in class 80 lands alone on page
    // 2.
    EXPECT_EQ(std::count(first.begin(), first.end(), "R20"), 3);
    const std::vector<std::string> last = previewedPage(1);
    EXPECT_EQ(std::count(last.begin(), last.end(), "R10"), 3) << "the heaviest class last";
    EXPECT_FALSE(has(last, "R11"));
}

TEST_F(JudgeLabelsWindowTest, DayOfShowOnlyAndAbortPrinting)
{
    auto& form = open<TWpJudgeLabsForm1>(true);
    getData(form, [&](TWpJudgeLabelsPrintForm& labels) {
        EXPECT_EQ(labels.entries(), 1);
        EXPECT_TRUE(labels.infoTexts().contains(QStringLiteral("You will need 1 sheet of labels")));
        shown.answerYes(true);
        bool abortShown = false;
        // The zero timer fires inside PrintClick while printing runs. It checks that only Abort is
        // visible, then clicks it.
        QTimer::singleShot(0, &labels, [&] {
            abortShown = shownButton(labels, "AbortButton") &&
                         !shownButton(labels, "PrintButton") && !shownButton(labels, "CloseButton");
            if (QPushButton* abort = labels.button("AbortButton"))
                abort->click();
        });
        labels.PrintClick();
        EXPECT_TRUE(abortShown);
        EXPECT_EQ(shown.lastText(), "Printing aborted");
        EXPECT_TRUE(shown.previewedDocuments().empty()) << "a stopped job prints nothing";
        EXPECT_FALSE(labels.isVisible());
    });
    EXPECT_EQ(form.entriesPanel()->text(), QStringLiteral("Entries =  1 "));

    // A job the abort button did not reach ends with "All Done!" only.
    shown.clear();
    getData(form, [&](TWpJudgeLabelsPrintForm& labels) {
        shown.answerYes(true);
        labels.PrintClick();
        EXPECT_EQ(shown.lastText(), "All Done!");
    });
    for (const ScriptedDialogs::Call& call : shown.calls())
        EXPECT_NE(call.text, "Printing aborted");
    EXPECT_EQ(shown.previewedDocuments().size(), 1u);
}

TEST_F(WeightPullWindowsTest, RibbonLabelsOfTheLoadedClass)
{
    dmod->openWpResults(38);
    struct Result {
        const char* reg;
        const char* pulled;
        const char* place;
        const char* srt;
    };
    // Four placed dogs, two without placement (Q1, Q2) and a foul. Their srt_pulled values feed
    // the PULLED order the test sets.
    for (const Result& r : {Result{"P1", "1490", "1", "3510"}, Result{"P2", "1200", "2", "3800"},
                            Result{"P3", "1100", "3", "3900"}, Result{"P4", "1000", "4", "4000"},
                            Result{"Q1", "900", "", "4100"}, Result{"Q2", "800", "", "4200"},
                            Result{"F1", "Foul", "", "0"}})
        appendRow(dmod->WpResults, {{"day", "1"},
                                    {"reg", r.reg},
                                    {"dog", std::string("Dog ") + r.reg},
                                    {"regch", "Reg"},
                                    {"wclass", "Unlimited"},
                                    {"last", "Smith"},
                                    {"first", "Jo"},
                                    {"maxpulled", r.pulled},
                                    {"place", r.place},
                                    {"srt_pulled", r.srt}});
    // The ribbon window takes WpResults in the order it finds it.
    dmod->WpResults.SetOrderToTag("PULLED");
    auto& form = open<TWpRibbonLabelsForm>();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ribbon Labels For Weight Pull"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    EXPECT_EQ(form.perPlacement()->checkedId(), 0);
    EXPECT_EQ(form.which()->checkedId(), 0);
    EXPECT_EQ(form.which()->button(1)->text(),
              QStringLiteral("Placements && Q Labels for ALL Weights Pulled"));
    EXPECT_FALSE(shownButton(form, "PrintButton"));

    // With choice 1 in both groups, the expected 10 labels fit two for each of the four placements
    // and one each for Q1 and Q2, with F1 left out. The page later shows "1st" twice.
    form.perPlacement()->button(1)->click();
    form.which()->button(1)->click();
    form.BeginClick();
    EXPECT_FALSE(form.options()->isVisible());
    EXPECT_TRUE(shownButton(form, "PrintButton"));
    EXPECT_EQ(form.labelCount(), 10);
    EXPECT_EQ(form.infoTexts().first(), QStringLiteral("You have 10 Labels to print"));
    EXPECT_TRUE(form.infoTexts().contains(QStringLiteral("You will need 1 sheet of labels")));
    QApplication::processEvents();
    // After Begin swaps the options for the label chooser, the window must still fit on the
    // screen.
    EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");

    // Start at label 5: row 2, column 2.
    qobject_cast<QAbstractButton*>(form.chooser()->startButton(5))->click();
    EXPECT_EQ(form.chooser()->start(), (LabelPosition{2, 2}));
    shown.answerYes(true);
    form.PrintClick();
    EXPECT_EQ(shown.lastText(), "All Done!");
    const std::vector<std::string> page = previewedPage();
    EXPECT_EQ(std::count(page.begin(), page.end(), "1st"), 2);
    EXPECT_EQ(std::count(page.begin(), page.end(), "Reg Unlimited"), 10);
    EXPECT_TRUE(has(page, "Most Pulled: 1490lbs"));
    EXPECT_TRUE(has(page, "Smith, Jo"));
    EXPECT_TRUE(has(page, "Prairie Dog Club"));
    EXPECT_TRUE(has(page, "03/07/2026"));
    // The foul row is on the results table but gets no label.
    EXPECT_FALSE(has(page, "Dog F1")) << "a foul gets no label";
}

}  // namespace
}  // namespace vardel
