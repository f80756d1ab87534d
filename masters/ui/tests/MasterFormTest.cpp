/*
 * Checks the behaviour shared by master forms through the owner form: which buttons work while
 * browsing or editing, the status panels, delete and undelete, find in each order, find by record
 * number, pack, and remove-all. The scripted dialogs supply the user's answers, and the recorded
 * calls are checked for their captions, texts, kinds and button lists. Results are read straight
 * from the owner and dog tables.
 */
#include "DbLineEdit.h"
#include "DeletedDisplay.h"
#include "MasterFormFixture.h"
#include "TOwnerForm.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace vardel {
namespace {

using testing::MasterFormFixture;

class MasterFormTest : public MasterFormFixture {
protected:
    bool enabled(TOwnerForm& form, MasterButtonId id) { return form.button(id)->isEnabled(); }
    // Browsing means Save and Cancel are disabled while Add, Edit, Delete and Find are enabled;
    // editing is the exact reverse.
    void expectBrowsing(TOwnerForm& form, bool browsing)
    {
        EXPECT_EQ(enabled(form, MasterButtonId::Save), !browsing);
        EXPECT_EQ(enabled(form, MasterButtonId::Cancel), !browsing);
        for (MasterButtonId id : {MasterButtonId::Add, MasterButtonId::Edit, MasterButtonId::Delete,
                                  MasterButtonId::Find})
            EXPECT_EQ(enabled(form, id), browsing);
    }
};

TEST_F(MasterFormTest, SaveAndCancelOnlyWhileEditing)
{
    TOwnerForm form(*dmod);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Owner's Data Base"));
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index = Last Name"));
    EXPECT_TRUE(form.orderAction(0)->isChecked());
    EXPECT_EQ(form.orderAction(1)->text(), QStringLiteral("Zip Code"));
    EXPECT_EQ(form.orderAction(1)->statusTip(), QStringLiteral("Sort by Zip Code, Last Name"));
    EXPECT_TRUE(form.orderAction(2)->statusTip().isEmpty());
    expectBrowsing(form, true);
    form.EditButtonClick();
    expectBrowsing(form, false);
    form.CancelButtonClick();
    expectBrowsing(form, true);
    form.AddButtonClick();
    expectBrowsing(form, false);
    // Saving a new record with no fields typed still appends it, so the three fixture owners
    // become four.
    form.SaveButtonClick();
    expectBrowsing(form, true);
    EXPECT_EQ(dmod->Owners.RecordCount(), 4u);
}

TEST_F(MasterFormTest, StatusShowsPositionAndCount)
{
    TOwnerForm form(*dmod);
    // Order 4 is input order, so Go(2) is the second record appended, Adams.
    form.selectOrder(4);
    dmod->Owners.Go(2);
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #     2 /     3"));
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index = Input Order"));
    EXPECT_TRUE(form.orderAction(4)->isChecked());
    EXPECT_FALSE(form.orderAction(0)->isChecked());
}

TEST_F(MasterFormTest, DeletedRecordShownPinkWithUnDelete)
{
    TOwnerForm form(*dmod);
    QPushButton* del = form.button(MasterButtonId::Delete);
    // The normal colour is taken before deleting so the test can check it is restored after
    // undelete.
    const QColor normal = form.editors().first->palette().color(QPalette::Base);
    form.DeleteButtonClick();
    EXPECT_TRUE(dmod->Owners.Deleted());
    EXPECT_EQ(form.deletedLabel()->text(), QStringLiteral("DELETED"));
    // The owner form's button reads "UnDelete" when deleted and "Delete " with a trailing space
    // when not.
    EXPECT_EQ(del->text(), QStringLiteral("UnDelete"));
    for (QWidget* editor : form.editors().textEditors())
        EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(255, 182, 193))
            << editor->objectName().toStdString();
    form.DeleteButtonClick();
    EXPECT_FALSE(dmod->Owners.Deleted());
    EXPECT_NE(form.deletedLabel()->text(), QStringLiteral("DELETED"));
    EXPECT_EQ(del->text(), QStringLiteral("Delete "));
    EXPECT_EQ(form.editors().first->palette().color(QPalette::Base), normal);
}

