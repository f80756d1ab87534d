/*
 * Tests the course time window, built on the data module after addShow has made a show with the
 * given days and agility flags. Editors are found by SCT field name, such as "t2a12" for trial 2,
 * level 1, division 2, or "t1a2yds" for trial 1, level 2 yards. Each trial's editors are enabled
 * only when that trial runs agility. Editors are read-only until Edit, and Edit, Save and Cancel
 * enable one another in turn. Leaving a trial 1 editor copies its value into the matching trial 2
 * editor only if that one is blank. The tests also check day switches with a save prompt, a
 * separate SCT row for each day, reopening for another show, and focus movement.
 */
#include "AccessibleNames.h"
#include "DbLineEdit.h"
#include "PreparationFixture.h"
#include "TSCTForm3.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

#include <gtest/gtest.h>

namespace vardel {
namespace {

class SCTFormTest : public testing::PreparationFixture {
protected:
    void TearDown() override
    {
        // The form was built on *dmod, so it goes before the fixture tears the data module down.
        form.reset();
        PreparationFixture::TearDown();
    }
    void open(int days, std::initializer_list<const char*> flags)
    {
        addShow(days, flags);
        form = std::make_unique<TSCTForm3>(*dmod);
    }
    // Typing into an editor as the secretary does.
    void type(const std::string& field, const QString& text)
    {
        DbLineEdit* edit = form->editor(field);
        edit->setText(text);
        // setText does not emit textEdited, which Qt sends only for user edits, so it is emitted
        // by hand for the form to react as it would to typing.
        emit edit->textEdited(edit->text());
    }
    std::string shown(const std::string& field)
    {
        return form->editor(field)->text().toStdString();
    }

    std::unique_ptr<TSCTForm3> form;
};

TEST_F(SCTFormTest, OnlyTrialTwoFieldsWhenAgilityRunsOnlyInTrialTwo)
{
    open(2, {"d1t2ag"});
    ASSERT_EQ(form->dayTabs()->count(), 2);
    EXPECT_EQ(form->dayTabs()->tabText(0).toStdString(), "Day 1 - Saturday  03/08/2025");
    // A day with no agility flag gets this caption instead of its date.
    EXPECT_EQ(form->dayTabs()->tabText(1).toStdString(), "Day 2 - No Agility Classes");
    // Only d1t2ag is set, so trial 1's editors are disabled and trial 2's are enabled.
    EXPECT_FALSE(form->editor("t1a11")->isEnabled());
    EXPECT_FALSE(form->editor("t1a3yds")->isEnabled());
    EXPECT_TRUE(form->editor("t2a11")->isEnabled());
    EXPECT_TRUE(form->editor("t2a3yds")->isEnabled());
    EXPECT_TRUE(form->button("EditButton")->isEnabled());
    EXPECT_FALSE(form->button("SaveButton")->isEnabled());
    EXPECT_FALSE(form->button("CancelButton")->isEnabled());

    form->EditClick();
    type("t2a12", "45");
    form->TrialOneFieldExit("t2a12");
    EXPECT_EQ(shown("t2a12"), "45");
    // The edited value is already in the SCT table's field before any Save.
    EXPECT_EQ(dmod->SCT.GetFieldString("t2a12"), "45");
}

TEST_F(SCTFormTest, EditorsTakeNoMoreThanIsStored)
{
    open(1, {"d1t1ag"});
    // Times take three characters and yards four.
    for (const char* field : {"t1a11", "t1a33", "t2a22"})
        EXPECT_EQ(form->editor(field)->maxLength(), 3) << field;
    for (const char* field : {"t1a1yds", "t2a3yds"})
        EXPECT_EQ(form->editor(field)->maxLength(), 4) << field;
}

TEST_F(SCTFormTest, TrialOneCopiesIntoABlankTrialTwoOnly)
{
    open(1, {"d1t1ag", "d1t2ag"});
    // Before Edit even an enabled editor is read-only.
    EXPECT_TRUE(form->editor("t2a12")->isReadOnly());
    form->button("EditButton")->click();
    EXPECT_TRUE(form->button("SaveButton")->isEnabled());
    EXPECT_FALSE(form->button("EditButton")->isEnabled());
    type("t1a12", "45");
    form->TrialOneFieldExit("t1a12");
    EXPECT_EQ(shown("t2a12"), "45");
    type("t1a12", "50");
    form->TrialOneFieldExit("t1a12");
    // The second exit leaves 45 because t2a12 was no longer blank when t1a12 changed to 50.
    EXPECT_EQ(shown("t2a12"), "45");
    type("t1a2yds", "180");
    form->TrialOneFieldExit("t1a2yds");
    EXPECT_EQ(shown("t2a2yds"), "180");

    form->button("SaveButton")->click();
    // Save shows one reminder message, and then Edit is enabled again.
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].text,
              "If this was a change to a previous value used for inputting scores,\r\nyou must "
              "select [ Verify SCT Values ] under TASKS in scoring to \r\ncorrect the records.  "
              "If unsure - then do the Verify");
    EXPECT_TRUE(form->button("EditButton")->isEnabled());
    // Reopening the table reads the saved row from its file, not from the form.
    dmod->openCourseTimes(38);
    dmod->SCT.First();
    EXPECT_EQ(dmod->SCT.GetFieldString("t1a12"), "50");
    EXPECT_EQ(dmod->SCT.GetFieldString("t2a12"), "45");
    EXPECT_EQ(dmod->SCT.GetFieldString("t2a2yds"), "180");
}

