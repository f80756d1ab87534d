/*
 * Tests the body weight window on a show with two day-2 pullers, Baker and Adams, and one day-1
 * puller, Cole. The tests cover the day tabs and grid layout, weights and sections typed and
 * posted through the table's BeforePost rule, refused weights, Find, the printed entry lists,
 * judge labels, and what closing undoes. Most tests open the form through openOnDay2, then read
 * results back from the stored TzDbf1 rows by the record numbers kept in first and second. The
 * fixture's scripted dialogs answer prompts and collect the messages and previews.
 */
#include "AccessibleNames.h"
#include "DbNavigator.h"
#include "ReportDocument.h"
#include "TBodyWeightForm.h"
#include "Tdmod.h"
#include "WeightPullWindowFixture.h"
#include "WindowChecks.h"

#include <QAction>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace vardel {
namespace {

class BodyWeightFormTest : public testing::WeightPullWindowFixture {
protected:
    void SetUp() override
    {
        WeightPullWindowFixture::SetUp();
        // first and second keep the record numbers returned by addPuller, so later checks read the
        // same rows whatever order the window uses.
        first = addPuller("R1", "Baker");
        second = addPuller("R2", "Adams");
        addPuller("R3", "Cole", {{"d2wtpull", "F"}, {"d1wtpull", "T"}});  // pulls on day 1 only
    }
    void TearDown() override
    {
        // The form is destroyed before the fixture tears down, because it holds a reference to
        // *dmod and changes its tables when it closes.
        form.reset();
        WeightPullWindowFixture::TearDown();
    }

    // Opens the window on day 2 with the cursor in the first row's body weight.
    void openOnDay2()
    {
        form = std::make_unique<TBodyWeightForm>(*dmod);
        form->show();
        QApplication::processEvents();
        // Tab 1 is day 2, which the window turns into a day filter of two rows.
        form->dayTabs()->setCurrentIndex(1);
        QApplication::processEvents();
        // Typing in the tests goes to the focused widget, so the grid must hold focus.
        form->grid()->setFocus();
    }
    std::string field() const { return form->grid()->currentField(); }

    std::unique_ptr<TBodyWeightForm> form;
    uint32_t first = 0;
    uint32_t second = 0;
};

TEST_F(BodyWeightFormTest, DayTabsOfAShowPullingOnDay2OnlyAndTheWindowsLayout)
{
    form = std::make_unique<TBodyWeightForm>(*dmod);
    form->show();
    QApplication::processEvents();
    QTabBar& tabs = *form->dayTabs();
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Day 1 - No Weight Pull Classes"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Day 2 - Sunday  03/08/2026"));
    // Day 1 is chosen on opening: nobody pulls that day but the day 1 puller. The typing starts
    // in the grid's body weight.
    EXPECT_EQ(form->day(), 1);
    form->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->grid());
    EXPECT_EQ(form->grid()->currentField(), "d1bodywt");
    // On day 1 only Cole's row passes the day filter.
    EXPECT_EQ(form->grid()->model()->rowCount(), 1);
    tabs.setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(form->day(), 2);
    ASSERT_EQ(form->grid()->model()->rowCount(), 2);
    const QStringList titles = {"Last",   "First", "Call Name", "Body Wt",
                                "Reg/Ch", "Div",   "WtClass"};
    for (int column = 0; column < titles.size(); ++column)
        EXPECT_EQ(form->grid()->model()->headerData(column, Qt::Horizontal).toString(),
                  titles[column]);
    // Column 3 is the body weight, and it is bound to the field of the chosen day.
    EXPECT_EQ(form->grid()->fieldOf(3), "d2bodywt");
    EXPECT_EQ(form->statusText(1), QStringLiteral("Show #    38"));
    EXPECT_EQ(form->statusText(3), QStringLiteral("Current Index = Input Order"));
    form->action("LastName1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form->statusText(3), QStringLiteral("Current Index = Last Name"));
    // In last-name order Adams (record 2) comes first, so the record status shows 2 of 3. It
    // counts all three records, including Cole, who is filtered out.
    EXPECT_EQ(form->headerText("reg"), QStringLiteral("R2"));  // Adams first
    EXPECT_EQ(form->statusText(2), QStringLiteral("Rec #     2 /     3"));
    form->navigator()->next();
    EXPECT_EQ(form->statusText(2), QStringLiteral("Rec #     1 /     3"));
    // Every control has a name, so the window can be reached by accessibility tools and by these
    // tests.
    EXPECT_TRUE(unnamedControls(*form).isEmpty())
        << unnamedControls(*form).join(", ").toStdString();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
}