TEST_F(MasterFormTest, FindInEachOrderReportsWhatWasNotFound)
{
    struct Case {
        int order;
        const char* found;
        uint32_t foundRec;
        const char* what;
    };
    // Each case picks an order and a value that finds one owner: "jon" finds Jones, record 3;
    // "100" the zip 10001 of Adams, record 2; "ma@" Adams's e-mail; "00041" Smith, record 1.
    const Case cases[] = {
        {0, "jon", 3, "Last Name"},
        {1, "100", 2, "Zip Code"},
        {2, "ma@", 2, "Email Address"},
        {3, "00041", 1, "ID # (with leading zeros)"},
    };
    TOwnerForm form(*dmod);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.selectOrder(c.order);
        scripted.clear();
        // The answer carries surrounding spaces and lower case; the find still matches, and the
        // failure text below reports "zzz" as "ZZZ".
        scripted.answerText(std::string("  ") + c.found + " ");
        form.FindButtonClick();
        ASSERT_EQ(scripted.calls().size(), 1u);
        EXPECT_EQ(scripted.calls()[0].caption, "Find Record");
        EXPECT_EQ(scripted.calls()[0].text, std::string("Enter ") + c.what + " to find: ");
        EXPECT_EQ(dmod->Owners.RecNo(), c.foundRec);

        scripted.clear();
        scripted.answerText("zzz");
        form.FindButtonClick();
        ASSERT_EQ(scripted.calls().size(), 2u);
        EXPECT_EQ(scripted.calls()[1].kind, 'I');
        EXPECT_EQ(scripted.calls()[1].text, std::string("Could not find ") + c.what + " ZZZ");
        // A failed search leaves the table on the record found before rather than past the end.
        EXPECT_EQ(dmod->Owners.RecNo(), c.foundRec) << "the previous record stays current";
        EXPECT_FALSE(dmod->Owners.Eof());
    }
}

TEST_F(MasterFormTest, RecordNumberSearch)
{
    TOwnerForm form(*dmod);
    form.selectOrder(4);
    dmod->Owners.Go(1);
    // A non-number is reported in upper case and the current record stays 1.
    scripted.answerText("abc");
    form.FindButtonClick();
    ASSERT_EQ(scripted.calls().size(), 2u);
    EXPECT_EQ(scripted.calls()[0].text, "Enter Record # to find: ");
    EXPECT_EQ(scripted.calls()[1].what, "information");
    EXPECT_EQ(scripted.calls()[1].text, "'ABC' is not a valid integer value\n\n     Try again.");
    EXPECT_EQ(dmod->Owners.RecNo(), 1u);

    scripted.clear();
    scripted.answerText("0");
    form.FindButtonClick();
    // An answer of 0 raises no second dialog and does not move.
    EXPECT_EQ(scripted.calls().size(), 1u) << "0 does nothing";
    EXPECT_EQ(dmod->Owners.RecNo(), 1u);

    scripted.clear();
    // Nine is past the three records, so the form reports the count instead of moving.
    scripted.answerText("9");
    form.FindButtonClick();
    ASSERT_EQ(scripted.calls().size(), 2u);
    EXPECT_EQ(scripted.calls()[1].kind, 'I');
    EXPECT_EQ(scripted.calls()[1].text, "Database only has 3 Records");

    scripted.clear();
    scripted.answerText("3");
    form.FindButtonClick();
    EXPECT_EQ(dmod->Owners.RecNo(), 3u);
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #     3 /     3"));
}

