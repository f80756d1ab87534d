/*
 * Exercises the score-entry windows for obedience, rally and family obedience, plus checks that
 * also cover the agility window. Each test adds classes and dogs through ScoreWindowFixture, opens
 * a window on one class and types cells with type() and enter() as a secretary would. It then
 * reads the results table with stored(), which finds a row by armband whatever the filter. Child
 * windows opened from a score window only record their object names, and message boxes are read
 * from the scripted recorder. Later tests cover a second show's tables, Enter outside the grid,
 * distinct Alt keys, and days or classes with nothing to load.
 */
#include "AccessibleNames.h"
#include "DayTrialTabs.h"
#include "ScoreWindowFixture.h"
#include "TAgilScoresForm3.h"
#include "TObedScoresForm1.h"
#include "TRallyScoresForm1.h"
#include "WindowChecks.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vardel {
namespace {

// Every helper comes from ScoreWindowFixture; the subclass only names the suite.
class ScoreOnlyAndRallyFormsTest : public testing::ScoreWindowFixture {};

// An obedience class: status words, "NQ" and "N" typed, Enter back to the score of the next row,
// a score above 200 refused and cleared, and placings over the qualified dogs.
TEST_F(ScoreOnlyAndRallyFormsTest, ObedienceClassTypedThroughTheGrid)
{
    addClass("Obedience", "Utility A", "", "UA");
    for (const char* armband : {"401", "402", "403", "404"})
        addDog(armband, "2", {{"d1t1ua", "T"}});
    open<TObedScoresForm1>(0);
    EXPECT_EQ(form->classBox()->itemText(0), QStringLiteral("Utility A"));
    // Obedience opens without a notice, unlike rally, whose first message is checked below.
    EXPECT_EQ(messages().empty(), true);  // no notice
    ASSERT_TRUE(form->classLoaded());
    EXPECT_EQ(currentField(), "score");

    // "abs" on 401 is stored as ABSENT; the two Enters then reach the score cell of row 1, dog
    // 402.
    type(QStringLiteral("abs"));
    enter();
    enter();
    EXPECT_EQ(currentField(), "score");
    EXPECT_EQ(form->grid()->currentIndex().row(), 1);
    // After 192 the cursor is on 402's next field, where "n" is stored as NQ.
    type(QStringLiteral("192"));
    type(QStringLiteral("n"));
    enter();
    // 198.5 scores 403 and gives Q; two Enters move to 404, whose 201 is refused.
    type(QStringLiteral("198.5"));
    enter();
    enter();
    type(QStringLiteral("201"));
    EXPECT_EQ(scripted.lastText(), "Input error - Score must be 200 or less - Try again");

    // Absent 401 keeps nq empty; the refused 404 keeps no score but is marked NQ.
    EXPECT_EQ(stored("401", "score"), "ABSENT");
    EXPECT_EQ(stored("401", "nq"), "");
    EXPECT_EQ(stored("402", "nq"), "NQ");
    EXPECT_EQ(stored("403", "nq"), "Q");
    EXPECT_EQ(stored("404", "score"), "");
    EXPECT_EQ(stored("404", "nq"), "NQ");

    // Only 403 qualified, so it alone is placed; the NQ rows 402 and 404 get no place.
    form->CalculatePlacingsClick();
    EXPECT_EQ(stored("403", "place"), "1");
    EXPECT_EQ(stored("402", "place"), "");
    EXPECT_EQ(stored("404", "place"), "");

    // High In Trial rebuilds the catalog from every class; the class is shown again after it.
    form->HighInTrialClick();
    // The HIT window is only recorded by the modal runner, not shown.
    EXPECT_EQ(childWindows, QStringList{QStringLiteral("TObedHITForm1")});
    EXPECT_TRUE(form->classLoaded());
    EXPECT_EQ(form->grid()->model()->rowCount(), 4);
    EXPECT_EQ(stored("403", "place"), "1");

    // The refused row has neither score nor time: the next load makes it anew from the entry.
    form->LoadEntriesClick();
    // The NQ left by the refusal is gone after the reload.
    EXPECT_EQ(stored("404", "score"), "");
    EXPECT_EQ(stored("404", "nq"), "");
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
}

TEST_F(ScoreOnlyAndRallyFormsTest, RallyTimesTiesAndNoTime)
{
    addClass("Rally", "Rally 1-A", "", "R1A");
    for (const char* armband : {"501", "502", "503"})
        addDog(armband, "2", {{"d1t1r1a", "T"}});
    open<TRallyScoresForm1>(0);
    EXPECT_EQ(messages().at(0).substr(0, 32), "Based on the Jan 1, 2010 Rules -");
    // Rally starts on runtime; each row takes time, then score, then two Enters reach the next
    // row's time.
    EXPECT_EQ(currentField(), "runtime");

    type(QStringLiteral("1.45.10"));
    type(QStringLiteral("95"));
    enter();
    enter();
    type(QStringLiteral("1.40.00"));
    type(QStringLiteral("95"));
    enter();
    enter();
    type(QStringLiteral("n"));  // no time: written as NT, the score follows
    EXPECT_EQ(dmod->Results.GetFieldString("runtime"), "NT");
    type(QStringLiteral("95"));

    // With equal scores of 95, srt_time decides: 502's 1900.00 beats 501's 1894.90, and 503 with
    // NT has 0.00, so the places run 502, 501, 503.
    EXPECT_EQ(stored("501", "srt_time"), "1894.90");
    EXPECT_EQ(stored("502", "srt_time"), "1900.00");
    EXPECT_EQ(stored("503", "srt_time"), "0.00");
    EXPECT_EQ(stored("503", "nq"), "Q");
    form->CalculatePlacingsClick();
    EXPECT_EQ(stored("502", "place"), "1");
    EXPECT_EQ(stored("501", "place"), "2");
    EXPECT_EQ(stored("503", "place"), "3");
}

// Rally 3 is placed as one class and printed per height division with dogs.
TEST_F(ScoreOnlyAndRallyFormsTest, RallyThreePrintsOneBookPerDivisionWithDogs)
{
    addClass("Rally", "Rally 3-A", "", "R3A");
    // Two dogs in height divisions 1 and 3 of the same Rally 3-A class.
    addDog("601", "1", {{"d1t1r3a", "T"}});
    addDog("602", "3", {{"d1t1r3a", "T"}});
    open<TRallyScoresForm1>(0);
    EXPECT_EQ(form->classBox()->count(), 1);
    EXPECT_EQ(form->grid()->model()->rowCount(), 2);
    // Printing gives one preview per division with dogs (two here), with the second call captioned
    // "Rally 3 Results", and leaves the class loaded with its grid visible.
    form->PrintClick();
    EXPECT_EQ(scripted.calls().at(1).caption, "Rally 3 Results");
    ASSERT_EQ(scripted.previewedDocuments().size(), 2u);
    EXPECT_TRUE(form->classLoaded());
    EXPECT_FALSE(form->grid()->isHidden());
}

TEST_F(ScoreOnlyAndRallyFormsTest, FamilyObedienceOutOfAHundred)
{
    addClass("FamObed", "Family Obedience", "", "FO");
    addDog("701", "2", {{"d1t1fo", "T"}});
    open<TFamObedScoresForm1>(0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Input/Update Family Obedience Scores"));
    // Family obedience has no HighInTrial action.
    EXPECT_EQ(form->action("HighInTrial"), nullptr);
    EXPECT_TRUE(form->helpLines().isEmpty() == false);
    type(QStringLiteral("101"));
    EXPECT_EQ(scripted.lastText(), "Input error - Score must be 100 or less - Try again");
    // The cursor is put back on row 0's score cell before each retry after a refusal.
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, form->grid()->columnOf("score")));
    type(QStringLiteral("7o"));
    EXPECT_EQ(scripted.lastText(), "Input error - Score must be a number - Try again");
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, form->grid()->columnOf("score")));
    // Only a number of 100 or less is kept, and it qualifies the dog.
    type(QStringLiteral("70"));
    EXPECT_EQ(stored("701", "nq"), "Q");
}

