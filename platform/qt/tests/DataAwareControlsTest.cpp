/*
 * Drives the data-aware Qt controls through keystrokes and table calls against the fixture's table
 * and data source. SetUp binds each control by field name. Typing moves the table into Edit and
 * writes the field buffer, and Post stores it; Cancel, moves, Close and detach/attach push values
 * back into the controls. In the first record shown, name is Able, paid is false, born is blank
 * and amount is 25; the next record holds Baker, true, 12/01/2010 and 3.
 */
#include "DbCheckBox.h"
#include "DbComboBox.h"
#include "DbDateEdit.h"
#include "DbLabel.h"
#include "DbLineEdit.h"
#include "TableFixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace vardel {
namespace {

class DataAwareControls : public testing::TableFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it provides the table and source that the binds
        // below use.
        TableFixture::SetUp();
        name.bind(&source, "name");
        phone.bind(&source, "phone");
        // The mask test shows that the stored text keeps the dashes, and that an unfilled digit is
        // left as the space given after the last semicolon.
        phone.setEditMask("999-999-9999;1; ");
        paid.bind(&source, "paid");
        born.bind(&source, "born");
        amount.bind(&source, "amount");
    }

    DbLineEdit name;
    DbLineEdit phone;
    DbCheckBox paid;
    DbDateEdit born;
    DbLabel amount;
};

TEST_F(DataAwareControls, ShowTheCurrentRecordAndFollowMoves)
{
    EXPECT_EQ(name.text(), "Able");
    EXPECT_FALSE(paid.isChecked());
    EXPECT_TRUE(born.blank());
    EXPECT_EQ(amount.text(), "25");
    table.Next();
    EXPECT_EQ(name.text(), "Baker");
    EXPECT_TRUE(paid.isChecked());
    EXPECT_EQ(born.text(), "12/01/2010");
    EXPECT_EQ(amount.text(), "3");
}

TEST_F(DataAwareControls, TypingEditsTheBufferAndPostWritesIt)
{
    QSignalSpy stateChanges(&source, &DataSource::stateChanged);
    // Position 4 is the end of "Able", so the typed y is appended and gives "Abley".
    name.setCursorPosition(4);
    QTest::keyClicks(&name, "y");
    EXPECT_EQ(table.State(), DataSetState::Edit);
    // The switch into Edit raises exactly one state change.
    EXPECT_EQ(stateChanges.count(), 1);
    EXPECT_EQ(table.GetFieldString("name"), "Abley");
    EXPECT_EQ(name.text(), "Abley");
    // Record 2 is the first one shown; its stored name stays Able until Post.
    EXPECT_EQ(storedName(2), "Able");
    table.Post();
    EXPECT_EQ(storedName(2), "Abley");
}

TEST_F(DataAwareControls, CancelShowsTheStoredValuesAgain)
{
    name.selectAll();
    QTest::keyClicks(&name, "Zed");
    paid.click();
    born.selectAll();
    // The digits fill the date mask in month, day, year order, giving 4 July 2011.
    QTest::keyClicks(&born, "07042011");
    EXPECT_EQ(table.GetFieldString("name"), "Zed");
    EXPECT_TRUE(table.GetFieldBool("paid"));
    EXPECT_EQ(table.GetFieldDate("born"), DbfDate::fromYmd(2011, 7, 4));
    table.Cancel();
    EXPECT_EQ(name.text(), "Able");
    EXPECT_FALSE(paid.isChecked());
    EXPECT_TRUE(born.blank());
    EXPECT_EQ(table.State(), DataSetState::Browse);
}

TEST_F(DataAwareControls, ChangesOfOtherControlsAreShownWhileEditing)
{
    QTest::keyClicks(&name, "x");
    // Although it is bound after the edit began, this control still takes the edited buffer value.
    DbLineEdit second;
    second.bind(&source, "name");
    // Typing into another field makes the bound controls refresh, so the second control matches
    // name's edited text.
    QTest::keyClicks(&phone, "5");
    EXPECT_EQ(second.text(), name.text());
    table.PutFieldText("name", "Direct");
    EXPECT_EQ(name.text(), "Direct");
}

TEST_F(DataAwareControls, EditorTakesAtMostTheFieldWidthAndCanTypeCapitals)
{
    EXPECT_EQ(name.maxLength(), 10);
    name.clear();
    // Twelve letters are typed and ten are kept, because maxLength follows the field width.
    name.setUpperCase(true);
    QTest::keyClicks(&name, "abcdefghijkl");
    EXPECT_EQ(name.text(), "ABCDEFGHIJ");
    EXPECT_EQ(table.GetFieldString("name"), "ABCDEFGHIJ");
}

