/*
 * Exercises the weight pull results window end to end: choosing a day and class, loading entries,
 * typing pulls into the grid, refusing bad weights, placings, finding, printing, ribbon labels and
 * deleting. The fixture builds a two-day show and adds three regular pullers in the Reg 50 class
 * plus one in GrCH 60, so day 2 offers two classes. Each test opens a fresh form on the shared
 * data module and drives it only through its public slots, tab bar, class box and typed grid.
 * Results are checked by reading the results table directly, and message boxes by reading the
 * scripted dialog log.
 */
#include "AccessibleNames.h"
#include "DbNavigator.h"
#include "ReportDocument.h"
#include "TWeightPullResultsForm.h"
#include "Tdmod.h"
#include "WeightPullWindowFixture.h"
#include "WindowChecks.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace vardel {
namespace {

class WeightPullResultsFormTest : public testing::WeightPullWindowFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it opens the show that the pullers below are
        // appended to.
        WeightPullWindowFixture::SetUp();
        adams = addRegular("R1", "Adams", "50");
        baker = addRegular("R2", "Baker", "45");
        cole = addRegular("R3", "Cole", "48");
        // R4 sits alone in a second class, so the class box holds two entries and a class can be
        // emptied by moving this one dog.
        addPuller("R4", "Dunn",
                  {{"d2bodywt", "55"}, {"d2wpsec", "GrCH"}, {"d2wpdiv", "1"}, {"d2wpclass", "60"}});
    }
    void TearDown() override
    {
        // The form is built on a reference to the data module, so it is destroyed here before the
        // fixture tears that module down.
        form.reset();
        WeightPullWindowFixture::TearDown();
    }

    uint32_t addRegular(const std::string& reg, const std::string& last, const std::string& weight)
    {
        return addPuller(
            reg, last,
            {{"d2bodywt", weight}, {"d2wpsec", "Reg"}, {"d2wpdiv", "1"}, {"d2wpclass", "50"}});
    }

    void open()
    {
        form = std::make_unique<TWeightPullResultsForm>(*dmod);
        form->show();
        QApplication::processEvents();
    }
    // Opens the window on day 2 and loads its "Reg 50" class, the cursor in the first CallName.
    void openAndLoad()
    {
        open();
        form->dayTabs()->setCurrentIndex(1);
        // The class box pads each item with trailing spaces, so the item is found by its prefix
        // rather than by exact text.
        form->ClassChange(
            form->classBox()->findText(QStringLiteral("Reg  50"), Qt::MatchStartsWith));
        // Loading leaves the cursor on the first row's CallName column, which is where the typing
        // helpers start.
        form->LoadEntriesClick();
        QApplication::processEvents();
    }
    std::string field() const { return form->grid()->currentField(); }
    void enter()
    {
        QTest::keyClick(form->grid(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // The stored field of `reg`'s results row on day 2; the table stays on its record.
    std::string result(const std::string& reg, const std::string& field)
    {
        TTzDbf& results = dmod->WpResults;
        // The current record is saved and restored so that reading a result never moves the row
        // the form is working on.
        const uint32_t at = results.RecNo();
        std::string text = "<no row>";
        for (uint32_t recNo = 1; recNo <= results.RecordCount(); ++recNo) {
            results.Go(recNo);
            // Deleted records stay in the table until packed, so they are skipped here; a deleted
            // row therefore reads as "<no row>".
            if (trimmed(results.GetFieldString("reg")) == reg && !results.Deleted()) {
                text = trimmed(results.GetFieldString(field));
                break;
            }
        }
        results.Go(at);
        // Events are processed after the table moves back so the grid has caught up before the
        // test goes on.
        QApplication::processEvents();
        return text;
    }

    std::unique_ptr<TWeightPullResultsForm> form;
    uint32_t adams = 0, baker = 0, cole = 0;
};

TEST_F(WeightPullResultsFormTest, ClassesLoadOnlyWhenChosenAndTheControlsFollow)
{
    open();
    // Day 1 takes no weight pull, so its tab says so and no classes are listed until day 2 is
    // chosen.
    EXPECT_EQ(form->dayTabs()->tabText(0), QStringLiteral("Day 1 - No Weight Pull Classes"));
    EXPECT_EQ(form->classBox()->count(), 0);
    EXPECT_EQ(form->helpLines().at(0),
              QStringLiteral("Results are entered by the Selected Class."));
    form->dayTabs()->setCurrentIndex(1);
    ASSERT_EQ(form->classBox()->count(), 2);
    EXPECT_EQ(form->classBox()->itemText(0), QStringLiteral("GrCH 60       "));
    EXPECT_EQ(form->classBox()->itemText(1), QStringLiteral("Reg  50       "));

    // Nine flags cover every control that should follow the loaded state; comparing whole vectors
    // shows which control is out of step.
    const auto loadedControls = [&] {
        return std::vector<bool>{form->button("FindButton")->isEnabled(),
                                 form->button("PrintButton")->isEnabled(),
                                 form->button("CalculateButton")->isEnabled(),
                                 form->button("RibbonButton")->isEnabled(),
                                 form->navigator()->isEnabled(),
                                 form->tasksMenu()->isEnabled(),
                                 form->action("CalculatePlacings1")->isEnabled(),
                                 form->action("DeleteHighlighted1")->isEnabled(),
                                 form->grid()->isVisible()};
    };
    const std::vector<bool> none(9, false);
    EXPECT_EQ(loadedControls(), none);
    EXPECT_FALSE(form->button("LoadButton")->isEnabled());
    // Choosing a class only enables Load; nothing else changes until the entries are actually
    // loaded.
    form->ClassChange(1);
    EXPECT_TRUE(form->button("LoadButton")->isEnabled());
    EXPECT_EQ(loadedControls(), none);
    form->LoadEntriesClick();
    QApplication::processEvents();
    EXPECT_EQ(loadedControls(), std::vector<bool>(9, true));
    EXPECT_TRUE(form->helpLines().at(0).startsWith(QStringLiteral("In the  WT PULLED  column")));
    // Only the three Reg 50 pullers appear, because R4 is in the other class.
    ASSERT_EQ(form->grid()->model()->rowCount(), 3);
    const QStringList titles = {"QRB #",     "Junior", "Body Wt",     "CallName",
                                "Wt Pulled", "Time",   "Wt Per Body", "Placing"};
    for (int column = 0; column < titles.size(); ++column)
        EXPECT_EQ(form->grid()->model()->headerData(column, Qt::Horizontal).toString(),
                  titles[column]);
    EXPECT_EQ(field(), "callname");
    EXPECT_EQ(form->statusText(), QStringLiteral("Current Index = Last Name"));
    // The list of controls without accessible names is streamed on failure, so it shows which
    // control needs a name.
    EXPECT_TRUE(unnamedControls(*form).isEmpty())
        << unnamedControls(*form).join(", ").toStdString();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));

    // Choosing another class unloads the one shown.
    form->ClassChange(0);
    EXPECT_EQ(loadedControls(), none);
    EXPECT_FALSE(form->classLoaded());
}