// After another show is opened, a score window works on that show's own tables only.
TEST_F(ScoreOnlyAndRallyFormsTest, AnotherShowGetsItsOwnTables)
{
    addClass("Obedience", "Utility A", "", "UA");
    addDog("401", "2", {{"d1t1ua", "T"}});
    open<TObedScoresForm1>(0);
    type(QStringLiteral("190"));
    // The first show's window is closed and destroyed before its tables are replaced.
    form->close();
    form.reset();

    // A new show table copied from show 38's structure; with show 39's dates and run order, the
    // window must read results from catdata/cat00039.
    const std::filesystem::path file = root / "shows" / "QRB-00039-03-14-2026.dbf";
    dmod->Show.CopyStruTo(file.string());
    dmod->openShowTable(file);
    dmod->currentShowNumber = 39;
    appendRow(
        dmod->ShowDates,
        {{"show_num", "39"}, {"num_days", "1"}, {"show_date", "03/14/2026"}, {"d1t1ob", "T"}});
    dmod->openRunOrder(39);
    addClass("Obedience", "Utility A", "", "UA");
    addDog("901", "2", {{"d1t1ua", "T"}});
    open<TObedScoresForm1>(0);
    ASSERT_TRUE(form->classLoaded());
    EXPECT_EQ(dmod->Results.DbfFileName(),
              (root / "catdata" / "cat00039" / "results.dbf").string());
    EXPECT_EQ(stored("901", "score"), "");
    // Dog 401 belongs to show 38 only; reopening show 38's results brings back its 190 and loses
    // 901.
    EXPECT_EQ(stored("401", "score"), "<no row>");
    form->close();
    dmod->openResults(38);
    EXPECT_EQ(stored("401", "score"), "190");
    EXPECT_EQ(stored("901", "score"), "<no row>");
}