TEST_F(SCTFormTest, CancelRereadsTheRowAndNewDaysGetTheirRow)
{
    open(2, {"d1t1ag", "d2t1ag"});
    // At first there is a single SCT row, for day 1.
    EXPECT_EQ(dmod->SCT.RecordCount(), 1u);
    form->EditClick();
    type("t1a11", "40");
    form->CancelClick();
    // Cancel rereads the row, so the unsaved 40 is gone from the editor.
    EXPECT_EQ(shown("t1a11"), "");
    EXPECT_FALSE(form->button("SaveButton")->isEnabled());

    form->EditClick();
    type("t1a11", "41");
    scripted.answerButton('N');
    form->dayTabs()->setCurrentIndex(1);
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].text, " Save your Changes?");
    EXPECT_EQ(form->day(), 2);
    // Visiting day 2 for the first time adds its own row, with day "2".
    EXPECT_EQ(dmod->SCT.RecordCount(), 2u);
    EXPECT_EQ(dmod->SCT.GetFieldString("day"), "2");
    form->dayTabs()->setCurrentIndex(0);
    // The 41 was discarded by the 'N' answer, so day 1 still shows blank.
    EXPECT_EQ(shown("t1a11"), "");
}

TEST_F(SCTFormTest, ShowsTheTimesOfTheShowOpenedAfterAnother)
{
    open(1, {"d1t1ag"});
    form->EditClick();
    type("t1a11", "40");
    form->SaveClick();
    form.reset();
    // Close Show, then Open of show 39: the course time table is still on show 38's file.
    addShow(1, {"d1t1ag"});
    dmod->ShowDates.Edit();
    dmod->ShowDates.PutFieldInteger("show_num", 39);
    dmod->ShowDates.Post();
    dmod->currentShowNumber = 39;
    form = std::make_unique<TSCTForm3>(*dmod);
    EXPECT_EQ(shown("t1a11"), "");
    // The form reopens the course times on show 39's file instead of reusing the table already
    // open.
    EXPECT_NE(dmod->SCT.DbfFileName().find("cat00039"), std::string::npos);
    form->EditClick();
    type("t1a11", "52");
    form->SaveClick();
    form.reset();

    dmod->currentShowNumber = 38;
    form = std::make_unique<TSCTForm3>(*dmod);
    // Show 38's saved 40 is untouched by show 39's save.
    EXPECT_EQ(shown("t1a11"), "40");
}

TEST_F(SCTFormTest, OpensCentredWhollyOnTheScreenWithEveryControlNamed)
{
    open(2, {"d1t1ag", "d2t2ag"});
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    EXPECT_EQ(form->editor("t2a31")->accessibleName(), QStringLiteral("Trial 2 Agility III Div 1"));
    EXPECT_EQ(form->editor("t1a2yds")->accessibleName(),
              QStringLiteral("Trial 1 Agility II Yards"));
}

TEST_F(SCTFormTest, LeavingLevelYardsMovesToTheNextLevel)
{
    open(1, {"d1t1ag"});
    form->show();
    // The window must be shown and active for focus changes to take effect; processEvents lets
    // them happen.
    form->activateWindow();
    form->editor("t1a1yds")->setFocus();
    QApplication::processEvents();
    form->TrialOneFieldExit("t1a1yds");
    QApplication::processEvents();
    // Leaving level 1's yards moves focus to level 2, division 1.
    EXPECT_TRUE(form->editor("t1a21")->hasFocus());
    form->TrialOneFieldExit("t1a2yds");
    QApplication::processEvents();
    EXPECT_TRUE(form->editor("t1a31")->hasFocus());
}

}  // namespace
}  // namespace vardel