// CallName, Enter, weight, Enter, time, Enter: posted through the pull rule, on to the next
// dog's call name. A status letter takes its word.
TEST_F(WeightPullResultsFormTest, TypedPullsArePostedThroughTheRuleAndTheCursorMovesOn)
{
    openAndLoad();
    TypedGrid& grid = *form->grid();
    enter();
    EXPECT_EQ(field(), "maxpulled");
    // The time column already reads "0" before any time is typed, which is the value the later
    // empty-time case keeps.
    EXPECT_EQ(trimmed(dmod->WpResults.GetFieldString("runtime")), "0");
    type(grid, QStringLiteral("750"));
    EXPECT_EQ(field(), "runtime");
    type(grid, QStringLiteral("65.23"));
    EXPECT_EQ(field(), "callname");
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(result("R1", "maxpulled"), "750");
    // Weight per body is the pull over the body weight: 750 / 50 = 15.00.
    EXPECT_EQ(result("R1", "wtperbod"), "15.00");
    EXPECT_EQ(result("R1", "srt_pulled"), "4250");
    EXPECT_EQ(result("R1", "runtime"), "65.23");

    // Baker: a status, its time with a colon.
    enter();
    // The typed "dq" is stored as the word "Disq", and a status row's sort value is 0.
    type(grid, QStringLiteral("dq"));
    // A colon in the time is stored as a dot, so "1:05" becomes "1.05".
    type(grid, QStringLiteral("1:05"));
    EXPECT_EQ(result("R2", "maxpulled"), "Disq");
    EXPECT_EQ(result("R2", "runtime"), "1.05");
    EXPECT_EQ(result("R2", "srt_pulled"), "0");
    EXPECT_EQ(grid.currentIndex().row(), 2);

    // Cole: leaving the weight column with the time still empty posts "0" as the time.
    enter();
    type(grid, QStringLiteral("500"));
    // Moving to the next row's first column leaves the weight cell before any time is typed.
    grid.setCurrentIndex(grid.model()->index(2, 0));
    QApplication::processEvents();
    EXPECT_EQ(result("R3", "runtime"), "0");
    // 500 / 48 = 10.416, stored as 10.41, so the quotient is cut rather than rounded.
    EXPECT_EQ(result("R3", "wtperbod"), "10.41");
    // Valid entries raise no message boxes at all.
    EXPECT_TRUE(scripted.calls().empty());
}

