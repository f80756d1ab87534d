/*
 * Checks the High In Trial window for the agility, obedience and rally sections. It uses one
 * parameterised walk-through and one agility-only menu test. Each case adds its dogs to the
 * fixture's data and builds the window for its section through makeHighInTrialWindow. It then
 * drives the window by tabs, actions and clicks while reading labels, status texts and grid rows.
 * Message boxes and previews go to the ActivatingDialogs recorder installed in SetUp, so the tests
 * read their texts instead of answering them on screen. A window must be opened with open() before
 * any check, and it is destroyed before the fixture's own teardown.
 */
#include "HighInTrialWindows.h"

#include "AccessibleNames.h"
#include "ActivatingDialogs.h"
#include "CaseName.h"
#include "DayTrialTabs.h"
#include "DbGrid.h"
#include "DbLineEdit.h"
#include "DbNavigator.h"
#include "HighInTrialFixture.h"
#include "Tdmod.h"
#include "WindowChecks.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <algorithm>

namespace vardel {
namespace {

using testing::ScoredDog;

// Trial 1 of day 1 has a clear winner, trial 2 two equal dogs; day 2 has no dogs at all.
struct WindowCase {
    const char* name;
    Section section;
    const char* caption;
    // Added by addDogs before the window opens; the last two rows, equal in score and time, carry
    // the extra '1', '2' values and form the tied pair of trial 2.
    std::vector<ScoredDog> dogs;
    const char* winnerDog;  // trial 1's first row
    const char* delta;      // the winner's Delta cell; empty: no such column
    // The label1 text expected once day 2, which has no dogs, is chosen; only rally's drops "Day
    // &".
    const char* noEntries;
    // Expected after "Sorted By " on the report printed with the second order chosen.
    const char* secondOrderSubtitle;
};

// gtest prints a failing parameter through this overload, so a case shows as its name rather than
// as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class HighInTrialFormTest : public testing::HighInTrialFixture,
                            public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override
    {
        HighInTrialFixture::SetUp();
        setDialogs(&shown);
    }
    void TearDown() override
    {
        // The window was built on *dmod, so it must go before the fixture tears the data module
        // down.
        window.reset();
        HighInTrialFixture::TearDown();
    }

    void open(Section section)
    {
        window = makeHighInTrialWindow(*dmod, section);
        // The static_cast relies on the factory returning a THighInTrialForm for each section
        // opened here; FamObed yields null (see the last test) and must not come through open().
        form = static_cast<THighInTrialForm*>(window.get());
        shown.below = form;
        form->show();
        form->activateWindow();
        // Lets the show and activation events run before the first check reads the window.
        QApplication::processEvents();
    }
    // The text of each recorded dialog call in order; calling shown.clear() first limits it to
    // what follows.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        for (const ScriptedDialogs::Call& call : shown.calls())
            all.push_back(call.text);
        return all;
    }
    ActivatingDialogs shown;
    std::unique_ptr<QDialog> window;
    // Non-owning view of `window`, valid until the next open() or TearDown.
    THighInTrialForm* form = nullptr;
};