// Weight, Enter, section, Enter: the row is posted through the rule and the cursor waits in the
// next dog's body weight.
TEST_F(BodyWeightFormTest, TypedWeightAndSectionArePostedAndTheCursorMovesToTheNextDog)
{
    openOnDay2();
    TypedGrid& grid = *form->grid();
    EXPECT_EQ(field(), "d2bodywt");
    // After the weight, Enter moves to the section column. The section "r" then posts Reg with
    // division 1 and class 50 for a weight of 45, worked out by the posting rule.
    type(grid, QStringLiteral("45"));
    EXPECT_EQ(field(), "d2wpsec");
    type(grid, QStringLiteral("r"));
    EXPECT_EQ(field(), "d2bodywt");
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(stored(dmod->TzDbf1, first, "d2bodywt"), "45");
    EXPECT_EQ(stored(dmod->TzDbf1, first, "d2wpsec"), "Reg");
    EXPECT_EQ(stored(dmod->TzDbf1, first, "d2wpdiv"), "1");
    EXPECT_EQ(stored(dmod->TzDbf1, first, "d2wpclass"), "50");

    type(grid, QStringLiteral("61"));
    // With no next row, "2" posts in place: a weight of 61 with GrCH gives division 2 and class
    // 90.
    type(grid, QStringLiteral("2"));  // the last row: posted where it stands
    EXPECT_EQ(stored(dmod->TzDbf1, second, "d2wpsec"), "GrCH");
    EXPECT_EQ(stored(dmod->TzDbf1, second, "d2wpdiv"), "2");
    EXPECT_EQ(stored(dmod->TzDbf1, second, "d2wpclass"), "90");

    // A weight typed again over a stored section: leaving the column posts it, the class
    // follows the new weight.
    grid.setCurrentIndex(grid.model()->index(0, 3));
    type(grid, QStringLiteral("95"));
    EXPECT_EQ(field(), "d2wpsec");
    // Moving to another column posts the row. 95 pounds keeps Reg but moves to division 2 and
    // class 100.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    QApplication::processEvents();
    EXPECT_EQ(stored(dmod->TzDbf1, first, "d2bodywt"), "95");
    EXPECT_EQ(stored(dmod->TzDbf1, first, "d2wpsec"), "Reg");
    EXPECT_EQ(stored(dmod->TzDbf1, first, "d2wpdiv"), "2");
    EXPECT_EQ(stored(dmod->TzDbf1, first, "d2wpclass"), "100");
    // A run without errors shows no dialogs.
    EXPECT_TRUE(scripted.calls().empty());
}

TEST_F(BodyWeightFormTest, ARefusedWeightShowsTheMessageAndLeavesTheRowAsItWas)
{
    openOnDay2();
    TypedGrid& grid = *form->grid();
    type(grid, QStringLiteral("45"));
    type(grid, QStringLiteral("r"));
    // Each bad weight must raise its own message when the row is left, and leave the stored
    // weight, class and division as posted before.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"abc", "Body weight abc is not a number: enter it in pounds."},
                 {"-5", "Body weight -5 is negative: enter it in pounds."},
                 {"400", "Body weight 400 is above 300 pounds: check the weight."}};
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.typed);
        scripted.clear();
        grid.setCurrentIndex(grid.model()->index(0, 3));
        type(grid, QString::fromLatin1(bad.typed));
        // Leaving the row forces the post that the rule refuses.
        grid.setCurrentIndex(grid.model()->index(1, 0));
        QApplication::processEvents();
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().front(), bad.message);
        EXPECT_EQ(stored(dmod->TzDbf1, first, "d2bodywt"), "45");
        EXPECT_EQ(stored(dmod->TzDbf1, first, "d2wpclass"), "50");
        EXPECT_EQ(stored(dmod->TzDbf1, first, "d2wpdiv"), "1");
    }
}

TEST_F(BodyWeightFormTest, FindByIndexSeeksInTheChosenOrder)
{
    openOnDay2();
    form->action("LastName1")->trigger();
    // The scripted reply "baker" finds R1 although it is lower case, while a failed search reports
    // the text in upper case and keeps the current row.
    scripted.answerText("baker");
    form->FindClick();
    EXPECT_EQ(form->headerText("reg"), QStringLiteral("R1"));
    ASSERT_EQ(scripted.calls().size(), 1U);
    EXPECT_EQ(scripted.calls()[0].caption, "Find Record");
    EXPECT_EQ(scripted.calls()[0].text, "Enter Last Name to find: ");

    scripted.clear();
    scripted.answerText("zed");
    form->FindClick();
    EXPECT_EQ(form->headerText("reg"), QStringLiteral("R1"));
    EXPECT_EQ(scripted.lastText(), "Could not find Last Name ZED");

    // Input order: a record number.
    form->action("InputOrder1")->trigger();
    scripted.clear();
    // In input order the reply is a record number. 9 is more than the 3 records, so that search is
    // refused.
    scripted.answerText("2");
    form->FindClick();
    EXPECT_EQ(form->headerText("reg"), QStringLiteral("R2"));
    scripted.clear();
    scripted.answerText("9");
    form->FindClick();
    EXPECT_EQ(scripted.lastText(), "Database only has 3 Records");
}