TEST_F(WeightPullResultsFormTest, ARefusedWeightShowsTheMessageAndLeavesTheRowAsItWas)
{
    openAndLoad();
    TypedGrid& grid = *form->grid();
    enter();
    type(grid, QStringLiteral("750"));
    type(grid, QStringLiteral("65.23"));
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"lots", "Weight pulled lots is not a number: enter it in pounds."},
                 {"-20", "Weight pulled -20 is negative: enter it in pounds."},
                 {"6000", "Weight pulled 6000 is above 4999 pounds: check the weight."}};
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.typed);
        // The log is cleared each round so the first message checked comes from this case.
        scripted.clear();
        grid.setCurrentIndex(grid.model()->index(0, grid.columnOf("maxpulled")));
        type(grid, QString::fromLatin1(bad.typed));
        // The refusal happens when the cell is left, not when Enter is pressed, so the test moves
        // to another row.
        grid.setCurrentIndex(grid.model()->index(1, 0));
        QApplication::processEvents();
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().front(), bad.message);
        // After each refusal, both the weight and its derived weight per body still hold the first
        // valid entry.
        EXPECT_EQ(result("R1", "maxpulled"), "750");
        EXPECT_EQ(result("R1", "wtperbod"), "15.00");
    }
}

// Leaving the call name goes on to the weight unless the row already holds a status.
TEST_F(WeightPullResultsFormTest, LeavingTheCallNameGoesToTheWeightUnlessTheRowIsAStatus)
{
    openAndLoad();
    TypedGrid& grid = *form->grid();
    // Trying to jump from CallName straight to the placing column is redirected to the weight
    // column.
    grid.setCurrentIndex(grid.model()->index(0, grid.columnOf("place")));
    QApplication::processEvents();
    EXPECT_EQ(field(), "maxpulled");

    // "e" becomes the status "EXC"; the empty text that follows leaves the time cell.
    type(grid, QStringLiteral("e"));
    type(grid, QStringLiteral(""));
    EXPECT_EQ(result("R1", "maxpulled"), "EXC");
    grid.setCurrentIndex(grid.model()->index(0, grid.columnOf("callname")));
    QApplication::processEvents();
    // With a status in the row, the jump to the placing column is no longer redirected.
    grid.setCurrentIndex(grid.model()->index(0, grid.columnOf("place")));
    QApplication::processEvents();
    EXPECT_EQ(field(), "place");
}

