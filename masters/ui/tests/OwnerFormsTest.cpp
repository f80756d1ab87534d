/*
 * Exercises the owner list form and the owner edit dialog against the fixture's owner table
 * through their button handlers, typed keys and the scripted prompt recorder. Each test builds a
 * form on the fixture's data module and checks what lands in the owner fields, the current owner
 * id and the dialog result. The save tests also check the bytes of the table file. The dialog
 * tests rely on the fixture holding three owners, as the record counts below assert.
 */
#include "DbLineEdit.h"
#include "EntryLookups.h"
#include "MasterFormFixture.h"
#include "ProgramSettings.h"
#include "TOwnerEditForm.h"
#include "TOwnerForm.h"

#include <QPushButton>

namespace vardel {
namespace {

using testing::MasterFormFixture;

class OwnerFormTest : public MasterFormFixture {};

TEST_F(OwnerFormTest, AddProposesNextIdCountingDeletedRows)
{
    TOwnerForm form(*dmod);
    form.AddButtonClick();
    // The list form proposes a five-digit id and stamps lastdate with the fixture's date when a
    // row is added.
    EXPECT_EQ(dmod->Owners.GetFieldText("owner_id"), "00042");
    EXPECT_EQ(dmod->Owners.GetFieldDate("lastdate"), DbfDate::fromYmd(2025, 3, 7));
    form.CancelButtonClick();

    // A deleted row still counts when the next id is worked out: once 00050 is appended and
    // deleted, the proposal moves from 00042 to 00051.
    uint32_t recNo = appendRow(dmod->Owners, {{"owner_id", "00050"}, {"last", "Gone"}});
    dmod->Owners.Go(recNo);
    dmod->Owners.DeleteRec();
    form.AddButtonClick();
    EXPECT_EQ(dmod->Owners.GetFieldText("owner_id"), "00051");
}

TEST_F(OwnerFormTest, EditorsStopAtTheFieldWidthAndPhoneRefusesLetters)
{
    TOwnerForm form(*dmod);
    form.selectOrder(4);
    dmod->Owners.Go(1);
    form.EditButtonClick();
    DbLineEdit* last = form.editors().last;
    last->selectAll();
    // Twenty-six letters go in but only the first twenty are stored, so the editor stops at the
    // width of the last field.
    type(last, QStringLiteral("Abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(dmod->Owners.GetFieldString("last"), "Abcdefghijklmnopqrst");

    DbLineEdit* phone = form.editors().phone;
    phone->setFocus();
    phone->setCursorPosition(0);
    // Letters typed at the start of the phone editor are refused, and the stored number stays as
    // it was.
    type(phone, QStringLiteral("ab"));
    EXPECT_EQ(dmod->Owners.GetFieldString("phone"), "937-555-0101");
    phone->selectAll();
    // Ten digits typed over the whole text are stored with dashes after the third and sixth digit.
    type(phone, QStringLiteral("5135550123"));
    EXPECT_EQ(dmod->Owners.GetFieldString("phone"), "513-555-0123");
}

TEST_F(OwnerFormTest, StateAndCountryRulesOnLeavingTheEditor)
{
    struct Case {
        const char* state;
        const char* storedState;
        const char* country;
        const char* storedCountry;
    };
    // A two-letter state and a country with a trailing space come back capitalised and trimmed,
    // while a longer state and another country keep their text.
    const Case cases[] = {{"oh", "OH", "usa ", "USA"}, {"Ohio", "Ohio", "Canada", "Canada"}};
    TOwnerForm form(*dmod);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        form.EditButtonClick();
        dmod->Owners.PutFieldText("state", c.state);
        dmod->Owners.PutFieldText("country", c.country);
        // The exit handlers run directly, as they would when focus leaves each editor.
        form.StateExit();
        form.CountryExit();
        EXPECT_EQ(dmod->Owners.GetFieldString("state"), c.storedState);
        EXPECT_EQ(dmod->Owners.GetFieldString("country"), c.storedCountry);
        // The state editor shows the rewritten value as well as the field.
        EXPECT_EQ(form.editors().state->text().toStdString(), c.storedState);
        form.CancelButtonClick();
    }
}

TEST_F(OwnerFormTest, AutomaticCapitalsFollowThePreference)
{
    TOwnerForm form(*dmod);
    form.AddButtonClick();
    DbLineEdit* city = form.editors().city;
    type(city, QStringLiteral("new york"));
    // With the preference off, typed text is stored exactly as typed.
    EXPECT_EQ(dmod->Owners.GetFieldString("city"), "new york");
    // The preference takes effect on the open form without reopening it. Each word is then
    // capitalised, including the one after the hyphen.
    dmod->preferences.autoCaps = true;
    city->selectAll();
    type(city, QStringLiteral("new york-ny"));
    EXPECT_EQ(dmod->Owners.GetFieldString("city"), "New York-Ny");
}

TEST_F(OwnerFormTest, PanelSearchSeeksInTheCurrentOrder)
{
    TOwnerForm form(*dmod);
    // Order 1 searches by zip code, as the prompt text checked below shows.
    form.selectOrder(1);
    // The scripted recorder answers the next text prompt with this value and records the call.
    scripted.answerText("606");
    form.EditPanelClick();
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].what, "messageWithText");
    EXPECT_EQ(scripted.calls()[0].text, "Enter Zip Code to find: ");
    // A seek on the partial code 606 lands on Jones.
    EXPECT_EQ(dmod->Owners.GetFieldString("last"), "Jones");
    scripted.answerText("999");
    form.EditPanelClick();
    EXPECT_EQ(scripted.lastText(), "Could not find Zip Code 999");
    // A failed seek reports the missing code and leaves the current owner where it was.
    EXPECT_EQ(dmod->Owners.GetFieldString("last"), "Jones");
}

class OwnerEditFormTest : public MasterFormFixture {};

TEST_F(OwnerEditFormTest, NewOwnerNameSplitAtTheComma)
{
    struct Case {
        const char* text;
        const char* last;
        const char* first;
        const char* focus;
    };
    // A comma splits the last name from the first, with or without a following space. Without a
    // comma the whole text is the last name, first stays empty and focus goes to the first-name
    // editor instead of the address.
    const Case cases[] = {
        {"Smith, John", "Smith", "John", "AddressEdit"},
        {"Smith,John", "Smith", "John", "AddressEdit"},
        {"Smith", "Smith", "", "FirstEdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TOwnerEditForm form(*dmod);
        form.newOwner = true;
        form.ownerName = c.text;
        form.show();  // activation runs here
        // Activating for a new owner also proposes the next id.
        EXPECT_EQ(dmod->Owners.GetFieldString("owner_id"), "00042");
        EXPECT_EQ(dmod->Owners.GetFieldString("last"), c.last);
        EXPECT_EQ(dmod->Owners.GetFieldString("first"), c.first);
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName(), QString::fromLatin1(c.focus));
        // Cancelling drops the new row, so every case sees the same proposed id.
        form.CancelButtonClick();
    }
}

TEST_F(OwnerEditFormTest, SaveAppendsNewOwnerAndCancelLeavesNoRow)
{
    TOwnerEditForm form(*dmod);
    form.newOwner = true;
    form.ownerName = "Brown, Kim";
    form.FormActivate();
    form.CancelButtonClick();
    EXPECT_EQ(dmod->Owners.RecordCount(), 3u);
    // Cancelling a new owner leaves no row, clears the current owner id and reports false.
    EXPECT_EQ(dmod->currentOwnerId, "");
    EXPECT_FALSE(form.result);

    form.newOwner = true;
    form.FormActivate();
    // The lower-case state is capitalised on save even though the state exit handler never ran.
    dmod->Owners.PutFieldText("state", "ca");
    form.SaveButtonClick();
    EXPECT_EQ(dmod->Owners.RecordCount(), 4u);
    EXPECT_EQ(dmod->currentOwnerId, "00042");
    EXPECT_TRUE(form.result);
    // A save clears newOwner, so reusing the dialog for another new owner needs it set again.
    EXPECT_FALSE(form.newOwner);
    // The new owner is appended as the fourth record, after the three fixture rows.
    dmod->Owners.Go(4);
    EXPECT_EQ(dmod->Owners.GetFieldString("last"), "Brown");
    EXPECT_EQ(dmod->Owners.GetFieldString("state"), "CA");
    EXPECT_TRUE(dmod->Owners.GetFieldDate("lastdate").isEmpty()) << "direct commands: no stamp";
}

TEST_F(OwnerEditFormTest, ExistingOwnerRewrittenInPlace)
{
    dmod->Owners.SetOrderToTag("");
    dmod->Owners.Go(2);
    TOwnerEditForm form(*dmod);
    form.FormActivate();
    dmod->Owners.PutFieldText("city", "Boston");
    form.SaveButtonClick();
    // Record 2 is rewritten in place: the count stays at three and the save makes its id current.
    EXPECT_EQ(dmod->Owners.RecordCount(), 3u);
    dmod->Owners.Go(2);
    EXPECT_EQ(dmod->Owners.GetFieldString("city"), "Boston");
    EXPECT_EQ(dmod->currentOwnerId, "00007");
}

// The dialog writes with direct commands, which leave the header to a flush; without it the
// file on disk would still count the rows it had when last flushed (none, in this fixture).
TEST_F(OwnerEditFormTest, SaveFlushesTheOwnerTable)
{
    const std::filesystem::path file = dmod->Owners.DbfFileName();
    // In a dBASE header the record count starts at byte 4, little-endian, so this byte alone is
    // the count while the table holds fewer than 256 rows.
    constexpr std::size_t kRecordCountByte = 4;
    ASSERT_EQ(fileBytes(file).at(kRecordCountByte), 0) << "the fixture's rows are not flushed";
    // The rewrite of an existing owner runs first and must flush the three fixture rows; the
    // append then must leave four.
    for (const bool newOwner : {false, true}) {
        SCOPED_TRACE(newOwner ? "appended" : "rewritten");
        TOwnerEditForm form(*dmod);
        form.newOwner = newOwner;
        form.ownerName = "Brown, Kim";
        form.FormActivate();
        dmod->Owners.PutFieldText("city", "Boston");
        form.SaveButtonClick();
        EXPECT_EQ(fileBytes(file).at(kRecordCountByte), newOwner ? 4 : 3);
    }
}

TEST_F(OwnerEditFormTest, PreferencesReadWithDefaultOff)
{
    TOwnerEditForm form(*dmod);
    form.FormActivate();
    // With no stored settings, both key options and automatic capitals are off.
    EXPECT_FALSE(form.keys().enterAsTab);
    EXPECT_FALSE(form.keys().pgdnAsSave);
    EXPECT_FALSE(form.autoCaps());
    form.CancelButtonClick();

    // Settings written under the fixture root are picked up by the next activation of the same
    // dialog.
    ProgramSettings settings(root);
    settings.setPgdnAsSave(true);
    settings.setAutoCaps(true);
    form.FormActivate();
    EXPECT_TRUE(form.keys().pgdnAsSave);
    EXPECT_TRUE(form.autoCaps());
    form.editors().city->setFocus();
    // With PageDown set to save, PageDown in the city editor saves the owner and sets the result.
    press(form.editors().city, Qt::Key_PageDown);
    EXPECT_TRUE(form.result) << "PageDown saves";
}

}  // namespace
}  // namespace vardel
