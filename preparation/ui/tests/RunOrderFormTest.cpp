/*
 * Tests the running order window against show 38, which SetUp builds with two days. The window
 * shows one list of unassigned classes (list 0) and one list per ring, where list n becomes ring n
 * on save. A drop is simulated by emitting the target list's itemsDropped signal. Moving classes
 * changes only the lists; the RunOrder table changes when Save is clicked or a save prompt is
 * answered Yes. Prompts go to the fixture's scripted message boxes, which record each call and
 * answer with the button queued by answerButton. Each test builds a fresh form in SetUp and
 * destroys it in TearDown.
 */
#include "AccessibleNames.h"
#include "PreparationFixture.h"
#include "RunOrderList.h"
#include "TRunOrderForm2.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace vardel {
namespace {

using List = std::vector<std::string>;

// Show 38 over two days: regular obedience in trial 1 of day 1, rally in trial 1 of day 2.
class RunOrderFormTest : public testing::PreparationFixture {
protected:
    void SetUp() override
    {
        PreparationFixture::SetUp();
        addShow(2, {"d1t1ob", "d2t1ro"});
        // The show number passed must match the show the fixture made; a number without a show
        // dates row makes the form refuse to open (see the last test).
        form = std::make_unique<TRunOrderForm2>(*dmod, 38);
    }
    void TearDown() override
    {
        // The form was built on *dmod, so it is destroyed before the fixture tears the data module
        // down.
        form.reset();
        PreparationFixture::TearDown();
    }

    // Returns the row texts of one list in display order, so a test can compare a whole list at
    // once.
    List items(int list)
    {
        List texts;
        for (int row = 0; row < form->list(list)->count(); ++row)
            texts.push_back(form->list(list)->item(row)->text().toStdString());
        return texts;
    }
    // The drop as a list reports it: from `source` (its selection) onto `target` at `row`.
    void drop(int source, std::initializer_list<int> selected, int target, int row)
    {
        RunOrderList* from = form->list(source);
        from->clearSelection();
        for (int selectedRow : selected)
            from->item(selectedRow)->setSelected(true);
        // NoUpdate makes the first given row the current item without changing the selection set
        // just above.
        from->setCurrentRow(*selected.begin(), QItemSelectionModel::NoUpdate);
        // Only the target emits, carrying the source list and the drop row; row -1 appends, so
        // dropping row 0 of [Novice B, Open A] onto its own list at -1 gives [Open A, Novice B].
        emit form->list(target)->itemsDropped(from, row);
    }
    std::string ringOf(const std::string& className, const char* field = "ring")
    {
        TTzDbf& order = dmod->RunOrder;
        // The empty tag makes First and Next walk the records without an index order.
        order.SetOrderToTag("");
        for (order.First(); !order.Eof(); order.Next()) {
            if (order.GetFieldString("classname") == className)
                return order.GetFieldString(field);
        }
        // A class name with no record yields "missing", which fails any comparison with a ring
        // number instead of stopping the test.
        return "missing";
    }

