/*
 * Exercises the judge assignment window: days and trials as tabs, adding, replacing and deleting a
 * judge, checking off classes for the highlighted judge, and how a closed message dialog leaves
 * the window. The fixture puts two judges in the Judges table; each test adds a show with its own
 * class flags. Messages are answered by the fixture's scripted dialogs, whose calls are counted
 * and read.
 */
#include "AccessibleNames.h"
#include "PreparationFixture.h"
#include "TAssignJudgeForm.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace vardel {
namespace {

using Strings = std::vector<std::string>;

// Gathers the row texts in list order for comparison with an expected vector.
Strings texts(const QListWidget& list)
{
    Strings found;
    for (int row = 0; row < list.count(); ++row)
        found.push_back(list.item(row)->text().toStdString());
    return found;
}

class AssignJudgeFormTest : public testing::PreparationFixture {
protected:
    void SetUp() override
    {
        PreparationFixture::SetUp();
        dmod->openJudges();
        appendRow(dmod->Judges, {{"first", "Ann"}, {"last", "Baker"}, {"judge_id", "J100"}});
        appendRow(dmod->Judges, {{"first", "Carl"}, {"last", "Dunn"}, {"judge_id", "J200"}});
    }
    void TearDown() override
    {
        form.reset();
        PreparationFixture::TearDown();
    }

    // A dialog came and went: the window lost and regained the activation.
    void dialogClosed()
    {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(form.get(), &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
    }

    // findText gives -1 for a missing name, which empties the choice. JudgeChosen is called
    // directly rather than left to a signal of the combo box.
    void choose(const QString& name)
    {
        QComboBox* choice = form->judgeChoice();
        choice->setCurrentIndex(choice->findText(name));
        form->JudgeChosen();
    }

    void check(const QString& text)
    {
        // Exact matching, and exactly one match is required; the ASSERT ends only this helper, not
        // the test.
        QList<QListWidgetItem*> found = form->checkList()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        found.front()->setCheckState(Qt::Checked);
    }

    std::unique_ptr<TAssignJudgeForm> form;
};

TEST_F(AssignJudgeFormTest, SecretaryAssignsAJudgeChecksClassesAndDeletesThem)
{
    addShow(2, {"d1t1ob", "d1t1sub", "d1t2ro", "d2t2ag"});
    form = std::make_unique<TAssignJudgeForm>(*dmod);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Judge Assigments "));
    ASSERT_EQ(form->dayTabs()->count(), 2);
    EXPECT_EQ(form->dayTabs()->tabText(1), QStringLiteral("Day 2"));
    EXPECT_EQ(form->dateLabel()->text(), QStringLiteral("Saturday  03/08/2025"));
    ASSERT_EQ(form->trialTabs()->count(), 2);
    EXPECT_EQ(form->trialTabs()->tabText(0), QStringLiteral("Trial # 1"));
    EXPECT_EQ(texts(*form->judgeList()), Strings{"None Assigned"});
    EXPECT_FALSE(form->button("DeleteJudgeButton")->isEnabled());

    form->button("AddJudgeButton")->click();
    EXPECT_EQ(form->judgeChoice()->count(), 2);
    // The Okay button stays hidden until a judge is chosen; OkayClick is then called directly to
    // reach the empty-choice message.
    EXPECT_TRUE(form->button("OkayButton")->isHidden());
    form->OkayClick();
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.lastText(), "You haven't selected a Judge Name - Try again");
    dialogClosed();

    form->button("AddJudgeButton")->click();
    choose(QStringLiteral("Carl Dunn"));
    EXPECT_FALSE(form->button("OkayButton")->isHidden());
    form->button("OkayButton")->click();
    EXPECT_EQ(texts(*form->judgeList()), Strings{"Carl Dunn"});
    EXPECT_EQ(form->judgeList()->currentItem()->text(), QStringLiteral("Carl Dunn"));
    EXPECT_EQ(texts(*form->classList()), Strings{"None Assigned"});

