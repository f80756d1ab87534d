/*
 * Tests the agility score entry window on show 38. It covers typing runs a line at a time,
 * over-time and veteran course times, placings, the windows the form opens, and the actions it
 * refuses while no class is loaded. The fixture adds Agility I-B and III for division 2, a day 1
 * course times row with 40 seconds for I-B and 50 for III, and four dogs, three of them in
 * division 2. open loads a class by its index in the class box, and stored reads back a dog's
 * saved field, so each check follows the rows the window wrote.
 */
#include "AccessibleNames.h"
#include "AgilityCourseTimes.h"
#include "DayTrialTabs.h"
#include "ScoreWindowFixture.h"
#include "TAgilScoresForm3.h"
#include "WindowChecks.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>

namespace vardel {
namespace {

class AgilityScoresFormTest : public testing::ScoreWindowFixture {
protected:
    void SetUp() override
    {
        ScoreWindowFixture::SetUp();
        addClass("Agility", "Agility I-B", "Div 2", "A1B2");
        addClass("Agility", "Agility III", "Div 2", "A32");
        dmod->openCourseTimes(38);
        appendRow(
            dmod->SCT,
            {{"show_num", "38"}, {"day", "1"}, {"t1a12", "40"}, {"t1a22", "45"}, {"t1a32", "50"}});
        addDog("101", "2", {{"d1t1a1b", "T"}});
        addDog("102", "2", {{"d1t1a1b", "T"}});
        // Dog 103 is a veteran, given five seconds more than the 40 of I-B, as the 45.00 checked
        // later shows.
        addDog("103", "2", {{"d1t1a1b", "T"}, {"veteran", "T"}});
        addDog("104", "1", {{"d1t1a1b", "T"}});  // another division
    }
};

// One class typed as the judge's book reads, a line at a time with Enter, then placed.
TEST_F(AgilityScoresFormTest, AClassTypedThroughTheGridIsPostedAndPlaced)
{
    open<TAgilScoresForm3>(0);
    EXPECT_EQ(messages().at(0).substr(0, 32), "Based on the Jan 1, 2010 Rules -");
    EXPECT_EQ(form->tabs()->dayTabs()->tabText(0), QStringLiteral("Day 1 - Saturday  03/07/2026"));
    EXPECT_EQ(form->classBox()->itemText(0), QStringLiteral("Agility I-B - Div 2"));
    ASSERT_TRUE(form->classLoaded());
    // Only the three division 2 dogs entered in I-B are in the grid.
    EXPECT_EQ(form->grid()->model()->rowCount(), 3);
    EXPECT_EQ(currentField(), "runtime");
    EXPECT_EQ(form->orderText(), QStringLiteral("Current Index = Armband # Order"));
    EXPECT_TRUE(form->helpLines().at(0).startsWith(QStringLiteral("In the RUNTIME column")));

    // 101: within the course time.
    type(QStringLiteral("35.5"));
    EXPECT_EQ(currentField(), "score");
    EXPECT_EQ(stored("101", "score"), "0");  // kept through a purge while the score is typed
    type(QStringLiteral("190"));
    EXPECT_EQ(currentField(), "nq");
    EXPECT_EQ(stored("101", "nq"), "Q");
    enter();
    enter();
    EXPECT_EQ(currentField(), "runtime");
    EXPECT_EQ(form->grid()->currentIndex().row(), 1);

    // 102: over the course time; the secretary has not deducted it.
    scripted.answerButton('N');
    // Answering N to the over-time question deducts the overage. 43:50 is stored as 43.50, which
    // is 3.50 over 40, so 200 becomes 196.50 and the time key is 40 - 43.50 + 100 = 96.50.
    type(QStringLiteral("43:50"));
    type(QStringLiteral("200"));
    EXPECT_EQ(scripted.lastText(), kOverTimeQuestion);
    EXPECT_EQ(stored("102", "score"), "196.50");
    EXPECT_EQ(stored("102", "runtime"), "43.50");
    EXPECT_EQ(stored("102", "srt_time"), "96.50");

    // 103: a veteran has five more seconds; a letter in the time is refused first.
    form->grid()->setCurrentIndex(
        form->grid()->model()->index(2, form->grid()->columnOf("runtime")));
    // The time with a letter is refused and nothing is stored, so the runtime cell is chosen again
    // before the good time is typed.
    type(QStringLiteral("4x"));
    EXPECT_EQ(scripted.lastText(),
              "Input error - Run Time must be seconds and 100ths (65.23) - Try again");
    EXPECT_EQ(stored("103", "runtime"), "");
    form->grid()->setCurrentIndex(
        form->grid()->model()->index(2, form->grid()->columnOf("runtime")));
    const std::size_t before = scripted.calls().size();
    // 43.5 is within dog 103's 45 seconds, so no question is asked and the run qualifies.
    type(QStringLiteral("43.5"));
    type(QStringLiteral("200"));
    EXPECT_EQ(scripted.calls().size(), before);  // no over-time question
    EXPECT_EQ(stored("103", "sct_act"), "45.00");
    EXPECT_EQ(stored("103", "nq"), "Q");

    form->CalculatePlacingsClick();
    form->HighInTrialClick();
    EXPECT_EQ(childWindows, QStringList{QStringLiteral("TAgilHITForm1")});
    ASSERT_TRUE(form->classLoaded());
    EXPECT_EQ(form->grid()->model()->rowCount(), 3);
    // The order follows score: 103 with 200, then 102 with 196.50, then 101 with 190. Dog 104, in
    // division 1, has no row in this class.
    EXPECT_EQ(stored("103", "place"), "1");
    EXPECT_EQ(stored("102", "place"), "2");
    EXPECT_EQ(stored("101", "place"), "3");
    EXPECT_EQ(stored("104", "place"), "<no row>");

    // The summary reads every class; the loaded class is shown again afterwards.
    form->action("JudgesSummary")->trigger();
    EXPECT_EQ(childWindows.value(1), QStringLiteral("TAgilitySummaryForm"));
    ASSERT_TRUE(form->classLoaded());
    EXPECT_EQ(form->grid()->model()->rowCount(), 3);
}

// A score typed and left open in its cell is posted before the window's next action.
TEST_F(AgilityScoresFormTest, ATypedLineIsPostedBeforeAnyAction)
{
    open<TAgilScoresForm3>(0);
    type(QStringLiteral("30"));
    TypedGrid& grid = *form->grid();
    grid.edit(grid.currentIndex());
    // The score is left in the open cell editor without being committed, so only the posting done
    // by PlacingsOrderClick can save it.
    qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()))->setText(QStringLiteral("185"));
    form->PlacingsOrderClick();
    EXPECT_EQ(stored("101", "score"), "185");
    // 110.00 comes from the runtime typed before: 40 - 30 + 100.
    EXPECT_EQ(stored("101", "srt_time"), "110.00");
    EXPECT_EQ(form->orderText(), QStringLiteral("Current Index = Placings Order"));
    // Find is disabled in placings order.
    EXPECT_FALSE(form->button("FindButton")->isEnabled());