    std::unique_ptr<TRunOrderForm2> form;
};

TEST_F(RunOrderFormTest, OpensOnDayOneWithEveryClassUnassigned)
{
    ASSERT_EQ(form->dayTabs()->count(), 2);
    EXPECT_EQ(form->dayTabs()->tabText(0).toStdString(), "Day 1 - Saturday  03/08/2025");
    EXPECT_EQ(form->dayTabs()->tabText(1).toStdString(), "Day 2 - Sunday  03/09/2025");
    EXPECT_EQ(form->showNumberEdit()->text().toStdString(), "38");
    EXPECT_TRUE(form->showNumberEdit()->isReadOnly());
    EXPECT_EQ(items(0).size(), 7u);
    EXPECT_EQ(items(0).front(), "Trial # 1   Novice A");
    EXPECT_TRUE(items(1).empty());
    EXPECT_FALSE(form->saveButton()->isEnabled());
    EXPECT_FALSE(form->cancelButton()->isEnabled());
    // The table holds both days' classes, 13 records, while the day 1 tab lists only its seven.
    EXPECT_EQ(dmod->RunOrder.RecordCount(), 13u);
}

TEST_F(RunOrderFormTest, DropOnEmptyRingTwoAndSave)
{
    drop(0, {0}, 2, -1);
    EXPECT_EQ(items(2), (List{"Trial # 1   Novice A"}));
    EXPECT_EQ(items(0).size(), 6u);
    EXPECT_TRUE(form->saveButton()->isEnabled());
    EXPECT_TRUE(form->cancelButton()->isEnabled());
    // Until Save the table still has the class in ring 0; only the lists have changed.
    EXPECT_EQ(ringOf("Novice A"), "0");

    form->saveButton()->click();
    EXPECT_EQ(ringOf("Novice A"), "2");
    // Run keys are two-digit positions within the ring, so the only class in ring 2 is "01".
    EXPECT_EQ(ringOf("Novice A", "run_key"), "01");
    EXPECT_FALSE(form->saveButton()->isEnabled());
    EXPECT_FALSE(form->changed());
}

TEST_F(RunOrderFormTest, MultiSelectDropWithinListMoveAllArrowAndCancel)
{
    // Rows 1 and 3 dropped at row 0 of an empty ring keep their source order.
    drop(0, {1, 3}, 1, 0);
    EXPECT_EQ(items(1), (List{"Trial # 1   Novice B", "Trial # 1   Open A"}));
    drop(1, {0}, 1, -1);
    EXPECT_EQ(items(1), (List{"Trial # 1   Open A", "Trial # 1   Novice B"}));
    form->MoveAllClick(2);
    EXPECT_TRUE(items(0).empty());
    // Move All takes the five classes still unassigned, 7 minus the 2 already in ring 1.
    EXPECT_EQ(items(2).size(), 5u);
    form->ArrowClick(2);
    EXPECT_EQ(items(2).front(), "Trial # 1   Utility B");

    form->cancelButton()->click();
    EXPECT_EQ(items(0).size(), 7u);
    EXPECT_TRUE(items(2).empty());
    EXPECT_FALSE(form->changed());
    // Cancel restores the saved state without asking anything.
    EXPECT_TRUE(scripted.calls().empty());
}

TEST_F(RunOrderFormTest, ChangingTheDayAsksToSaveTheShownDay)
{
    drop(0, {0}, 1, -1);
    // The queued 'N' answers the save prompt that the tab change raises, so the shown day's change
    // is discarded.
    scripted.answerButton('N');
    form->dayTabs()->setCurrentIndex(1);
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].text, " Save your Changes?");
    EXPECT_EQ(form->day(), 2);
    EXPECT_EQ(items(0).front(), "Trial # 1   Rally 1-A");
    EXPECT_EQ(ringOf("Novice A"), "0");

    form->MoveAllClick(1);
    scripted.answerButton('Y');
    form->dayTabs()->setCurrentIndex(0);
    EXPECT_EQ(scripted.calls().size(), 2u);
    // Answering Yes saves day 2's moves before the switch: all six day 2 classes go to ring 1, and
    // Rally 3-B, the sixth, gets run key "06".
    EXPECT_EQ(ringOf("Rally 3-B"), "1");
    EXPECT_EQ(ringOf("Rally 3-B", "run_key"), "06");
    EXPECT_EQ(items(0).size(), 7u);

    form->dayTabs()->setCurrentIndex(1);
    // Nothing was changed after the last save, so switching days asks nothing.
    EXPECT_EQ(scripted.calls().size(), 2u);
}

TEST_F(RunOrderFormTest, CloseAsksAndSaves)
{
    form->MoveAllClick(1);
    scripted.answerButton('Y');
    form->reject();
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(ringOf("Utility B"), "1");
    // Closing with unsaved changes prompts once; Yes saves them, and Utility B is the seventh of
    // day 1's classes in ring 1.
    EXPECT_EQ(ringOf("Utility B", "run_key"), "07");
}

TEST_F(RunOrderFormTest, OpensCentredWhollyOnTheScreenWithEveryControlNamed)
{
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    // An empty joined list means every control carries an accessible name.
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
}

// The open show's show dates row is missing (removed, or the show file came from elsewhere).
class RunOrderFormWithoutShowDatesTest : public testing::PreparationFixture {};

TEST_F(RunOrderFormWithoutShowDatesTest, SaysSoAndDoesNotOpen)
{
    // The show made here is not show 39, so show 39 has no show dates row.
    addShow(1, {"d1t1ob"});
    dmod->currentShowNumber = 39;
    std::unique_ptr<TRunOrderForm2> form;
    // The constructor reports the problem through a '!' message instead of throwing.
    ASSERT_NO_THROW(form = std::make_unique<TRunOrderForm2>(*dmod, 39));
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].kind, '!');
    EXPECT_EQ(scripted.calls()[0].text, "That Show hasn't been defined - check the number");
    EXPECT_FALSE(form->ready());

    bool shown = false;
    // Should the window open after all, this closes it rather than leaving the test waiting.
    QTimer::singleShot(0, form.get(), [&] {
        shown = form->isVisible();
        form->reject();
    });
    EXPECT_EQ(form->exec(), QDialog::Rejected);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(form->isVisible());
    // No running order table is opened for the unknown show.
    EXPECT_FALSE(dmod->RunOrder.Active()) << "no running order made for an unknown show";
}

}  // namespace
}  // namespace vardel
