/*
 * Tests the dialog that imports tables from an older version's Userdata folder, and the folder
 * picker it opens. Each ImportOldFormTest case gets a fresh data module from the fixture and an
 * old Userdata folder under the fixture root. Old-format tables are written there with writeOld
 * before the form is built with open. Messages the form raises are read back from the fixture's
 * scripted dialogs in call order. The picker is driven through the form's modal runner, so no
 * event loop is needed. FolderBrowseFormTest builds a small tree of fake drive folders and checks
 * navigation and window placement.
 */
#include "AccessibleNames.h"
#include "DataModuleFixture.h"
#include "FieldScan.h"
#include "TFolderBrowseForm1.h"
#include "TImportOldForm1.h"
#include "TableDefinition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace vardel {
namespace {

namespace fs = std::filesystem;

// A shown window lies wholly inside its screen's available area.
::testing::AssertionResult whollyOnScreen(const QWidget& window)
{
    // availableGeometry leaves out reserved screen areas, and the frame geometry includes the
    // title bar, so a window hanging partly off screen fails; the failure message gives its size
    // and position.
    const QRect area = window.screen()->availableGeometry();
    if (area.contains(window.frameGeometry()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " at "
           << window.frameGeometry().x() << "," << window.frameGeometry().y();
}

// Texts of the list's items in row order, so a whole listing can be compared with one expected
// vector.
std::vector<std::string> listed(const QListWidget& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i)
        items.push_back(list.item(i)->text().toStdString());
    return items;
}

class ImportOldFormTest : public testing::DataModuleFixture {
protected:
    // The old folder is created for every test; tests that need it missing remove it themselves.
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        oldFolder = root / "Vardel 4.5" / "Userdata";
        fs::create_directories(oldFolder);
    }
    void TearDown() override
    {
        // The form is destroyed before the fixture's own teardown, because it was built on the
        // fixture's data module.
        form.reset();
        DataModuleFixture::TearDown();
    }

    // Creates an old-format table file `name` in the old folder with the field layout of
    // `component`'s table definition, then appends `rows` in order.
    void writeOld(const std::string& name, const std::string& component,
                  const std::vector<Row>& rows)
    {
        TTzDbf table("Old");
        table.DbfFields = tableDefinition(component).fields;
        table.SetDbfFileName((oldFolder / name).string());
        table.Open();
        for (const Row& row : rows)
            appendRow(table, row);
    }

    void open(const fs::path& folder)
    {
        // Assigning replaces any earlier form; the new one is built before the old one is
        // destroyed.
        form = std::make_unique<TImportOldForm1>(*dmod, nullptr, folder);
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        // Each entry reads "kind: text", e.g. "information: Your Next Show will be Show # 58".
        for (const ScriptedDialogs::Call& call : scripted.calls())
            texts.push_back(call.what + ": " + call.text);
        return texts;
    }

    fs::path oldFolder;
    std::unique_ptr<TImportOldForm1> form;
};

// Two cases share one fixture. The "not found" case deletes the old folder and nothing restores
// it, so it has to run after the "found" case.
TEST_F(ImportOldFormTest, OpensWithTheFolderFoundOrAskingForBrowse)
{
    struct Case {
        std::string name;
        bool exists;
        std::string status;
        std::string shownFolder;
        std::string instruction;
        bool importEnabled;
    };
    const std::string folder = oldFolder.generic_string();
    const std::vector<Case> cases = {
        {"found", true, "Version 4.5 has been found on this machine in this folder.", folder,
         "Check Off the Databases then Click the IMPORT DATA button to convert the data.", true},
        {"not found", false, "Version 4.5 NOT found where expected, namely " + folder,
         "...../Vardel 4.5/Userdata", "Click the Browse button to find the correct folder.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.exists)
            fs::remove_all(oldFolder);
        open(oldFolder);
        form->show();
        EXPECT_EQ(form->windowTitle().toStdString(), "Import Databases From Version 3x");
        EXPECT_EQ(form->statusLine()->text().toStdString(), c.status);
        // The status line is styled red exactly when the folder is missing: "contains red" must
        // differ from `exists`.
        EXPECT_NE(form->statusLine()->styleSheet().contains(QStringLiteral("red")), c.exists);
        EXPECT_EQ(form->folderEdit()->text().toStdString(), c.shownFolder);
        EXPECT_EQ(form->instructionLine()->text().toStdString(), c.instruction);
        EXPECT_EQ(form->importButton()->isEnabled(), c.importEnabled);
        EXPECT_EQ(form->cancelButton()->text().toStdString(), "Cancel");
        // Focus goes to the button the instruction line names: Import when the folder exists,
        // Browse when it does not.
        EXPECT_EQ(form->focusWidget(), c.exists ? form->importButton() : form->browseButton());
        // Every old table's box carries its caption. Its count label stays hidden until an import
        // runs.
        for (const OldTableInfo& info : oldTables()) {
            EXPECT_EQ(form->checkBox(info.table)->text().toStdString(), info.caption);
            EXPECT_FALSE(form->counter(info.table)->isVisible());
        }
        EXPECT_TRUE(whollyOnScreen(*form));
        // An empty joined string means unnamedControls reported no control.
        EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    }
}

TEST_F(ImportOldFormTest, DogMasterAndOwnersAreCheckedTogether)
{
    open(oldFolder);
    // Clicking either box checks both; clicking it again clears both. Judges is never pulled
    // along.
    for (OldTable clicked : {OldTable::DogMaster, OldTable::Owners}) {
        SCOPED_TRACE(oldTableInfo(clicked).caption);
        form->checkBox(clicked)->click();
        EXPECT_TRUE(form->checkBox(OldTable::DogMaster)->isChecked());
        EXPECT_TRUE(form->checkBox(OldTable::Owners)->isChecked());
        EXPECT_FALSE(form->checkBox(OldTable::Judges)->isChecked());
        form->checkBox(clicked)->click();
        EXPECT_FALSE(form->checkBox(OldTable::DogMaster)->isChecked());
        EXPECT_FALSE(form->checkBox(OldTable::Owners)->isChecked());
    }
}

// The form starts on a folder that does not exist. The cancel case runs first, so the okay case is
// the one that leaves the accepted folder behind for the checks after the loop.
TEST_F(ImportOldFormTest, BrowseTakesTheChosenFolderOnlyWhenOkayIsPressed)
{
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere / "Userdata");
    open(root / "missing");
    struct Case {
        std::string name;
        bool okay;
        fs::path expected;
        bool importEnabled;
    };
    const std::vector<Case> cases = {
        {"cancel keeps the folder", false, root / "missing", false},
        {"okay takes the folder", true, elsewhere / "Userdata", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string captionLine;
        // Stands in for the modal loop. It moves the picker to `elsewhere`, double-clicks into
        // Userdata, then presses Okay or rejects.
        form->setModalRunner([&](QDialog& window) {
            auto& picker = dynamic_cast<TFolderBrowseForm1&>(window);
            EXPECT_EQ(picker.windowTitle().toStdString(), "Browse for Folder");
            captionLine =
                picker.findChild<QLabel*>(QStringLiteral("CaptionLine"))->text().toStdString();
            picker.setFolder(elsewhere);
            const QList<QListWidgetItem*> found =
                picker.folderList()->findItems(QStringLiteral("Userdata"), Qt::MatchExactly);
            // A fatal assertion here returns only from the lambda; BrowseClick still returns and
            // the checks below it still run.
            ASSERT_EQ(found.size(), 1);
            picker.FolderListDblClick(found.front());
            if (c.okay)
                picker.OkayClick();
            else
                picker.reject();
        });
        form->BrowseClick();
        EXPECT_EQ(captionLine, "Version 4.5 of Vardel");
        EXPECT_EQ(form->oldFolder(), c.expected);
        EXPECT_EQ(form->importButton()->isEnabled(), c.importEnabled);
    }
    // After the okay case, the text box and status line show the accepted folder.
    EXPECT_EQ(form->folderEdit()->text().toStdString(), (elsewhere / "Userdata").generic_string());
    EXPECT_EQ(form->statusLine()->text().toStdString(),
              "Version 4.5 has been found on this machine in this folder.");
    // Typing into the text box does not change the folder the import reads.
    form->folderEdit()->setText(QStringLiteral("/nowhere"));
    EXPECT_EQ(form->oldFolder(), elsewhere / "Userdata");
}

TEST_F(ImportOldFormTest, ImportShowsEachTablesCountAndItsMessagesInOrder)
{
    // The current owners table already uses id 00001. The old owners file also uses 00001 for a
    // different person, so importing must give the imported owner a new id.
    appendRow(dmod->Owners, {{"owner_id", "00001"}, {"first", "Ann"}, {"last", "Smith"}});
    writeOld("owners4.dbf", "Owners",
             {{{"owner_id", "00001"}, {"first", "Bob"}, {"last", "Jones"}}});
    writeOld("dogmaster45.dbf", "Dogs",
             {{{"reg", "A1"}, {"owner_id", "00001"}}, {{"reg", "B2"}, {"owner_id", "00001"}}});
    writeOld("judges4.dbf", "Judges", {{{"first", "Jo"}, {"last", "Judge"}}});
    writeOld("shwdates45.dbf", "ShowDates", {{{"show_num", "57"}}});
    open(oldFolder);
    // Clicking Owners also checks DogMaster, as the previous test shows. That is why the two old
    // dog records are imported without DogMaster being clicked.
    form->checkBox(OldTable::Owners)->click();
    form->checkBox(OldTable::Judges)->click();
    // HitInfo is checked but no hitinfo file is written, which produces the missing-file message.
    form->checkBox(OldTable::HitInfo)->click();
    form->show();

    form->ImportDataClick();

    const std::vector<std::string> shown = messages();
    // Expected order: dogs done, missing HitInfo file, next show number, then the summary. Old
    // show number 57 gives next show 58.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "information: Dogs done starting Owners");
    EXPECT_EQ(shown[1], "information: " + OldDataImport::missingMessage("hitinfo4.dbf"));
    EXPECT_EQ(shown[2], "information: Your Next Show will be Show # 58");
    // 4 = 2 dogs + 1 owner + 1 judge.
    EXPECT_NE(shown[3].find("Import finished: 4 records added."), std::string::npos);
    EXPECT_NE(shown[3].find("1 owners were given a new Owner ID"), std::string::npos);
    EXPECT_NE(shown[3].find((root / "userdata" / "importbackup").generic_string()),
              std::string::npos)
        << shown[3];
    for (const auto& [table, text] :
         std::vector<std::pair<OldTable, std::string>>{{OldTable::DogMaster, "Recs Added = 2"},
                                                       {OldTable::Owners, "Recs Added = 1"},
                                                       {OldTable::Judges, "Recs Added = 1"}}) {
        EXPECT_TRUE(form->counter(table)->isVisible());
        EXPECT_EQ(form->counter(table)->text().toStdString(), text);
    }
    // HitInfo's count stays hidden because its file was missing. Mailing's count stays hidden
    // because its box was never checked.
    EXPECT_FALSE(form->counter(OldTable::HitInfo)->isVisible());
    EXPECT_FALSE(form->counter(OldTable::Mailing)->isVisible());
    // Dogs record 1 carries 00002, the new id of the renumbered owner, not the old 00001.
    FieldScan dogOwners(dmod->Dogs, "owner_id");
    EXPECT_EQ(dogOwners.text(1), "00002");
    // Once the import ends, Cancel turns into Close and takes the focus.
    EXPECT_EQ(form->cancelButton()->text().toStdString(), "Close");
    EXPECT_EQ(form->focusWidget(), form->cancelButton());
}

class FolderBrowseFormTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // ".hidden" is created so the listing checks can show that dot-prefixed folders are left
        // out.
        for (const char* folder : {"a/one", "a/two/deeper", "a/.hidden", "b/three"})
            fs::create_directories(root / "drives" / folder);
        // Each drive root is passed as a string ending in "/".
        drives = {(root / "drives" / "a").string() + "/", (root / "drives" / "b").string() + "/"};
    }
    std::vector<std::string> drives;
};