    // Another trial tab unloads the class; nothing typed was lost.
    form->TrialChosen(1, 1);
    EXPECT_FALSE(form->classLoaded());
    EXPECT_TRUE(form->grid()->isHidden());
    EXPECT_EQ(stored("101", "place"), "");
    EXPECT_EQ(stored("101", "score"), "185");
}

TEST_F(AgilityScoresFormTest, MissingCourseTimeOpensTheCourseTimesAndLoadsNothing)
{
    // Blanking the I-B course time in the first course times row makes the window open the course
    // time window instead of loading the class.
    dmod->SCT.Go(1);
    dmod->SCT.Edit();
    dmod->SCT.PutFieldText("t1a12", "");
    dmod->SCT.Post();
    open<TAgilScoresForm3>(0);
    EXPECT_EQ(scripted.lastText(), kNeedCourseTimesMessage);
    EXPECT_EQ(childWindows, QStringList{QStringLiteral("TSCTForm3")});
    EXPECT_FALSE(form->classLoaded());
    EXPECT_FALSE(form->button("PrintButton")->isEnabled());
    form->PrintClick();
    EXPECT_EQ(scripted.lastText(), "You must Select A Class and Load the Entries!");
    scripted.clear();
    form->action("JudgesSummary")->trigger();
    EXPECT_EQ(scripted.lastText(), "You must Select A Class and Load the Entries!");
    // The menu action and the button for ribbons both give the same refusal.
    for (const auto& ribbons :
         std::vector<std::function<void()>>{[&] { form->action("RibbonLabels")->trigger(); },
                                            [&] { form->button("RibbonButton")->click(); }}) {
        scripted.clear();
        ribbons();
        EXPECT_EQ(scripted.lastText(), "You must Select A Class and Load the Entries!");
    }
    // None of the refused actions opened a window beyond the course time window.
    EXPECT_EQ(childWindows.size(), 1);
}

