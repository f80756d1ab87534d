/*
 * Tests the High In Trial winners window, a master form over the HIT table whose rows each hold
 * one show's per-day, per-trial winners. SetUp fills two rows, marks show 38 as the open one and
 * shows the window. It routes message and input dialogs to the ActivatingDialogs recorder so
 * answers can be scripted before a click. The tests cover opening on the current show, Find by
 * show number, editing the owner's first and last names, and emptying the table.
 */
#include "TShowHITForm1.h"

#include "AccessibleNames.h"
#include "ActivatingDialogs.h"
#include "DataModuleFixture.h"
#include "DbLineEdit.h"
#include "Tdmod.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace vardel {
namespace {

// Two winners rows: show 12 over two days (agility), show 38 of one day (obedience), show 38
// being the open show.
class ShowHITFormTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        setDialogs(&shown);
        // The HIT table is opened before rows are appended to it.
        dmod->openHitWinners();
        appendRow(dmod->HIT, {{"show", "12"},
                              {"days", "2"},
                              {"showdate", "03/07/2025"},
                              {"location", "County Fairgrounds"},
                              {"section", "Agility"},
                              {"d1t1dog", "SWIFT"},
                              {"d2t1dog", "SECOND DAY DOG"},
                              {"d1t1first", "Ann"},
                              {"d1t1last", "Adams"}});
        appendRow(dmod->HIT, {{"show", "38"},
                              {"days", "1"},
                              {"showdate", "05/10/2025"},
                              {"location", "Riverside Hall"},
                              {"section", "Obedience"},
                              {"d1t1judge", "Jane Doe"},
                              {"d1t1dog", "STEADY"},
                              {"d1t1first", "Bob"},
                              {"d1t1last", "Baker"}});
        // Set before the window is built, so it opens on the show 38 row, record 2.
        dmod->currentShowNumber = 38;
        form = std::make_unique<TShowHITForm1>(*dmod);
        shown.below = form.get();
        form->show();
        form->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        DataModuleFixture::TearDown();
    }
    // selectAll makes the typed keys replace the field's text rather than add to it.
    void type(const std::string& field, const QString& text)
    {
        DbLineEdit* editor = form->editor(field);
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }

    ActivatingDialogs shown;
    std::unique_ptr<TShowHITForm1> form;
};

// Opens on the open show's row: its one day shows alone; Find moves to a two-day show and stays
// put on a number that is not there.
TEST_F(ShowHITFormTest, OpensOnTheShowAndFindsOthers)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("High In Trial Winners"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    EXPECT_EQ(form->statusText(1), QStringLiteral("Show #    38"));
    EXPECT_EQ(form->statusText(2), QStringLiteral("Rec #     2 /     2"));
    EXPECT_EQ(form->editor("section")->text(), QStringLiteral("Obedience"));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("showdate"))->text(),
              QStringLiteral("05/10/2025"));
    EXPECT_EQ(form->editor("d1t1judge")->text(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(form->ownerName("d1t1")->text(), QStringLiteral("Bob Baker"));
    // Out of edit the owner is one joined label; the first-name editor stays hidden.
    EXPECT_TRUE(form->editor("d1t1first")->isHidden());
    EXPECT_EQ(form->dayPages()->tabText(0), QStringLiteral("Day 1 - Saturday  05/10/2025"));
    // Show 38 has one day, so the day 2 tab is hidden.
    EXPECT_FALSE(form->dayPages()->isTabVisible(1));

    // The answer is set before the click; Find asks for a number and moves to show 12.
    shown.answerText("12");
    form->button(MasterButtonId::Find)->click();
    EXPECT_EQ(shown.calls().at(0).caption, "Find Show Number");
    EXPECT_EQ(shown.calls().at(0).text, "Enter the Show # to find: ");
    EXPECT_EQ(form->statusText(1), QStringLiteral("Show #    12"));
    EXPECT_EQ(form->editor("d2t1dog")->text(), QStringLiteral("SECOND DAY DOG"));
    EXPECT_TRUE(form->dayPages()->isTabVisible(1));
    // Day 2's date is one day after show 12's date of 03/07/2025.
    EXPECT_EQ(form->dayPages()->tabText(1), QStringLiteral("Day 2 - Saturday  03/08/2025"));

    shown.clear();
    // Show 77 is not in the table: a message appears and the position stays on show 12.
    shown.answerText("77");
    form->FindButtonClick();
    EXPECT_EQ(shown.lastText(), "Could not find Show # 77");
    EXPECT_EQ(form->statusText(1), QStringLiteral("Show #    12"));
}

// Edit shows the owner's two names to type in; Save keeps them and joins them again, Cancel
// drops them.
TEST_F(ShowHITFormTest, OwnerNameIsEditedAsFirstAndLast)
{
    form->button(MasterButtonId::Edit)->click();
    EXPECT_TRUE(form->ownerName("d1t1")->isHidden());
    EXPECT_FALSE(form->editor("d1t1first")->isHidden());
    // The dog's name stays read-only during edit; only the owner's names are editable.
    EXPECT_TRUE(form->editor("d1t1dog")->isReadOnly());
    type("d1t1first", QStringLiteral("Robert"));
    form->button(MasterButtonId::Save)->click();
    // Save writes "Robert" and rejoins the label with the kept last name.
    EXPECT_EQ(dmod->HIT.GetFieldString("d1t1first"), "Robert");
    EXPECT_FALSE(form->ownerName("d1t1")->isHidden());
    EXPECT_EQ(form->ownerName("d1t1")->text(), QStringLiteral("Robert Baker"));

    form->EditButtonClick();
    type("d1t1last", QStringLiteral("Brown"));
    // Cancel drops the typed "Brown": the table and label keep "Baker", and the editor hides
    // again.
    form->CancelButtonClick();
    EXPECT_EQ(dmod->HIT.GetFieldString("d1t1last"), "Baker");
    EXPECT_EQ(form->ownerName("d1t1")->text(), QStringLiteral("Robert Baker"));
    EXPECT_TRUE(form->editor("d1t1last")->isHidden());
}

TEST_F(ShowHITFormTest, RemoveAllAsksAndEmptiesTheTable)
{
    // Answering 'N' to the confirmation leaves both rows.
    shown.answerButton('N');
    form->RemoveAllClick();
    EXPECT_EQ(dmod->HIT.RecordCount(), 2u);
    shown.answerButton('Y');
    form->RemoveAllClick();
    // Two calls, one per click; the second shows the question with the buttons "No Yes".
    ASSERT_EQ(shown.calls().size(), 2u);
    EXPECT_EQ(shown.calls()[1].text,
              "Are you sure you want to permanently remove all High In Trial Info?");
    EXPECT_EQ(shown.calls()[1].buttons, "No Yes");
    EXPECT_EQ(dmod->HIT.RecordCount(), 0u);
    // The command is the first item of the Tasks menu.
    EXPECT_EQ(form->tasksMenu()->actions().at(0)->text(),
              QStringLiteral("Remove All Records From Database"));
}

}  // namespace
}  // namespace vardel
