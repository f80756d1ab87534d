/*
 * Tests the class-key report window through a subclass whose buildReport records each selection it
 * gets. During the build it also samples whether the busy notice and the override cursor are up,
 * moves the running order, adds one note and returns one page per key. Each test seeds the show's
 * days and running-order rows through the fixture's offer and addClass, then open() builds the
 * window and makes it the window beneath the dialogs. The helpers read list texts, tab texts,
 * checked rows and the counter label. With them the tests check tabs, ring prefixes, select-all,
 * printing and the saved window place.
 */
#include "TReportForm.h"

#include "AccessibleNames.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// A report window whose print step notes what it was given and what the window showed meanwhile,
// and prints one page per class key.
class ClassKeyReport : public TReportForm {
public:
    // The doubled ampersands are Qt mnemonic escapes, so the hint label shows a single "Pick &
    // print". The first string is the settings section the window's position is saved under.
    explicit ClassKeyReport(Tdmod& dmod)
        : TReportForm(dmod, ReportSetup{"TClassKeyReport",
                                        "Class Keys",
                                        Section::Agility,
                                        "Preview && Print",
                                        {"Pick && print"},
                                        "Busy!"})
    {
    }

    // One entry per buildReport call. A print with nothing checked must leave this empty.
    std::vector<ReportSelection> printed;
    // This and hourglass are captured inside the build, so a test can tell the notice and cursor
    // were up then and gone once printing returns.
    bool noticeShown = false;
    bool hourglass = false;

protected:
    ReportDocument buildReport(const ReportSelection& selection, Notes& notes) override
    {
        printed.push_back(selection);
        // Sampled here because the window hides the notice again before the print click returns.
        noticeShown = busyNotice()->isVisible();
        hourglass = QApplication::overrideCursor() != nullptr;
        // Reports move the running order about; the window puts it back.
        dmod().RunOrder.SetOrderToTag("");
        dmod().RunOrder.Last();
        // This single note is what the dialogs show first after a print, ahead of the preview.
        notes.push_back(Message{"", '!', "Judge not assigned", ""});
        ReportDocument document;
        // One page per key in the order received, so page 1 holds the second checked key.
        for (const std::string& key : selection.classKeys) {
            ReportPage page;
            ReportText text;
            text.text = key;
            page.items.push_back(text);
            document.pages.push_back(page);
        }
        return document;
    }
};

class ReportFormTest : public testing::ReportWindowFixture {
protected:
    // The window is destroyed first, while the data module and the fixture's dialogs it refers to
    // still exist.
    void TearDown() override
    {
        form.reset();
        ReportWindowFixture::TearDown();
    }
    void open()
    {
        form = std::make_unique<ClassKeyReport>(*dmod);
        // The dialogs deactivate this window while they are open, as the desktop's dialogs do to
        // the window below them.
        shown.below = form.get();
    }
    std::vector<std::string> items() const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < form->classList()->count(); ++row)
            texts.push_back(form->classList()->item(row)->text().toStdString());
        return texts;
    }
    std::vector<std::string> tabs(QTabBar* bar) const
    {
        std::vector<std::string> texts;
        for (int index = 0; index < bar->count(); ++index)
            texts.push_back(bar->tabText(index).toStdString());
        return texts;
    }
    // Clicking an item's check box, as the list reports it.
    void click(int row)
    {
        // Toggling the item's check state is enough for the window to notice: the counter changes
        // after each call.
        QListWidgetItem* item = form->classList()->item(row);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    std::vector<int> checkedRows() const
    {
        std::vector<int> rows;
        for (int row = 0; row < form->classList()->count(); ++row)
            if (form->classList()->item(row)->checkState() == Qt::Checked)
                rows.push_back(row);
        return rows;
    }
    std::string counter() const { return form->selectedLabel()->text().toStdString(); }
    // The day-trial digits split into day and trial, so four rows fall on day 1 trial 1, three of
    // them agility, and one agility row on trial 2. The obedience row must never appear in this
    // agility window.
    void addDayOneAgility()
    {
        addClass("11", "Agility", "Agility I-A", "Div 1", "A1A1");
        addClass("11", "Agility", "Agility I-A", "Div 2", "A1A2");
        addClass("11", "Agility", "Agility II-A", "Div 1", "A2A1");
        addClass("11", "Obedience", "Novice A", "", "NA");
        addClass("12", "Agility", "Agility III", "Div 3", "A33");
    }

    std::unique_ptr<ClassKeyReport> form;
};