// A secretary's pass: the window opens on day 1 trial 1 with its winner and answers, a day
// without dogs empties it, trial 2 asks for a run-off, another order, a deleted row hidden and
// shown, the transfer with the judge lookup's message, the report and Close.
TEST_P(HighInTrialFormTest, SecretaryDeterminesTheWinners)
{
    const WindowCase& c = GetParam();
    addDogs(c.section, c.dogs);
    open(c.section);

    EXPECT_EQ(form->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    EXPECT_EQ(form->label1()->text(), QStringLiteral("All Scores are inputted"));
    EXPECT_EQ(form->label2()->text(), QStringLiteral("No Run-Off Needed"));
    EXPECT_EQ(form->editor("dog")->text().toStdString(), c.winnerDog);
    // c.winnerDog + 4 skips "DOG ", so for "DOG R02" the expected owner text is "Ann OwnerR02".
    EXPECT_EQ(form->ownerName()->text(),
              QStringLiteral("Ann Owner") + QString::fromLatin1(c.winnerDog + 4));
    // Record 2 of trial 1's two rows: the winner R02 was added second.
    EXPECT_EQ(form->statusText(0), QStringLiteral("Rec #     2 /     2"));
    EXPECT_EQ(form->statusText(1), QStringLiteral("Current Index = H.I.T. Order"));
    EXPECT_EQ(form->grid()->model()->rowCount(), 2);
    // Column widths follow the fields once the catalog is there: a breed is wider than a mark.
    EXPECT_GT(form->grid()->columnWidth(0), 2 * form->grid()->columnWidth(2));
    // An empty delta (obedience) skips the check; otherwise the last column's delegate must format
    // the winner's value, e.g. rally's 1905 for R02 shows as "1905.00".
    if (*c.delta) {
        const int last = form->grid()->model()->columnCount() - 1;
        auto* delegate =
            qobject_cast<QStyledItemDelegate*>(form->grid()->itemDelegateForColumn(last));
        ASSERT_NE(delegate, nullptr);
        EXPECT_EQ(delegate->displayText(form->grid()->model()->index(0, last).data(), QLocale()),
                  QString::fromLatin1(c.delta));
    }

    // Day 2 has no dogs: label1 shows the section's no-entries text and both grid and record panel
    // hide.
    form->tabs()->dayTabs()->setCurrentIndex(1);
    EXPECT_EQ(form->label1()->text(), QString::fromLatin1(c.noEntries));
    EXPECT_TRUE(form->grid()->isHidden());
    EXPECT_TRUE(form->recordPanel()->isHidden());

    form->tabs()->dayTabs()->setCurrentIndex(0);
    // Back to day 1, then trial 2, where R03 and R04 tie on score and time.
    form->tabs()->trialTabs()->setCurrentIndex(1);
    EXPECT_FALSE(form->grid()->isHidden());
    EXPECT_EQ(
        form->label2()->text(),
        QStringLiteral("More than One dog with the High Score and Run Time - May Need Run-Off"));

    // The second order; both the status text and the report subtitle follow it.
    form->orderAction(1)->trigger();
    EXPECT_EQ(form->statusText(1), QStringLiteral("Current Index = Individual Class Order"));

    // Deletes the current trial 2 row; hiding deletes leaves one row and renames the action, and a
    // second click shows both rows again.
    form->navigator()->toggleDelete();  // asked, answered with its first button
    form->HideDeletes1Click();
    EXPECT_EQ(form->hideDeletesAction()->text(), QStringLiteral("Show Deletes"));
    EXPECT_EQ(form->grid()->model()->rowCount(), 1);
    form->HideDeletes1Click();
    EXPECT_EQ(form->hideDeletesAction()->text(), QStringLiteral("Hide Deletes"));
    EXPECT_EQ(form->grid()->model()->rowCount(), 2);

    // Clearing the recorder makes the transfer's messages the only two calls read below.
    shown.clear();
    // The Catalog's current reg before the transfer; afterwards the first HIT row's d1t2reg must
    // hold the same value.
    const std::string kept = dmod->Catalog.GetFieldString("reg");
    form->transferAction()->trigger();
    const std::vector<std::string> messages = texts();
    ASSERT_EQ(messages.size(), 2u);
    // The judge lookup's message comes first, then the transfer's confirmation.
    EXPECT_TRUE(messages[0].starts_with("In Get_Judge -- Judge not found;"));
    EXPECT_EQ(messages[1], "Day 1 Trial # 2 has been transferred");
    dmod->HIT.First();
    EXPECT_EQ(dmod->HIT.GetFieldString("d1t2reg"), kept);

    form->reportAction()->trigger();
    // Exactly one preview; its first page must carry the trial 2 heading and the subtitle of the
    // order chosen above.
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    const std::vector<std::string> printed = pageTexts(shown.previewedDocuments()[0].pages.at(0));
    EXPECT_NE(
        std::find(printed.begin(), printed.end(), "High In Trial Records For 03/07/2025 Trial #2"),
        printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(),
                        std::string("Sorted By ") + c.secondOrderSubtitle),
              printed.end());

    // Close hides the window and leaves its result Rejected.
    form->CloseButtonClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, HighInTrialFormTest,
    ::testing::Values(WindowCase{"Agility",
                                 Section::Agility,
                                 "Agility High In Trial scores for Current Show",
                                 {{"R01", "200", "31.00", "Q", 200, 109.00},
                                  {"R02", "200", "30.10", "Q", 200, 109.90},
                                  {"R03", "190", "35.00", "Q", 190, 105, "", '1', '2'},
                                  {"R04", "190", "35.00", "Q", 190, 105, "", '1', '2'}},
                                 "DOG R02",
                                 "9.90",
                                 "No Entries found for this Day & Trial",
                                 "Individual Class Order By Divisions"},
                      WindowCase{"Obedience",
                                 Section::Obedience,
                                 "Obedience High In Trial scores for Current Show",
                                 {{"R01", "198.5", "", "Q", 198.5, 0},
                                  {"R02", "199", "", "Q", 199, 0},
                                  {"R03", "198.5", "", "Q", 198.5, 0, "", '1', '2'},
                                  {"R04", "198.5", "", "Q", 198.5, 0, "", '1', '2'}},
                                 "DOG R02",
                                 "",
                                 "No Entries found for this Day & Trial",
                                 "Individual Class Order"},
                      WindowCase{"Rally",
                                 Section::Rally,
                                 "Rally High In Trial scores for Current Show",
                                 {{"R01", "95", "1.40", "Q", 95, 1900},
                                  {"R02", "95", "1.35", "Q", 95, 1905},
                                  {"R03", "90", "2.00", "Q", 90, 1880, "", '1', '2'},
                                  {"R04", "90", "2.00", "Q", 90, 1880, "", '1', '2'}},
                                 "DOG R02",
                                 "1905.00",
                                 "No Entries found for this Trial",
                                 "Individual Class Order"}),
    testing::CaseName());

// The agility window keeps the judge's summary item, unusable until the ring papers come.
TEST_F(HighInTrialFormTest, AgilityReportsMenuOpensTheJudgesSummary)
{
    open(Section::Agility);
    QStringList opened;
    // The modal runner records each child dialog's object name instead of running it.
    form->setModalRunner([&](QDialog& child) { opened << child.objectName(); });
    ASSERT_NE(form->summarySheetAction(), nullptr);
    EXPECT_EQ(form->summarySheetAction()->text(), QStringLiteral("Judge's Summary Sheet"));
    form->summarySheetAction()->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("TAgilitySummaryForm")});
    // Family obedience has no High In Trial window: the factory returns null.
    EXPECT_EQ(makeHighInTrialWindow(*dmod, Section::FamObed), nullptr);
}

}  // namespace
}  // namespace vardel