// The ribbon window reads the class's results with the class filter lifted; the class comes back
// loaded.
TEST_F(AgilityScoresFormTest, RibbonLabelsOpenForTheLoadedClass)
{
    open<TAgilScoresForm3>(0);
    bool filteredWhileOpen = true;
    // The runner replaces showing the ribbon window and records whether the results filter was on
    // at that moment.
    form->setModalRunner([&](QDialog& window) {
        childWindows.push_back(window.objectName());
        filteredWhileOpen = dmod->Results.IsFilterOn();
    });
    form->button("RibbonButton")->click();
    EXPECT_EQ(childWindows, QStringList{QStringLiteral("TRibbonLabelsForm")});
    EXPECT_FALSE(filteredWhileOpen);
    ASSERT_TRUE(form->classLoaded());
    EXPECT_EQ(form->grid()->model()->rowCount(), 3);
}

TEST_F(AgilityScoresFormTest, HandicappedHandlerIsAskedForTheAdjustedTimeOnce)
{
    addClass("Agility", "Agility II-A", "Div 2", "A2A2");
    addDog("201", "2", {{"d1t1a2a", "T"}, {"handicap", "T"}});
    // "5x" is refused and the question is asked again; 52 is kept as dog 201's handicap course
    // time.
    scripted.answerText("5x");
    scripted.answerText("52");
    open<TAgilScoresForm3>(1);
    EXPECT_EQ(form->classBox()->itemText(1), QStringLiteral("Agility II-A - Div 2"));
    EXPECT_EQ(stored("201", "sct_act"), "52.00");
    EXPECT_EQ(messages().back(), "Enter Hdcp Adjusted Course Time for Armband # 201");
    const std::size_t asked = scripted.calls().size();
    form->LoadEntriesClick();
    // Loading the class again asks nothing more and keeps 52.00.
    EXPECT_EQ(scripted.calls().size(), asked);
    EXPECT_EQ(stored("201", "sct_act"), "52.00");
}

// A course time changed in the course time window: the class comes back loaded, and the verify
// task puts the new time on every scored row.
TEST_F(AgilityScoresFormTest, CourseTimeWindowAndVerifyKeepTheClassLoaded)
{
    open<TAgilScoresForm3>(0);
    type(QStringLiteral("35.5"));
    type(QStringLiteral("190"));
    dynamic_cast<TAgilScoresForm3&>(*form).SCTInfoClick();
    EXPECT_EQ(childWindows, QStringList{QStringLiteral("TSCTForm3")});
    ASSERT_TRUE(form->classLoaded());
    EXPECT_FALSE(form->grid()->isHidden());

    dmod->SCT.SetOrderToTag("DBKEY");
    // The DBKEY order finds the day 1 row, and its I-B time is raised to 37.
    ASSERT_TRUE(dmod->SCT.Find("1"));
    dmod->SCT.Edit();
    dmod->SCT.PutFieldText("t1a12", "37");
    dmod->SCT.Post();
    dynamic_cast<TAgilScoresForm3&>(*form).VerifyClick();
    EXPECT_EQ(scripted.lastText(), "All Done!");
    EXPECT_EQ(stored("101", "sct_act"), "37.00");
    // Verify puts 37 on dog 101's row and recomputes its key: 37 - 35.5 + 100 = 101.50.
    EXPECT_EQ(stored("101", "srt_time"), "101.50");
    EXPECT_TRUE(form->classLoaded());
    EXPECT_EQ(form->grid()->model()->rowCount(), 3);
}

TEST_F(AgilityScoresFormTest, LevelThreeLabelFindAndWindowChecks)
{
    addDog("301", "2", {{"d1t1a3", "T"}});
    open<TAgilScoresForm3>(1);
    EXPECT_EQ(form->classBox()->itemText(1), QStringLiteral("Agility III - Div 2"));
    EXPECT_TRUE(dynamic_cast<TAgilScoresForm3&>(*form).levelThreeLabel()->isVisibleTo(form.get()));

    form->RegistrationOrderClick();
    EXPECT_EQ(form->button("FindButton")->text(), QStringLiteral("Fi&nd QRB #"));
    // The message shows the registration searched for upper-cased: r999 is reported as R999.
    scripted.answerText("r999");
    form->FindClick();
    EXPECT_EQ(scripted.lastText(), "Could not find QRB # R999");
    form->ArmbandOrderClick();
    scripted.answerText("301");
    form->FindClick();
    EXPECT_EQ(dmod->Results.GetFieldString("armband"), "301");

    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    EXPECT_TRUE(form->action("RibbonLabels")->isEnabled());
    EXPECT_TRUE(form->action("VerifySCT")->isEnabled());
    EXPECT_TRUE(form->button("SCTButton")->isVisibleTo(form.get()));
    form->close();
    // Closing the window closes the results and course time tables.
    EXPECT_FALSE(dmod->Results.Active());
    EXPECT_FALSE(dmod->SCT.Active());
}

}  // namespace
}  // namespace vardel