TEST_F(BodyWeightFormTest, TheEntryListsPrintTheDaysPullersInTheirOrder)
{
    // Day-2 values are stored straight into the table before the window opens, so the lists have
    // classes to print.
    dmod->TzDbf1.Go(first);
    dmod->TzDbf1.Edit();
    for (auto [name, value] : {std::pair{"d2bodywt", "95"},
                               {"d2wpsec", "GrCH"},
                               {"d2wpdiv", "2"},
                               {"d2wpclass", "Unlimited"}})
        dmod->TzDbf1.PutFieldText(name, value);
    dmod->TzDbf1.Post();
    dmod->TzDbf1.Go(second);
    dmod->TzDbf1.Edit();
    for (auto [name, value] :
         {std::pair{"d2bodywt", "25"}, {"d2wpsec", "Reg"}, {"d2wpdiv", "1"}, {"d2wpclass", "30"}})
        dmod->TzDbf1.PutFieldText(name, value);
    dmod->TzDbf1.Post();
    openOnDay2();
    form->ListByOwnersClick();
    form->action("ListByClass1")->trigger();
    const auto& documents = scripted.previewedDocuments();
    ASSERT_EQ(documents.size(), 2U);
    const std::vector<std::string> owners = pageTexts(documents[0].pages.at(0));
    EXPECT_EQ(owners.at(0), "Unknown   03/08/2026");
    EXPECT_EQ(owners.at(1), "Weight Pull Entries by Owner's Name");
    // at() returns the position of a text, or the page's size when the text is absent, so
    // comparing it with size() tests presence.
    const auto at = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    // Adams before Baker; the day 1 puller is not listed.
    EXPECT_LT(at(owners, "Adams, Ann"), at(owners, "Baker, Ann"));
    EXPECT_EQ(at(owners, "Cole, Ann"), static_cast<long>(owners.size()));
    EXPECT_NE(at(owners, "30 lbs"), static_cast<long>(owners.size()));
    EXPECT_NE(at(owners, "Unlimited"), static_cast<long>(owners.size()));
    const std::vector<std::string> classes = pageTexts(documents[1].pages.at(0));
    EXPECT_EQ(classes.at(1), "Weight Pull Entries by Weight Class");
    // The window keeps its order and row.
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "");
}

TEST_F(BodyWeightFormTest, ClosingLiftsTheDayFilterAndThePostingRule)
{
    openOnDay2();
    // The rule is installed only while the window is open. After reject() it is gone, and the day
    // filter is lifted so all three rows are seen.
    EXPECT_TRUE(static_cast<bool>(dmod->TzDbf1.BeforePost));
    form->reject();
    EXPECT_FALSE(static_cast<bool>(dmod->TzDbf1.BeforePost));
    int shown = 0;
    for (dmod->TzDbf1.First(); !dmod->TzDbf1.Eof(); dmod->TzDbf1.Next())
        ++shown;
    EXPECT_EQ(shown, 3);
}

// The judge labels take the day's pullers into the label table, in the order asked, at its first
// row; the entries keep the window's order and row.
TEST_F(BodyWeightFormTest, JudgeLabelsPrepareTheDaysLabelTableInTheirOrder)
{
    // Baker (R1) pulls in the grand champion class, Adams (R2) in a regular one.
    for (auto [recNo, section] : {std::pair{first, "GrCH"}, {second, "Reg"}}) {
        dmod->TzDbf1.Go(recNo);
        dmod->TzDbf1.Edit();
        dmod->TzDbf1.PutFieldText("d2wpsec", section);
        dmod->TzDbf1.PutFieldText("d2wpclass", "50");
        dmod->TzDbf1.Post();
    }
    openOnDay2();
    form->action("LastName1")->trigger();
    // A row and an order are chosen first so the checks below can confirm that both survive each
    // label run.
    form->navigator()->last();
    const uint32_t shown = dmod->TzDbf1.RecNo();
    std::vector<std::string> opened;
    // The modal runner replaces the label window's exec(): it records only the title and returns
    // at once.
    form->setModalRunner(
        [&](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    // In owner order Adams (R2) leads. In WCLASS order, with both dogs in class 50, the test
    // expects Baker's GrCH row first.
    for (const auto& [item, tag, firstReg] : {std::tuple{"JudgeLabelsByOwner1", "OWNER", "R2"},
                                              std::tuple{"JudgeLabelsByClass1", "WCLASS", "R1"}}) {
        SCOPED_TRACE(item);
        form->action(item)->trigger();
        TTzDbf& labels = dmod->WpLabs;
        EXPECT_EQ(labels.CurrentTag(), tag);
        EXPECT_EQ(trimmed(labels.GetFieldString("reg")), firstReg);
        int rows = 0;
        for (labels.First(); !labels.Eof(); labels.Next())
            ++rows;
        EXPECT_EQ(rows, 2);
        EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");
        EXPECT_EQ(dmod->TzDbf1.RecNo(), shown);
    }
    EXPECT_EQ(opened, std::vector<std::string>(2, "Print Weight Pull Judge's Book Labels"));
}

}  // namespace
}  // namespace vardel
