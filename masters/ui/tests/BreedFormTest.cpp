/*
 * Tests the breeds window against a breeds table rebuilt for each test with four names, driving it
 * through its button handlers and reading back the table, the status text and the button states.
 * Prompts and messages go to the fixture's scripted responder, which is given answers beforehand
 * and logs each call with its kind, text and buttons, so tests check both what was asked and what
 * the table holds afterwards.
 */
#include "DbGrid.h"
#include "TBreedForm.h"
#include "Tdmod.h"

#include "DataModuleFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace vardel {
namespace {

class BreedFormTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        TTzDbf& breeds = dmod->Breeds;
        // Zap empties the table, so the four breeds below become records 1 to 4 in the order
        // listed.
        breeds.Zap();
        for (const char* name : {"Beagle", "Labrador Retriever", "Labradoodle", "Whippet"})
            appendRow(breeds, {{"breed_name", name}});
        // The table is positioned on the first record before any form is built.
        breeds.First();
    }

    std::string current() { return dmod->Breeds.GetFieldString("breed_name"); }
    // Reads the live enabled state of one of the form's master buttons.
    bool enabled(TBreedForm& form, MasterButtonId id) { return form.button(id)->isEnabled(); }
};

TEST_F(BreedFormTest, OpensBrowsingWithShortPositionText)
{
    TBreedForm form(*dmod);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Breeds Database"));
    // The record number and the count are each padded to three places.
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #   1 /   4"));
    for (MasterButtonId id : {MasterButtonId::Add, MasterButtonId::Edit, MasterButtonId::Delete})
        EXPECT_TRUE(enabled(form, id));
    for (MasterButtonId id : {MasterButtonId::Save, MasterButtonId::Cancel})
        EXPECT_FALSE(enabled(form, id));
    // Save stays the default button even while it is disabled in browse mode.
    EXPECT_TRUE(form.button(MasterButtonId::Save)->isDefault());
    // Column 1 of the grid is headed by the raw field name "gaint".
    EXPECT_EQ(form.grid()->tableModel()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("gaint"));
}

TEST_F(BreedFormTest, FindTakesTheFirstBreedBeginningWithTheText)
{
    TBreedForm form(*dmod);
    // The leading space is dropped and the text upper-cased; LABRADOODLE comes before LABRADOR
    // RETRIEVER because O sorts before R at their eighth letter, so it is the first breed
    // beginning with LAB.
    scripted.answerText(" lab");
    form.FindButtonClick();
    EXPECT_EQ(current(), "Labradoodle");
    EXPECT_EQ(scripted.calls().back().what, "messageWithText");
    EXPECT_EQ(scripted.calls().back().kind, '?');
    EXPECT_EQ(scripted.calls().back().text, "Enter Breed to find: ");

    // A failed search reports the upper-cased text and leaves the table on Labradoodle, record 3.
    scripted.answerText("poodle");
    form.FindButtonClick();
    EXPECT_EQ(current(), "Labradoodle");
    EXPECT_EQ(scripted.lastText(), "Could not find Breed POODLE");
    EXPECT_EQ(scripted.calls().back().kind, 'I');
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #   3 /   4"));
}

TEST_F(BreedFormTest, AddSaveAndCancelSwitchTheButtons)
{
    TBreedForm form(*dmod);
    form.AddButtonClick();
    EXPECT_FALSE(enabled(form, MasterButtonId::Add));
    EXPECT_TRUE(enabled(form, MasterButtonId::Save));
    dmod->Breeds.PutFieldText("breed_name", "Akita");
    dmod->Breeds.PutFieldBool("gaint", true);
    form.SaveButtonClick();
    EXPECT_TRUE(enabled(form, MasterButtonId::Add));
    EXPECT_FALSE(enabled(form, MasterButtonId::Cancel));
    EXPECT_EQ(dmod->Breeds.RecordCount(), 5u);
    // The status shows the record number, and Akita was the fifth record appended.
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #   5 /   5"));

    form.EditButtonClick();
    dmod->Breeds.PutFieldText("breed_name", "Boxer");
    // Cancel throws away the Boxer edit and restores Akita.
    form.CancelButtonClick();
    EXPECT_EQ(current(), "Akita");
    EXPECT_TRUE(enabled(form, MasterButtonId::Edit));
}

TEST_F(BreedFormTest, DeleteTogglesCaptionAndPackRemovesOnlyOnPack)
{
    TBreedForm form(*dmod);
    form.DeleteButtonClick();
    EXPECT_TRUE(dmod->Breeds.Deleted());
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("UnDelete"));

    // 'C' answers the pack prompt with Cancel, so the marked record stays and the count is still
    // 4.
    scripted.answerButton('C');
    form.PackClick();
    EXPECT_EQ(scripted.calls().back().buttons, "Cancel Pack");
    EXPECT_EQ(dmod->Breeds.RecordCount(), 4u);

    scripted.answerButton('P');
    form.PackClick();
    // Packing removes only the deleted Beagle; Labradoodle is then first, and the button reads
    // "&Delete" again because the current record is not deleted.
    EXPECT_EQ(dmod->Breeds.RecordCount(), 3u);
    dmod->Breeds.First();
    EXPECT_EQ(current(), "Labradoodle");
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("&Delete"));
}

TEST_F(BreedFormTest, AddOpensAnEditableRowAndABlankBreedIsNeverStored)
{
    TBreedForm form(*dmod);
    // The form is shown and made active so the grid's editor can take the keyboard focus.
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    TableModel* model = form.grid()->tableModel();

    form.AddButtonClick();
    ASSERT_EQ(model->rowCount(), 5);
    // The new record is the fifth row, and the grid's current cell is its name column.
    const QModelIndex name = model->index(4, 0);
    EXPECT_EQ(form.grid()->currentIndex(), name);
    EXPECT_TRUE(model->flags(name) & Qt::ItemIsEditable);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the focus is in an editor of the new row";
    EXPECT_TRUE(form.grid()->isAncestorOf(editor));
    editor->setText(QStringLiteral("Akita"));
    form.SaveButtonClick();
    EXPECT_EQ(dmod->Breeds.State(), DataSetState::Browse);
    EXPECT_EQ(dmod->Breeds.RecordCount(), 5u);
    EXPECT_EQ(current(), "Akita");

    // Saving an Add with nothing typed stores nothing: the count and the rows stay at 5 and the
    // form returns to browsing.
    form.AddButtonClick();
    form.SaveButtonClick();
    QApplication::processEvents();
    EXPECT_EQ(dmod->Breeds.State(), DataSetState::Browse);
    EXPECT_EQ(dmod->Breeds.RecordCount(), 5u) << "no blank breed";
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_TRUE(enabled(form, MasterButtonId::Add));
}

TEST_F(BreedFormTest, MarkingABreedDeletedAsksAndRestoringDoesNot)
{
    TBreedForm form(*dmod);
    // 'N' declines the confirmation, so the record stays unmarked after one question.
    scripted.answerButton('N');
    form.DeleteButtonClick();
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls().back().kind, '?');
    EXPECT_FALSE(dmod->Breeds.Deleted());
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("&Delete"));

    scripted.answerButton('Y');
    form.DeleteButtonClick();
    EXPECT_TRUE(dmod->Breeds.Deleted());
    // Restoring a deleted record asks no question.
    form.DeleteButtonClick();
    EXPECT_FALSE(dmod->Breeds.Deleted());
    EXPECT_EQ(scripted.calls().size(), 2u) << "restoring asks nothing";
}

}  // namespace
}  // namespace vardel
