/*
 * Drives the readiness dialog on the fixture's show, with a mend callback that records every
 * problem handed to it. The first test spoils two entries, checks the rows and their menu paths,
 * then mends one problem by activating its row and the other through mendRow, watching the summary
 * shrink. It also checks that the dialog is centred wholly on screen and that every control has a
 * name. The second test changes the show after the dialog opened and shows that only Check Again
 * picks the change up.
 */
#include "TReadinessForm.h"

#include "AccessibleNames.h"
#include "ReadinessFixture.h"
#include "WindowChecks.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace vardel {
namespace {

class ReadinessFormTest : public testing::ReadinessFixture {
protected:
    // The problems passed to the callback, in call order.
    std::vector<ReadinessProblem> mended;
    // By default the callback only records and leaves the show as it is.
    std::function<void(const ReadinessProblem&)> mend = [this](const ReadinessProblem& problem) {
        mended.push_back(problem);
    };
};

TEST_F(ReadinessFormTest, ListsTheProblemsAndChecksAgainAfterEachIsMended)
{
    setEntry(1, "arm", "");
    setEntry(3, "d1bodywt", "");
    // This callback also writes "7" into the spoiled field of the problem's entry: the armband of
    // record 1 or the body weight of record 3. The next check then finds one problem fewer. It is
    // set before the form is made, because the form keeps its own copy.
    mend = [this](const ReadinessProblem& problem) {
        mended.push_back(problem);
        setEntry(problem.entryRecNo, problem.entryRecNo == 1 ? "arm" : "d1bodywt", "7");
    };
    TReadinessForm form(*dmod, root, mend);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    // On failure the message lists the controls that lack a name.
    EXPECT_TRUE(unnamedControls(form).isEmpty()) << unnamedControls(form).join(", ").toStdString();

    EXPECT_EQ(form.summary()->text(), "2 problems found");
    ASSERT_EQ(form.list()->topLevelItemCount(), 2);
    // The armband problem comes before the body weight problem, as showReadinessProblems orders
    // them.
    EXPECT_EQ(form.list()->topLevelItem(0)->text(0), "Ace (101): no armband number");
    EXPECT_EQ(form.list()->topLevelItem(0)->text(1), "Tasks / Assign Armband Numbers");
    EXPECT_EQ(form.list()->topLevelItem(1)->text(1),
              "Tasks / Input Weight Pull Data / Body Weights");

    // A double-click opens the second problem's window; once mended, the list shrinks.
    QTreeWidgetItem* second = form.list()->topLevelItem(1);
    // Emitting the signal runs the same slot a double-click does, here for row 1.
    emit form.list()->itemActivated(second, 0);
    ASSERT_EQ(mended.size(), 1u);
    EXPECT_EQ(mended[0].fix, ReadinessFix::BodyWeights);
    EXPECT_EQ(mended[0].entryRecNo, 3u);
    EXPECT_EQ(form.summary()->text(), "1 problem found");

    // Row 0 is now the armband problem, the only one left.
    form.mendRow(0);
    EXPECT_EQ(form.summary()->text(), "No problems found");
    EXPECT_FALSE(form.list()->isEnabled());
    // With the list empty, row 0 is out of range, so the callback is not called and the count
    // stays 2.
    form.mendRow(0);  // nothing left to mend
    EXPECT_EQ(mended.size(), 2u);
}

TEST_F(ReadinessFormTest, CheckAgainSeesWhatChangedMeanwhile)
{
    TReadinessForm form(*dmod, root, mend);
    EXPECT_EQ(form.summary()->text(), "No problems found");
    // The change comes after the first check, so the summary keeps saying no problems until Check
    // Again is clicked.
    setEntry(2, "ht", "");
    QTest::mouseClick(form.checkAgainButton(), Qt::LeftButton);
    ASSERT_EQ(form.list()->topLevelItemCount(), 1);
    EXPECT_EQ(form.list()->topLevelItem(0)->text(0),
              "Armband 2, Bo (102): no height for the jumps of Open, Utility or Grad Open");
}

}  // namespace
}  // namespace vardel