// Day 1 offers no agility, so its tab says so, its trial bar is hidden and the list is empty. Day
// 2 offers only trial 2, and its key is the day and trial digits followed by the db_key: "22" +
// "A31" gives "22A31".
TEST_F(ReportFormTest, OnlyDayTwoOffersTheSection)
{
    offer(2, {"d2t2ag"});
    addClass("22", "Agility", "Agility III", "Div 1", "A31");
    addClass("21", "Obedience", "Novice A", "", "NA");
    open();
    EXPECT_EQ(tabs(form->dayTabs()), (std::vector<std::string>{"Day 1 - No Agility Classes",
                                                               "Day 2 - Sunday  03/08/2026"}));
    // The window still opens on the first day, even though that day has nothing to list.
    EXPECT_EQ(form->dayTabs()->currentIndex(), 0);
    EXPECT_EQ(form->trialTabs()->count(), 0);
    EXPECT_FALSE(form->trialTabs()->isVisibleTo(form.get()));
    EXPECT_EQ(form->classList()->count(), 0);
    EXPECT_EQ(counter(), "Selected records = 0");

    form->dayTabs()->setCurrentIndex(1);
    EXPECT_EQ(tabs(form->trialTabs()), std::vector<std::string>{"Trial # 2"});
    EXPECT_TRUE(form->trialTabs()->isVisibleTo(form.get()));
    // trial() gives the trial number behind the tab, 2, not the tab index 0.
    EXPECT_EQ(form->trial(), 2);
    EXPECT_EQ(items(), std::vector<std::string>{"Agility III - Div 1"});
    EXPECT_EQ(form->classKeys(), std::vector<std::string>{"22A31"});
}

TEST_F(ReportFormTest, ChangingDayOrTrialRebuildsTheListFromTheFirstTrial)
{
    offer(2, {"d1t1ag", "d1t2ag", "d2t1ag", "d2t2ag"});
    addDayOneAgility();
    addClass("21", "Agility", "Agility I-B", "Div 1", "A1B1");
    open();
    EXPECT_EQ(tabs(form->trialTabs()), (std::vector<std::string>{"Trial # 1", "Trial # 2"}));
    EXPECT_EQ(items(), (std::vector<std::string>{"Agility I-A - Div 1", "Agility I-A - Div 2",
                                                 "Agility II-A - Div 1"}));
    // All three trial 1 rows are checked first, to show that the trial switch drops them.
    form->SelectAllClick();
    form->trialTabs()->setCurrentIndex(1);
    EXPECT_EQ(items(), std::vector<std::string>{"Agility III - Div 3"});
    EXPECT_EQ(form->classKeys(), std::vector<std::string>{"12A33"});
    // The rebuilt list starts unchecked, with a zero count and the button back to "Select All".
    EXPECT_EQ(counter(), "Selected records = 0");
    EXPECT_EQ(form->button("SelectAllButton")->text(), QStringLiteral("Select All"));
    EXPECT_TRUE(checkedRows().empty());

    // A check made on trial 2 does not survive the day change, and the day change returns to the
    // first trial tab.
    click(0);
    form->dayTabs()->setCurrentIndex(1);
    EXPECT_EQ(form->trialTabs()->currentIndex(), 0);
    EXPECT_EQ(form->trial(), 1);
    EXPECT_EQ(items(), std::vector<std::string>{"Agility I-B - Div 1"});
    EXPECT_EQ(counter(), "Selected records = 0");
}

TEST_F(ReportFormTest, RingNumbersLeadTheItemsOnlyWithASecondRing)
{
    offer(1, {"d1t1ag"});
    addDayOneAgility();
    open();
    EXPECT_EQ(items().at(0), "Agility I-A - Div 1");
    // The window reads the running order when it is built, so it is rebuilt to see the added row.
    form.reset();

    addClass("11", "Agility", "Agility I-B", "Div 1", "A1B1", "2");
    open();
    // With a second ring every item gains a "Ring N" prefix. The rows still sort by class name, so
    // the ring 2 row sits between ring 1 rows.
    EXPECT_EQ(items(), (std::vector<std::string>{
                           "Ring 1    Agility I-A - Div 1", "Ring 1    Agility I-A - Div 2",
                           "Ring 2    Agility I-B - Div 1", "Ring 1    Agility II-A - Div 1"}));
}

TEST_F(ReportFormTest, SelectAllClicksAndSelectOppositeKeepTheCount)
{
    offer(1, {"d1t1ag"});
    addDayOneAgility();
    open();
    form->SelectAllClick();
    EXPECT_EQ(counter(), "Selected records = 3");
    EXPECT_EQ(form->button("SelectAllButton")->text(), QStringLiteral("De-Select All"));
    EXPECT_EQ(checkedRows(), (std::vector<int>{0, 1, 2}));

    click(1);
    EXPECT_EQ(counter(), "Selected records = 2");
    // With rows 0 and 2 checked, Select Opposite leaves only row 1 checked, and the counter
    // follows.
    form->SelectOppositeClick();
    EXPECT_EQ(checkedRows(), std::vector<int>{1});
    EXPECT_EQ(counter(), "Selected records = 1");
    click(2);
    EXPECT_EQ(counter(), "Selected records = 2");

    // The button still reads "De-Select All" after the single clicks and Select Opposite, so this
    // press clears both checks rather than checking all.
    form->SelectAllClick();
    EXPECT_TRUE(checkedRows().empty());
    EXPECT_EQ(counter(), "Selected records = 0");
    EXPECT_EQ(form->button("SelectAllButton")->text(), QStringLiteral("Select All"));
}