    form->button("AddClassesButton")->click();
    EXPECT_EQ(form->classBox()->title(), QStringLiteral("Check-off Classes for Highlighted Judge"));
    Strings offered = texts(*form->checkList());
    // The eight offered classes include Sub-Novice, whose flag the show sets, and leave out Grad
    // Open.
    EXPECT_EQ(offered.size(), 8u);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Sub-Novice"), offered.end());
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "Grad Open"), offered.end());
    check(QStringLiteral("Novice A"));
    check(QStringLiteral("Sub-Novice"));
    form->button("SaveButton")->click();
    EXPECT_EQ(form->classBox()->title(), QStringLiteral("Class Assignments for Highlighted Judge"));
    // Assigned class entries carry a trailing space that the check list entries lack.
    EXPECT_EQ(texts(*form->classList()), (Strings{"Novice A ", "Sub-Novice "}));

    form->trialTabs()->setCurrentIndex(1);
    EXPECT_EQ(form->trial(), '2');
    // Judges are kept per trial: the second trial has none until one is added there.
    EXPECT_EQ(texts(*form->judgeList()), Strings{"None Assigned"});
    form->trialTabs()->setCurrentIndex(0);
    EXPECT_EQ(texts(*form->judgeList()), Strings{"Carl Dunn"});
    EXPECT_EQ(texts(*form->classList()), (Strings{"Novice A ", "Sub-Novice "}));

    // Changing the classes checks those already given.
    form->button("AddClassesButton")->click();
    for (int row = 0; row < form->checkList()->count(); ++row) {
        QListWidgetItem* item = form->checkList()->item(row);
        bool given = item->text() == "Novice A" || item->text() == "Sub-Novice";
        EXPECT_EQ(item->checkState() == Qt::Checked, given) << item->text().toStdString();
    }
    form->button("CancelClassesButton")->click();
    EXPECT_EQ(texts(*form->classList()), (Strings{"Novice A ", "Sub-Novice "}));

    // Queued before the click, since the delete asks for confirmation during it; the confirmation
    // is the second recorded call after the earlier "try again" message.
    scripted.answerButton('O');
    form->button("DeleteJudgeButton")->click();
    ASSERT_EQ(scripted.calls().size(), 2u);
    EXPECT_EQ(scripted.calls()[1].caption, "Delete A Judge");
    EXPECT_EQ(scripted.lastText(),
              "This will Remove the Highlighted Judge;and all their assigned classes.;");
    dialogClosed();
    EXPECT_EQ(texts(*form->judgeList()), Strings{"None Assigned"});
    // Deleting the judge removes the ShwJudges rows as well, leaving none.
    EXPECT_EQ(dmod->ShwJudges.RecordCount(), 0u);
}

TEST_F(AssignJudgeFormTest, AMessageKeepsTheDayAndTrialTheSecretaryIsOn)
{
    addShow(2, {"d1t1ob", "d2t1ag", "d2t2ag"});
    form = std::make_unique<TAssignJudgeForm>(*dmod);
    // Day 2 and trial 2 are chosen so a reset to the first tab would be seen after the message
    // closes.
    form->dayTabs()->setCurrentIndex(1);
    form->trialTabs()->setCurrentIndex(1);
    ASSERT_EQ(form->trial(), '2');
    form->button("AddJudgeButton")->click();
    form->OkayClick();
    EXPECT_EQ(scripted.lastText(), "You haven't selected a Judge Name - Try again");
    dialogClosed();
    EXPECT_EQ(form->dayTabs()->currentIndex(), 1);
    EXPECT_EQ(form->trial(), '2');
    EXPECT_EQ(form->dateLabel()->text(), QStringLiteral("Sunday  03/09/2025"));
}

TEST_F(AssignJudgeFormTest, ReplaceGivesTheClassesToTheNewJudge)
{
    addShow(1, {"d1t1ob"});
    form = std::make_unique<TAssignJudgeForm>(*dmod);
    form->AddJudgeClick();
    choose(QStringLiteral("Ann Baker"));
    form->OkayClick();
    form->AddClassesClick();
    form->SelectAllClick();
    form->SaveClick();
    // Select all checks every class of the only trial, seven of them.
    EXPECT_EQ(form->classList()->count(), 7);

    form->ReplaceJudgeClick();
    choose(QStringLiteral("Carl Dunn"));
    form->OkayClick();
    EXPECT_EQ(texts(*form->judgeList()), Strings{"Carl Dunn"});
    EXPECT_EQ(form->classList()->count(), 7);
    // Replacing moves the classes to the new judge without asking anything.
    EXPECT_TRUE(scripted.calls().empty());
}

TEST_F(AssignJudgeFormTest, SaveWithoutClickingAChecksLeavesTheTable)
{
    addShow(1, {"d1t1ob"});
    form = std::make_unique<TAssignJudgeForm>(*dmod);
    form->AddJudgeClick();
    choose(QStringLiteral("Ann Baker"));
    form->OkayClick();
    // Counted after the judge is added, so only rows written by the class save would change it.
    uint32_t before = dmod->ShwJudges.RecordCount();
    form->AddClassesClick();
    form->SaveClick();
    EXPECT_EQ(dmod->ShwJudges.RecordCount(), before);
    EXPECT_EQ(texts(*form->judgeList()), Strings{"Ann Baker"});
}

TEST_F(AssignJudgeFormTest, OpensCentredWhollyOnTheScreenWithEveryControlNamed)
{
    addShow(2, {"d1t1ag", "d2t2ob"});
    form = std::make_unique<TAssignJudgeForm>(*dmod);
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    // The panels shown by these two clicks are checked for names as well.
    form->AddJudgeClick();
    form->AddClassesClick();
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
}

}  // namespace
}  // namespace vardel