TEST_F(WeightPullResultsFormTest, PlacingsPrintingAndDeletingWorkOnTheLoadedClass)
{
    openAndLoad();
    TypedGrid& grid = *form->grid();
    for (const char* weight : {"600", "700", "300"}) {
        enter();
        type(grid, QString::fromLatin1(weight));
        type(grid, QStringLiteral("60"));
    }
    // Placing is by weight per body, highest first; 700 / 45 = 15.555 also reads as 15.55.
    form->CalculatePlacingsClick();
    // Adams 600/50 = 12.00, Baker 700/45 = 15.55, Cole 300/48 = 6.25.
    EXPECT_EQ(result("R2", "place"), "1");
    EXPECT_EQ(result("R1", "place"), "2");
    EXPECT_EQ(result("R3", "place"), "3");

    form->action("Placings1")->trigger();
    EXPECT_EQ(form->statusText(), QStringLiteral("Current Index = Last Name"));
    // With the Placings index chosen, Find refuses and says so instead of searching.
    form->FindClick();
    EXPECT_EQ(scripted.lastText(), "Can not find by Placings");
    form->action("RegNum1")->trigger();
    EXPECT_EQ(form->statusText(), QStringLiteral("Current Index = QRB #"));
    // The answer is typed in lower case, yet the record found is R3.
    scripted.answerText("r3");
    form->FindClick();
    EXPECT_EQ(trimmed(dmod->WpResults.GetFieldString("reg")), "R3");

    form->PrintResultsClick();
    ASSERT_EQ(scripted.previewedDocuments().size(), 1U);
    const std::vector<std::string> texts = pageTexts(scripted.previewedDocuments()[0].pages.at(0));
    EXPECT_EQ(texts.at(0), "Unknown   03/08/2026");
    EXPECT_EQ(texts.at(1), "Weight Pull Results for the  REG  50LBS Class");

    std::vector<std::string> opened;
    // The modal runner records each dialog's title instead of running it, so the ribbon labels
    // dialog opens without blocking the test.
    form->setModalRunner(
        [&](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    form->RibbonLabelsClick();
    EXPECT_EQ(opened, std::vector<std::string>{"Ribbon Labels For Weight Pull"});

    form->action("LastName1")->trigger();
    // Under the last name index the first record is R1, which is the row deleted next.
    dmod->WpResults.First();
    form->DeleteHighlightedClick();
    QApplication::processEvents();
    // Only R1 is gone; the other two rows of the class remain.
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(result("R1", "place"), "<no row>");
}

TEST_F(WeightPullResultsFormTest, ADayWithoutEveryBodyWeightTakesNoResults)
{
    // One puller without a body weight is enough to block results for the whole day.
    addPuller("R5", "Egan");  // no body weight yet
    open();
    scripted.clear();
    form->dayTabs()->setCurrentIndex(1);
    // Exactly one message is expected when day 2 is chosen, of kind 'H', and the class box stays
    // disabled afterwards.
    ASSERT_EQ(scripted.calls().size(), 1U);
    EXPECT_EQ(scripted.calls()[0].kind, 'H');
    EXPECT_EQ(scripted.calls()[0].text,
              "There are some records that do NOT have a body weight for Day 2.;;Inputting Max "
              "Pulled results not possible until ALL body wts have been entered.;;From the Main "
              "Screen go to TASK/Input Wt Pull Stuff/Body Weights");
    EXPECT_FALSE(form->classBox()->isEnabled());
}

TEST_F(WeightPullResultsFormTest, AClassWhoseDogsMovedAwayHasNoEntries)
{
    open();
    form->dayTabs()->setCurrentIndex(1);
    // Record 4 is R4, the only GrCH 60 puller; moving it to class 70 leaves class 60 listed but
    // empty.
    dmod->TzDbf1.Go(4);
    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("d2wpclass", "70");
    dmod->TzDbf1.Post();
    form->ClassChange(0);
    form->LoadEntriesClick();
    // Loading an empty class shows a message, leaves the class unloaded and disables Load again.
    EXPECT_EQ(scripted.lastText(), "No Entries for this class");
    EXPECT_FALSE(form->classLoaded());
    EXPECT_FALSE(form->button("LoadButton")->isEnabled());
}

}  // namespace
}  // namespace vardel