TEST_F(FolderBrowseFormTest, DrivesAndDoubleClicksMoveThroughTheFolders)
{
    TFolderBrowseForm1 picker(root, drives);
    picker.show();
    // The list shows "..", then the folders of drive a; ".hidden" is not listed.
    EXPECT_EQ(listed(*picker.folderList()), (std::vector<std::string>{"..", "one", "two"}));

    picker.driveList()->setCurrentIndex(1);
    // The drive-change handler is called directly after the index is set.
    picker.DriveListChange(1);
    EXPECT_EQ(picker.folder(), root / "drives" / "b");
    EXPECT_EQ(listed(*picker.folderList()), (std::vector<std::string>{"..", "three"}));

    picker.setFolder(root / "drives" / "a" / "two");
    // Setting a folder on drive a switches the drive list back to index 0.
    EXPECT_EQ(picker.driveList()->currentIndex(), 0);
    // Item 0 is "..", so item 1 is "deeper"; double-clicking item 0 afterwards goes back up.
    picker.FolderListDblClick(picker.folderList()->item(1));
    EXPECT_EQ(picker.folder(), root / "drives" / "a" / "two" / "deeper");
    picker.FolderListDblClick(picker.folderList()->item(0));
    EXPECT_EQ(picker.folder(), root / "drives" / "a" / "two");

    // A folder that is gone opens its nearest parent.
    picker.setFolder(root / "drives" / "b" / "gone" / "too");
    EXPECT_EQ(picker.folder(), root / "drives" / "b");

    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("HintLabel"))->text().toStdString(),
              "Double Click to Select Folder");
    EXPECT_TRUE(whollyOnScreen(picker));
    EXPECT_EQ(unnamedControls(picker).join(", ").toStdString(), "");
}

// The inner scope destroys the first picker after it has moved by (-40, -30). The second picker
// can only reach that position from whatever the first one stored.
TEST_F(FolderBrowseFormTest, KeepsItsPlaceUnderItsClassName)
{
    QPoint moved;
    {
        TFolderBrowseForm1 picker(root, drives);
        picker.show();
        picker.move(picker.pos() + QPoint(-40, -30));
        moved = picker.pos();
        picker.hide();
    }
    TFolderBrowseForm1 again(root, drives);
    again.show();
    EXPECT_EQ(again.pos(), moved);
}

}  // namespace
}  // namespace vardel