// Enter outside the grid moves on like Tab when the preference asks for it; otherwise it presses
// the default button, Load Entries, which puts the focus in the grid.
TEST_F(ScoreOnlyAndRallyFormsTest, EnterOutsideTheGridMovesOnWithThePreference)
{
    addClass("FamObed", "Family Obedience", "", "FO");
    addDog("701", "2", {{"d1t1fo", "T"}});
    // Each pass sets the preference before opening a fresh window.
    for (bool enterAsTab : {true, false}) {
        SCOPED_TRACE(enterAsTab);
        dmod->preferences.enterAsTab = enterAsTab;
        open<TFamObedScoresForm1>(0);
        // The window must be active for the key click to reach the focused button and for
        // focusWidget to report it.
        QApplication::setActiveWindow(form.get());
        form->includeCountsYes()->setFocus();
        QTest::keyClick(form->includeCountsYes(), Qt::Key_Return);
        QWidget* focused = QApplication::focusWidget();
        if (enterAsTab) {
            EXPECT_NE(focused, form->includeCountsYes());
            EXPECT_NE(focused, form->grid());
        } else {
            EXPECT_EQ(focused, form->grid());
        }
        form.reset();
    }
}

// Each Alt key of a window does one thing (the Tools menu once shared Alt+O with Close).
TEST_F(ScoreOnlyAndRallyFormsTest, EveryAltKeyOfTheWindowsIsItsOwn)
{
    // Collects the upper-cased character after the first '&' of each push button and menu bar
    // title; "&&" is a literal ampersand and gives no key.
    auto accelerators = [](const QWidget& window) {
        std::vector<QChar> keys;
        auto add = [&](const QString& text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size() && text[at + 1] != QLatin1Char('&'))
                keys.push_back(text[at + 1].toUpper());
        };
        for (const QPushButton* button : window.findChildren<QPushButton*>())
            add(button->text());
        for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
            for (const QAction* menu : bar->actions())
                add(menu->text());
        return keys;
    };
    // The four windows are built but not shown; findChildren still sees their controls.
    std::vector<std::unique_ptr<TScoresForm>> windows;
    windows.push_back(std::make_unique<TAgilScoresForm3>(*dmod));
    windows.push_back(std::make_unique<TObedScoresForm1>(*dmod));
    windows.push_back(std::make_unique<TRallyScoresForm1>(*dmod));
    windows.push_back(std::make_unique<TFamObedScoresForm1>(*dmod));
    for (const auto& window : windows) {
        std::vector<QChar> keys = accelerators(*window);
        // After sorting, a repeated key sits next to its twin, which adjacent_find reports; the
        // failure message lists the title and every key.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end())
            << window->windowTitle().toStdString() << ": "
            << QString(keys.data(), static_cast<qsizetype>(keys.size())).toStdString();
    }
}

// A day without the section's classes, and a trial without running order rows.
TEST_F(ScoreOnlyAndRallyFormsTest, EmptyDaysAndClassesWithoutEntries)
{
    // Show 38 is given two days, but run order rows exist for day 1 only.
    dmod->ShowDates.Go(1);
    dmod->ShowDates.Edit();
    dmod->ShowDates.PutFieldInteger("num_days", 2);
    dmod->ShowDates.Post();
    addClass("FamObed", "Family Obedience", "", "FO");
    // The FamObed class has no dogs entered.
    open<TFamObedScoresForm1>(0);
    EXPECT_EQ(form->tabs()->dayTabs()->tabText(1),
              QStringLiteral("Day 2 - No Family Obed Classes"));
    // With no entries the class is not loaded and Load Entries is disabled.
    EXPECT_EQ(scripted.lastText(), "No Entries for this class");
    EXPECT_FALSE(form->classLoaded());
    EXPECT_FALSE(form->button("LoadButton")->isEnabled());
    // Day 2 has no classes, so the drop-down is empty.
    form->tabs()->chooseDay(1);
    EXPECT_EQ(form->classBox()->count(), 0);
}

}  // namespace
}  // namespace vardel