TEST_F(MasterFormTest, PackAsksAndPacksOnlyOnPack)
{
    TOwnerForm form(*dmod);
    // Input order makes record 2, Adams, the one deleted and then packed away.
    form.selectOrder(4);
    dmod->Owners.Go(2);
    form.DeleteButtonClick();
    scripted.answerButton('C');
    form.PackClick();
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].kind, '?');
    EXPECT_EQ(scripted.calls()[0].buttons, "Cancel Pack");
    EXPECT_EQ(scripted.calls()[0].text,
              "Packing the database will permanently remove;all the records marked as "
              "\"Deleted\".;Are you sure that is what you want?");
    EXPECT_EQ(dmod->Owners.RecordCount(), 3u);

    scripted.answerButton('P');
    form.PackClick();
    EXPECT_EQ(dmod->Owners.RecordCount(), 2u);
    // After packing, the table is on its first record, shown as 1 of the remaining 2.
    EXPECT_EQ(dmod->Owners.RecNo(), 1u) << "the first record afterwards";
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #     1 /     2"));
}

TEST_F(MasterFormTest, PackThatCannotWriteReportsAndKeepsEveryRecord)
{
    TOwnerForm form(*dmod);
    dmod->Owners.Go(2);
    form.DeleteButtonClick();
    // A folder where the packed copy would be written makes the pack fail.
    std::filesystem::path blocker = dmod->Owners.DbfFileName() + ".pak";
    std::filesystem::create_directory(blocker);
    scripted.answerButton('P');
    form.PackClick();
    ASSERT_EQ(scripted.calls().size(), 2u);
    // rfind from position 0 equal to 0 checks that the message begins with "Error # ".
    EXPECT_EQ(scripted.calls()[1].text.rfind("Error # ", 0), 0u) << scripted.calls()[1].text;
    EXPECT_EQ(dmod->Owners.RecordCount(), 3u);
    dmod->Owners.Go(2);
    EXPECT_TRUE(dmod->Owners.Deleted());
    EXPECT_EQ(dmod->Owners.GetFieldString("last"), "Adams");
    // The folder is removed so it does not remain beside the table after the test.
    std::filesystem::remove(blocker);
}

TEST_F(MasterFormTest, RemoveAllAsksFirst)
{
    struct Case {
        const char* name;
        std::vector<char> answers;
        uint32_t owners;
        uint32_t dogs;
        std::size_t questions;
    };
    // No stops after one question; Yes asks a second question about the dogs, and only a second
    // Yes also empties the dog table.
    const Case cases[] = {
        {"No", {'N'}, 3, 2, 1},
        {"YesOwnersOnly", {'Y', 'N'}, 0, 2, 2},
        {"YesAndDogs", {'Y', 'Y'}, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the fixture so it starts with three owners and two dogs, since
        // earlier cases may have emptied them.
        TearDown();
        scripted.clear();
        SetUp();
        TOwnerForm form(*dmod);
        for (char answer : c.answers)
            scripted.answerButton(answer);
        form.RemoveAllClick();
        ASSERT_EQ(scripted.calls().size(), c.questions);
        EXPECT_EQ(scripted.calls()[0].text,
                  "Are you sure you want to permanently remove all Owners?");
        EXPECT_EQ(scripted.calls()[0].buttons, "No Yes");
        if (c.questions > 1) {
            EXPECT_EQ(scripted.calls()[1].text,
                      "The Dog Master should also have all records removed.;Would you like to "
                      "do this now?");
        }
        EXPECT_EQ(dmod->Owners.RecordCount(), c.owners);
        EXPECT_EQ(dmod->Dogs.RecordCount(), c.dogs);
    }
}

TEST_F(MasterFormTest, PageDownSavesAndEscCancelsWithThePreference)
{
    TOwnerForm form(*dmod);
    QWidget* first = form.editors().first;
    // With the preference off, Page Down does nothing while browsing and does not end an edit.
    press(first, Qt::Key_PageDown);  // preference off: nothing happens
    form.EditButtonClick();
    press(first, Qt::Key_PageDown);
    EXPECT_TRUE(form.editing());

    // The preference is changed after the form is built and takes effect on the next key press.
    dmod->preferences.pgdnAsSave = true;
    press(first, Qt::Key_PageDown);
    EXPECT_FALSE(form.editing());
    form.EditButtonClick();
    // Escape ends the edit started just before it.
    press(first, Qt::Key_Escape);
    EXPECT_FALSE(form.editing());
}

}  // namespace
}  // namespace vardel
