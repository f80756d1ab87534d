/*
 * Tests DbNavigator's buttons over the fixture's table: their names and tool tips, moves in the
 * table's current order, which buttons are enabled in each position and state, and the delete
 * toggle with its question. Questions go to a ScriptedDialogs object installed in SetUp, which
 * records each call and returns the answer set beforehand. The last test adds DeletedDisplay,
 * which follows the source and marks a deleted record on a label, a button and bound editors.
 */
#include "DbNavigator.h"
#include "AccessibleNames.h"
#include "DbLineEdit.h"
#include "DeletedDisplay.h"
#include "ScriptedDialogs.h"
#include "TableFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace vardel {
namespace {

using Button = DbNavigator::Button;

class DbNavigatorTest : public testing::TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        // The script is installed before bind, so any question goes to it rather than to a real
        // message box.
        setDialogs(&scripted);
        navigator.bind(&source);
    }

    void TearDown() override
    {
        // Dialogs are cleared before the base TearDown, since scripted is a fixture member
        // destroyed with the fixture.
        setDialogs(nullptr);
        TableFixture::TearDown();
    }

    void click(Button which) { navigator.button(which)->click(); }
    bool enabled(Button which) { return navigator.button(which)->isEnabled(); }

    ScriptedDialogs scripted;
    DbNavigator navigator;
};

TEST_F(DbNavigatorTest, ButtonsAreNamedAndKeepTheirHints)
{
    const std::tuple<Button, const char*, const char*> expected[] = {
        {Button::First, "First", "First record"},
        {Button::Prior, "Prior", "Prior record"},
        {Button::Next, "Next", "Next record"},
        {Button::Last, "Last", "Last record"},
        {Button::Delete, "Delete", "Delete or undelete record"},
        {Button::Refresh, "Refresh", "Refresh data"}};
    for (const auto& [which, name, hint] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(navigator.button(which)->accessibleName(), QString::fromLatin1(name));
        EXPECT_EQ(navigator.button(which)->toolTip(), QString::fromLatin1(hint));
    }
    // Every button must carry an accessible name, so none is listed.
    EXPECT_EQ(unnamedControls(navigator), QStringList());
}

TEST_F(DbNavigatorTest, ButtonsMoveThroughTheCurrentOrder)
{
    // The order is not by record number: the first record is 2, Next gives 3, and the last is 1.
    click(Button::Next);
    EXPECT_EQ(table.RecNo(), 3u);
    click(Button::Last);
    EXPECT_EQ(table.RecNo(), 1u);
    click(Button::Prior);
    EXPECT_EQ(table.RecNo(), 3u);
    click(Button::First);
    EXPECT_EQ(table.RecNo(), 2u);
}

TEST_F(DbNavigatorTest, EnabledButtonsFollowPositionAndState)
{
    EXPECT_FALSE(enabled(Button::First));
    EXPECT_FALSE(enabled(Button::Prior));
    EXPECT_TRUE(enabled(Button::Next));
    EXPECT_TRUE(enabled(Button::Delete));
    table.Next();
    EXPECT_TRUE(enabled(Button::Prior));

    // Putting a field value starts an edit, and during the edit every button stays disabled until
    // Post.
    table.PutFieldText("name", "Edited");
    for (Button which : {Button::First, Button::Prior, Button::Next, Button::Last, Button::Delete,
                         Button::Refresh})
        EXPECT_FALSE(enabled(which)) << static_cast<int>(which);
    table.Post();
    EXPECT_TRUE(enabled(Button::Next));

    table.Last();
    // A Next on the last record leaves both Next and Last disabled.
    table.Next();
    EXPECT_FALSE(enabled(Button::Next));
    EXPECT_FALSE(enabled(Button::Last));
    table.Close();
    EXPECT_FALSE(enabled(Button::First));
    EXPECT_FALSE(enabled(Button::Refresh));
}

TEST_F(DbNavigatorTest, DeleteAsksBeforeMarkingAndRecallsWithoutAsking)
{
    QSignalSpy toggled(&navigator, &DbNavigator::deleteToggled);
    // The script answers by the button's letter; N declines, so nothing is marked and no signal
    // fires.
    scripted.answerButton('N');
    click(Button::Delete);
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].text, "Delete record?");
    EXPECT_EQ(scripted.calls()[0].buttons, "Yes No");
    EXPECT_EQ(scripted.calls()[0].kind, '?');
    EXPECT_FALSE(table.Deleted());
    EXPECT_EQ(toggled.count(), 0);

    scripted.answerButton('Y');
    click(Button::Delete);
    EXPECT_TRUE(table.Deleted());
    // Peek returns "*" after marking and " " after the recall below.
    EXPECT_EQ(table.Peek(0, 2), "*");

    // Recalling asks nothing: the call count stays at two, and the signal has fired once for each
    // change.
    click(Button::Delete);
    EXPECT_EQ(scripted.calls().size(), 2u);
    EXPECT_FALSE(table.Deleted());
    EXPECT_EQ(table.Peek(0, 2), " ");
    EXPECT_EQ(toggled.count(), 2);
}

TEST_F(DbNavigatorTest, DeleteQuestionCanBeChangedOrLeftOut)
{
    navigator.setDeleteQuestion("Remove this dog?", "&Remove Keep");
    // R is the letter after the ampersand in the new button text.
    scripted.answerButton('R');
    EXPECT_TRUE(navigator.toggleDelete());
    EXPECT_EQ(scripted.lastText(), "Remove this dog?");
    EXPECT_TRUE(table.Deleted());
    // With confirmation off, the next record is marked without a further call.
    navigator.setConfirmDelete(false);
    table.Next();
    EXPECT_TRUE(navigator.toggleDelete());
    EXPECT_TRUE(table.Deleted());
    EXPECT_EQ(scripted.calls().size(), 1u);
}

TEST_F(DbNavigatorTest, DeletedDisplayFlipsOnADeletedRecord)
{
    QLabel label;
    QPushButton deleteButton("&Delete ");
    DbLineEdit name;
    name.bind(&source, "name");
    const QColor normal = name.palette().color(QPalette::Base);
    // Only the name editor is handed in, so it is the only control whose base colour turns pink.
    DeletedDisplay display(&label, &deleteButton, {&name});
    display.follow(&source);
    EXPECT_EQ(label.text(), "");

    navigator.setConfirmDelete(false);
    navigator.toggleDelete();
    EXPECT_EQ(label.text(), "DELETED");
    EXPECT_EQ(deleteButton.text(), "UnDelete");
    EXPECT_EQ(name.palette().color(QPalette::Base), QColor(255, 182, 193));

    table.Next();
    EXPECT_EQ(label.text(), "");
    // Leaving the deleted record puts back the button's own text and the editor's colour, and
    // recalling the record does the same.
    EXPECT_EQ(deleteButton.text(), "&Delete ");
    EXPECT_EQ(name.palette().color(QPalette::Base), normal);
    table.Prior();
    EXPECT_EQ(label.text(), "DELETED");
    navigator.toggleDelete();
    EXPECT_EQ(deleteButton.text(), "&Delete ");
    EXPECT_EQ(name.palette().color(QPalette::Base), normal);
}

}  // namespace
}  // namespace vardel
