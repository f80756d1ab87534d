/*
 * Tests the juniors grid window and the junior name dialog on a Juniors table filled with three
 * juniors appended out of id order and out of last-name order. The grid window opens in name order
 * and finds by upper-cased id or by record number. The dialog edits the record that beginNewJunior
 * starts and either stores it or discards it. rows reads back the whole table so tests can compare
 * it before and after.
 */
#include "DbGrid.h"
#include "DbLineEdit.h"
#include "JuniorRules.h"
#include "TJrNameForm1.h"
#include "TJuniorsGridForm.h"
#include "Tdmod.h"

#include "DataModuleFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vardel {
namespace {

class JuniorFormTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // The table is opened before appending.
        dmod->openJuniors();
        appendRow(dmod->Juniors, {{"jrnum", "J300"}, {"jrfirst", "Amy"}, {"jrlast", "Ross"}});
        appendRow(dmod->Juniors, {{"jrnum", "J100"}, {"jrfirst", "Ben"}, {"jrlast", "Hall"}});
        appendRow(dmod->Juniors, {{"jrnum", "J200"}, {"jrfirst", "Cleo"}, {"jrlast", "Marsh"}});
    }

    std::string currentId() { return dmod->Juniors.GetFieldString("jrnum"); }

    // Reads every record by record number; Go moves the cursor, so checks on the current record
    // must come before any call to this.
    std::vector<std::string> rows()
    {
        std::vector<std::string> all;
        TTzDbf& juniors = dmod->Juniors;
        for (uint32_t n = 1; n <= juniors.RecordCount(); ++n) {
            juniors.Go(n);
            all.push_back(juniors.GetFieldString("jrnum") + "|" +
                          juniors.GetFieldString("jrfirst") + "|" +
                          juniors.GetFieldString("jrlast"));
        }
        return all;
    }
};

TEST_F(JuniorFormTest, OpensInNameOrderWithItsTexts)
{
    dmod->Juniors.Close();  // the window opens the table itself
    TJuniorsGridForm form(*dmod);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Juniors Database"));
    // In name order Hall comes first, and he is record 2.
    EXPECT_EQ(currentId(), "J100");  // Hall
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #     2 /     3"));
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index = Name"));
    EXPECT_FALSE(form.button(MasterButtonId::Save)->isEnabled());
    EXPECT_FALSE(form.button(MasterButtonId::Cancel)->isEnabled());
    EXPECT_EQ(form.grid()->tableModel()->rowCount(), 3);
    // This window has no tasks menu.
    EXPECT_EQ(form.tasksMenu(), nullptr);
    form.selectOrder(1);
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index = Jr ID #"));
    form.selectOrder(2);
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index = Input Order"));
}

TEST_F(JuniorFormTest, FindByIdAndByRecordNumber)
{
    TJuniorsGridForm form(*dmod);
    form.selectOrder(1);
    // "j2" is upper-cased to J2, the start of J200.
    scripted.answerText("j2");
    form.FindButtonClick();
    EXPECT_EQ(currentId(), "J200");
    EXPECT_EQ(scripted.calls().back().text, "Enter Jr ID # to find: ");
    scripted.answerText("x9");
    form.FindButtonClick();
    EXPECT_EQ(scripted.lastText(), "Could not find Jr ID # X9");
    EXPECT_EQ(currentId(), "J200");

    // Order 2 is input order, where Find takes a record number.
    form.selectOrder(2);
    scripted.answerText("3");
    form.FindButtonClick();
    EXPECT_EQ(dmod->Juniors.RecNo(), 3u);
    scripted.answerText("0");
    form.FindButtonClick();
    EXPECT_EQ(scripted.lastText(), "Could not find Record # 0");
    EXPECT_EQ(dmod->Juniors.RecNo(), 3u);
}

TEST_F(JuniorFormTest, DeleteButtonReadsUnDeleteForADeletedJunior)
{
    TJuniorsGridForm form(*dmod);
    form.DeleteButtonClick();
    EXPECT_TRUE(dmod->Juniors.Deleted());
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("UnDelete"));
    // Unlike the judges window, this one keeps its deleted label hidden.
    EXPECT_FALSE(form.deletedLabel()->isVisibleTo(&form));
    form.DeleteButtonClick();
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("Delete"));
}

TEST_F(JuniorFormTest, NameDialogSaveAddsOneJuniorAndCancelNone)
{
    const std::vector<std::string> before = rows();
    TJrNameForm1 dialog(*dmod);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Junior Name Edit"));
    EXPECT_TRUE(dialog.saveButton()->isDefault());

    // beginNewJunior starts a new record with the given id, which the dialog shows in editor 0.
    beginNewJunior(dmod->Juniors, "J400");
    EXPECT_EQ(dialog.editor(0)->text(), QStringLiteral("J400"));
    dialog.editor(2)->setText(QStringLiteral("Dunn"));
    dmod->Juniors.PutFieldText("jrfirst", "Dale");
    // Cancel discards both the name typed into editor 2 and the one put into the field.
    dialog.CancelButtonClick();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(rows(), before);

    beginNewJunior(dmod->Juniors, "J400");
    dmod->Juniors.PutFieldText("jrfirst", "Dale");
    dmod->Juniors.PutFieldText("jrlast", "Dunn");
    dialog.SaveButtonClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Save adds exactly one row, at the end.
    std::vector<std::string> after = before;
    after.push_back("J400|Dale|Dunn");
    EXPECT_EQ(rows(), after);
}

TEST_F(JuniorFormTest, NameDialogKeepsTheIdTheSecretaryCorrected)
{
    const std::vector<std::string> before = rows();
    TJrNameForm1 dialog(*dmod);
    beginNewJunior(dmod->Juniors, "J40");
    DbLineEdit* id = dialog.editor(0);
    id->setFocus();
    id->end(false);
    // Both keys go to the id editor; "1" completes J401 and Tab moves the focus on, so the save
    // stores J401.
    for (const char* key : {"1", "\t"}) {  // "J40" was one digit short; then on to the names
        QKeyEvent press(QEvent::KeyPress, key[0] == '\t' ? Qt::Key_Tab : Qt::Key_1, Qt::NoModifier,
                        QString::fromLatin1(key));
        QApplication::sendEvent(id, &press);
    }
    dmod->Juniors.PutFieldText("jrfirst", "Dale");
    dmod->Juniors.PutFieldText("jrlast", "Dunn");
    dialog.SaveButtonClick();

    // juniorId reports the id that was stored.
    EXPECT_EQ(dialog.juniorId(), "J401");
    EXPECT_EQ(dmod->Juniors.GetFieldString("jrnum"), "J401") << "the stored record is current";
    std::vector<std::string> after = before;
    after.push_back("J401|Dale|Dunn");
    EXPECT_EQ(rows(), after);

    beginNewJunior(dmod->Juniors, "J500");
    dialog.CancelButtonClick();
    // After a cancel the dialog reports an empty id.
    EXPECT_EQ(dialog.juniorId(), "");
}

}  // namespace
}  // namespace vardel
