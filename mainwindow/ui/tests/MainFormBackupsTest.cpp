/*
 * Checks the backups the main window makes. Opening the show makes one with the reason "First
 * opening of the day". Packing makes another before anything changes, and it holds the entry table
 * as it was. A backup that cannot be written stops the pack. The Restore menu opens its window.
 * listBackups returns the newest backup first.
 */
#include "EntryPanelFixture.h"

#include "FailingDrive.h"
#include "ShowBackups.h"

#include <QDialog>

namespace vardel {
namespace {

// The fixture's show, opened in SetUp, with two entries of which the first is marked deleted.
class MainFormBackupsTest : public EntryPanelFixture {
protected:
    // The first of the two entries is deleted, so a pack has exactly one record to remove.
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"dog", "Alpha"}});
        appendRow(dmod->TzDbf1, {{"reg", "R2"}, {"dog", "Bravo"}});
        dmod->TzDbf1.Go(1);
        dmod->TzDbf1.DeleteRec();
    }
    // Reasons come in listBackups order, newest first.
    std::vector<std::string> reasons() const
    {
        std::vector<std::string> found;
        for (const BackupListing& backup : listBackups(root))
            found.push_back(backup.reason);
        return found;
    }
};

TEST_F(MainFormBackupsTest, OpeningAShowAndPackingItBackItUpFirst)
{
    EXPECT_EQ(reasons(), std::vector<std::string>{"First opening of the day"});
    scripted.answerButton('P');
    form->PackbtnClick();
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 1u);
    EXPECT_EQ(reasons(),
              (std::vector<std::string>{"Pack/Remove Deletes", "First opening of the day"}));
    // The backup holds the entry table as it was before the pack.
    TTzDbf copy{"Copy"};
    // Opens the show file as copied into the newest backup, which is the pack's backup.
    copy.SetDbfFileName((listBackups(root)[0].folder / "shows/QRB-00038-03-07-2025.dbf").string());
    ASSERT_TRUE(copy.Open());
    EXPECT_EQ(copy.RecordCount(), 2u);
}

TEST_F(MainFormBackupsTest, ABackupThatFailsStopsThePackBeforeAnythingChanges)
{
    // From here until install(nullptr), file operations go through the failing drive rooted at the
    // backups folder.
    testing::FailingDrive full(root / "backups", 100);
    FileSystem::install(&full);
    scripted.answerButton('P');
    form->PackbtnClick();
    FileSystem::install(nullptr);
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 2u);
    EXPECT_NE(scripted.lastText().find("could not be made"), std::string::npos)
        << scripted.lastText();
    EXPECT_EQ(reasons(), std::vector<std::string>{"First opening of the day"});
}

TEST_F(MainFormBackupsTest, RestoreABackupOpensItsWindow)
{
    std::vector<std::string> opened;
    // The modal runner stands in for running the dialog and only records its title.
    form->setModalRunner(
        [&](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    form->action("RestoreBackup1Click")->trigger();
    EXPECT_EQ(opened, std::vector<std::string>{"Restore a Backup"});
}

}  // namespace
}  // namespace vardel