TEST_F(ReportFormTest, PrintingNothingSelectedOnlySaysSo)
{
    offer(1, {"d1t1ag"});
    addDayOneAgility();
    open();
    // Showing and activating first means the message dialog has an active window below it to
    // deactivate.
    form->show();
    form->activateWindow();
    QApplication::processEvents();
    form->button("PrintButton")->click();
    // Exactly one message and no build: the print stops before buildReport is ever called.
    ASSERT_EQ(shown.calls().size(), 1u);
    EXPECT_EQ(shown.calls()[0].text, "No Classes have been selected");
    EXPECT_TRUE(form->printed.empty());
    EXPECT_TRUE(shown.previewedDocuments().empty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ReportFormTest, PrintHandsTheCheckedKeysInListOrderThenShowsNotesAndPreview)
{
    offer(2, {"d1t1ag", "d2t1ag"});
    addDayOneAgility();
    addClass("21", "Agility", "Agility I-B", "Div 1", "A1B1");
    addClass("21", "Agility", "Agility I-B", "Div 2", "A1B2");
    open();
    form->show();
    form->activateWindow();
    QApplication::processEvents();
    form->dayTabs()->setCurrentIndex(1);
    // Rows are clicked in reverse, yet the keys come out in list order.
    click(1);
    click(0);
    form->button("PrintButton")->click();

    ASSERT_EQ(form->printed.size(), 1u);
    EXPECT_EQ(form->printed[0].classKeys, (std::vector<std::string>{"21A1B1", "21A1B2"}));
    // The selection also carries the chosen day, its trial number and the date text shown on the
    // day tab.
    EXPECT_EQ(form->printed[0].day, 2);
    EXPECT_EQ(form->printed[0].trial, 1);
    EXPECT_EQ(form->printed[0].dateText, "03/08/2026");
    EXPECT_TRUE(form->noticeShown);
    EXPECT_TRUE(form->hourglass);
    EXPECT_FALSE(form->busyNotice()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The note from the build is shown first and the preview second.
    ASSERT_EQ(shown.calls().size(), 2u);
    EXPECT_EQ(shown.calls()[0].text, "Judge not assigned");
    EXPECT_EQ(shown.calls()[1].what, "preview");
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    ASSERT_EQ(shown.previewedDocuments()[0].pages.size(), 2u);
    EXPECT_EQ(pageTexts(shown.previewedDocuments()[0].pages[1]),
              std::vector<std::string>{"21A1B2"});

    // Back from the preview the choice stands, and the running order is on its first row.
    EXPECT_EQ(form->dayTabs()->currentIndex(), 1);
    EXPECT_EQ(checkedRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(counter(), "Selected records = 2");
    EXPECT_EQ(dmod->RunOrder.CurrentTag(), "RUNKEY");
    // Calling First() does not move the record, which shows the window has already put the running
    // order back on its first row.
    const uint32_t first = dmod->RunOrder.RecNo();
    dmod->RunOrder.First();
    EXPECT_EQ(dmod->RunOrder.RecNo(), first);
    EXPECT_FALSE(dmod->RunOrder.Eof());
}

TEST_F(ReportFormTest, OpensCentredOnDayOneWithEveryControlNamedAndKeepsItsPlace)
{
    offer(2, {"d1t1ag", "d2t1ag"});
    addDayOneAgility();
    open();
    // The day is changed before the first show, and showing sets it back to day 1, which lists
    // three classes.
    form->dayTabs()->setCurrentIndex(1);
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_EQ(form->dayTabs()->currentIndex(), 0);
    EXPECT_EQ(form->classList()->count(), 3);
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Class Keys"));
    EXPECT_EQ(form->button("PrintButton")->text(), QStringLiteral("Preview && Print"));
    EXPECT_NE(form->findChild<QLabel*>()->text().indexOf(QStringLiteral("Pick & print")), -1);

    // The 40 by 30 offset makes the restored place differ from the centred one.
    form->move(form->pos() + QPoint(40, 30));
    const QPoint moved = form->pos();
    form->button("CloseButton")->click();
    // Closing leaves no class keys behind.
    EXPECT_TRUE(form->classKeys().empty());
    form.reset();
    open();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->pos(), moved);
    // The default -1 only comes back when the key is absent, so any other value shows the position
    // was written.
    EXPECT_NE(ProgramSettings(root).file().ReadInteger("TClassKeyReport", "Top", -1), -1);
}

}  // namespace
}  // namespace vardel
