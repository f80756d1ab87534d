/*
 * Tests the dog master window on the dogs and owners the master form fixture provides. The window
 * opens on a registration number and fills its address, phone and email from the owner whose id
 * the dog holds. An owner pick list, shown only while editing or adding, copies the chosen owner's
 * id and names into the dog record. Further tests cover the find prompts for each order and
 * removing every dog.
 */
#include "DbCheckBox.h"
#include "DbComboBox.h"
#include "MasterFormFixture.h"
#include "TDogForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace vardel {
namespace {

using testing::MasterFormFixture;

class DogFormTest : public MasterFormFixture {
protected:
    // Selects the list item by its text, then calls OwnerPickExit as leaving the list would,
    // because the copy into the dog record is done there.
    void pickOwner(TDogForm& form, const char* item)
    {
        form.ownerPick()->setCurrentIndex(form.ownerPick()->findText(QString::fromLatin1(item)));
        form.OwnerPickExit();
    }
};

TEST_F(DogFormTest, OpensOnTheRegistrationNumberWithTheOwnersDetails)
{
    TDogForm form(*dmod, "QR100");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dog Master Database"));
    EXPECT_EQ(dmod->Dogs.GetFieldString("dog"), "Rex Of Elm");
    // The address parts are joined with three spaces between them.
    EXPECT_EQ(form.addressLabel()->text(), QStringLiteral("12 Elm St   Dayton, OH   45402   USA"));
    EXPECT_EQ(form.phoneDisplay()->text(), QStringLiteral("937-555-0101"));
    EXPECT_EQ(form.emailDisplay()->text(), QStringLiteral("js@example.com"));
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index = QRB #"));
    EXPECT_FALSE(form.ownerPick()->isVisibleTo(&form));
    // "Adams, Mary" comes first, and each item's data is the owner id as a number, so "00007"
    // becomes 7.
    ASSERT_EQ(form.ownerPick()->count(), 3);
    EXPECT_EQ(form.ownerPick()->itemText(0), QStringLiteral("Adams, Mary"));
    EXPECT_EQ(form.ownerPick()->itemData(0).toInt(), 7);
    EXPECT_EQ(form.ownerPick()->currentText(), QStringLiteral("Smith, John"));
    // The first pop-up item is checked on opening.
    EXPECT_TRUE(form.popupMenu()->actions().at(0)->isChecked());
}

TEST_F(DogFormTest, UnknownRegistrationLeavesTheTableAtEof)
{
    // An unknown registration leaves the table at end of file rather than on another dog.
    TDogForm form(*dmod, "ZZ999");
    EXPECT_TRUE(dmod->Dogs.Eof());
}

TEST_F(DogFormTest, OwnerNotFoundShownInTheLabelWithoutAMessage)
{
    TDogForm form(*dmod, "QR200");
    // A missing owner is reported in the address label only; the scripted responder logs no call.
    EXPECT_EQ(form.addressLabel()->text(), QStringLiteral("Owner_ID Not Found"));
    EXPECT_TRUE(form.phoneDisplay()->text().isEmpty());
    EXPECT_TRUE(scripted.calls().empty());
}

TEST_F(DogFormTest, EditingAndChoosingAnotherOwnerCopiesTheNames)
{
    TDogForm form(*dmod, "QR100");
    form.EditButtonClick();
    EXPECT_TRUE(form.ownerPick()->isVisibleTo(&form));
    // Choosing the owner the dog already has leaves owner_id at "00041".
    pickOwner(form, "Smith, John");
    EXPECT_EQ(dmod->Dogs.GetFieldString("owner_id"), "00041");
    pickOwner(form, "Jones, Ann");
    EXPECT_EQ(dmod->Dogs.GetFieldString("owner_id"), "00012");
    EXPECT_EQ(dmod->Dogs.GetFieldString("last"), "Jones");
    EXPECT_EQ(dmod->Dogs.GetFieldString("first"), "Ann");
    form.SaveButtonClick();
    EXPECT_FALSE(form.ownerPick()->isVisibleTo(&form));
    EXPECT_EQ(dmod->Dogs.GetFieldDate("lastdate"), DbfDate::fromYmd(2025, 3, 7));
}

TEST_F(DogFormTest, AddingWithTheOwnerOfTheDogEditedBeforeStillCopies)
{
    TDogForm form(*dmod, "QR100");
    form.EditButtonClick();
    // The edit is cancelled first, so the pick list still shows the owner of QR100 when Add
    // starts.
    form.CancelButtonClick();
    form.AddButtonClick();
    EXPECT_TRUE(form.phoneDisplay()->text().isEmpty());
    // Picking that same owner on the new record must still copy the id, the names and the phone,
    // even though the list already shows that owner.
    pickOwner(form, "Smith, John");
    EXPECT_EQ(dmod->Dogs.GetFieldString("owner_id"), "00041");
    EXPECT_EQ(dmod->Dogs.GetFieldString("last"), "Smith");
    EXPECT_EQ(form.phoneDisplay()->text(), QStringLiteral("937-555-0101"));
    // QR300 is not used by the fixture's two dogs, so the save adds a third record.
    dmod->Dogs.PutFieldText("reg", "QR300");
    form.SaveButtonClick();
    EXPECT_EQ(dmod->Dogs.RecordCount(), 3u);
}

TEST_F(DogFormTest, CheckBoxEnterStartsEditing)
{
    TDogForm form(*dmod, "QR100");
    form.CheckBoxEnter();
    EXPECT_TRUE(form.editing());
}

TEST_F(DogFormTest, FindAndRecordNumberVariants)
{
    TDogForm form(*dmod, "");
    scripted.answerText("bel");
    // Order 2 searches by dog name; "bel" finds Bella's QR200.
    form.selectOrder(2);
    form.FindButtonClick();
    EXPECT_EQ(scripted.calls()[0].text, "Enter Dog's Name # to find: ");
    EXPECT_EQ(dmod->Dogs.GetFieldString("reg"), "QR200");
    form.selectOrder(3);
    scripted.answerText("55555");
    form.FindButtonClick();
    EXPECT_EQ(scripted.lastText(), "Could not find Owner's ID 55555");
    EXPECT_EQ(dmod->Dogs.GetFieldString("reg"), "QR200");
    // Order 3 checks the fifth pop-up item, so pop-up positions and order numbers are not the
    // same.
    EXPECT_TRUE(form.popupMenu()->actions().at(4)->isChecked()) << "the pop-up item follows";
    form.selectOrder(4);
    scripted.answerText("x1");
    form.FindButtonClick();
    // In order 4 the text must be a whole number; the message repeats the text upper-cased.
    EXPECT_EQ(scripted.lastText(), "'X1' is not a valid integer value\n\n     Try again.");
    scripted.answerText("7");
    form.FindButtonClick();
    // 7 is beyond the two dog records, so the count is reported.
    EXPECT_EQ(scripted.lastText(), "Database only has 2 Records");
}

TEST_F(DogFormTest, RemoveAllZapsTheDogMasterOnYesOnly)
{
    TDogForm form(*dmod, "");
    scripted.answerButton('N');
    form.RemoveAllClick();
    // 'N' keeps both dogs; 'Y' then empties the dogs while the three owners stay.
    EXPECT_EQ(dmod->Dogs.RecordCount(), 2u);
    scripted.answerButton('Y');
    form.RemoveAllClick();
    EXPECT_EQ(scripted.lastText(), "Are you sure you want to permanently remove all Dogs?");
    EXPECT_EQ(dmod->Dogs.RecordCount(), 0u);
    EXPECT_EQ(dmod->Owners.RecordCount(), 3u);
}

}  // namespace
}  // namespace vardel