TEST_F(DataAwareControls, PhoneMaskRefusesLettersAndStoresTheDashes)
{
    QTest::keyClicks(&phone, "55a5x12");
    EXPECT_EQ(table.GetFieldString("phone"), "555-12 -");
    phone.clear();
    QTest::keyClicks(&phone, "5551234567");
    EXPECT_EQ(table.GetFieldString("phone"), "555-123-4567");
    table.Post();
    table.Next();
    table.Prior();
    EXPECT_EQ(phone.displayText(), "555-123-4567");
}

TEST_F(DataAwareControls, DateEditTakesCompleteDatesBlanksAndCalendarPicks)
{
    QTest::keyClicks(&born, "0704");
    EXPECT_EQ(table.State(), DataSetState::Edit);
    // A partial date starts the edit but leaves the field empty until all eight digits are in.
    EXPECT_TRUE(table.GetFieldDate("born").isEmpty());
    QTest::keyClicks(&born, "2011");
    EXPECT_EQ(table.GetFieldDate("born"), DbfDate::fromYmd(2011, 7, 4));
    born.pickDate(QDate(2012, 2, 29));
    EXPECT_EQ(born.text(), "02/29/2012");
    EXPECT_EQ(table.GetFieldDate("born"), DbfDate::fromYmd(2012, 2, 29));
    born.selectAll();
    QTest::keyClick(&born, Qt::Key_Delete);
    EXPECT_TRUE(table.GetFieldDate("born").isEmpty());
}

TEST_F(DataAwareControls, WithoutAutoEditControlsWaitForEditState)
{
    source.setAutoEdit(false);
    EXPECT_TRUE(name.isReadOnly());
    // With AutoEdit off the edit is read-only, so neither the keys nor the click change the table
    // or the box.
    QTest::keyClicks(&name, "x");
    paid.click();
    EXPECT_EQ(table.State(), DataSetState::Browse);
    EXPECT_FALSE(paid.isChecked());
    table.Edit();
    EXPECT_FALSE(name.isReadOnly());
    paid.click();
    EXPECT_TRUE(table.GetFieldBool("paid"));
}

TEST_F(DataAwareControls, ClosedTableShowsEmptyReadOnlyControls)
{
    table.Close();
    EXPECT_EQ(name.text(), "");
    EXPECT_TRUE(name.isReadOnly());
    EXPECT_TRUE(born.isReadOnly());
    EXPECT_FALSE(paid.isChecked());
    EXPECT_EQ(amount.text(), "");
    paid.click();
    EXPECT_FALSE(paid.isChecked());
    // Reopening shows Cobb, so the controls follow whatever record the reopened table is on.
    ASSERT_TRUE(table.Open());
    EXPECT_EQ(name.text(), "Cobb");
}

TEST_F(DataAwareControls, DetachedSourceLeavesControlsUntilAttached)
{
    source.detach();
    table.Next();
    // While detached, the control keeps the old record's name; attach brings it up to the current
    // record.
    EXPECT_EQ(name.text(), "Able");
    source.attach();
    EXPECT_EQ(name.text(), "Baker");
}

TEST_F(DataAwareControls, PickListWritesTheItemTextOrItsInteger)
{
    DbComboBox breeds;
    breeds.addPick("Beagle", 1);
    breeds.addPick("Boxer", 2);
    breeds.bind(&source, "breed");
    EXPECT_EQ(breeds.currentIndex(), -1);
    breeds.setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it as a user's pick would.
    emit breeds.activated(1);
    EXPECT_EQ(table.GetFieldString("breed"), "Boxer");
    breeds.setEditable(true);
    breeds.lineEdit()->selectAll();
    QTest::keyClicks(breeds.lineEdit(), "Briard");
    EXPECT_EQ(table.GetFieldString("breed"), "Briard");

    DbComboBox amounts;
    // In Integer mode a pick writes its number, and binding selects the pick whose number matches
    // the field, here 25.
    amounts.setWrites(DbComboBox::Writes::Integer);
    amounts.addPick("Three", 3);
    amounts.addPick("Twenty-five", 25);
    amounts.bind(&source, "amount");
    EXPECT_EQ(amounts.pickedText(), "Twenty-five");
    amounts.setCurrentIndex(0);
    emit amounts.activated(0);
    EXPECT_EQ(table.GetFieldInteger("amount"), 3);
    // Cancel takes both boxes back to the stored values: no pick for breed, and 25 for amount.
    table.Cancel();
    EXPECT_EQ(breeds.currentIndex(), -1);
    EXPECT_EQ(amounts.pickedValue(), 25);
}

}  // namespace
}  // namespace vardel
