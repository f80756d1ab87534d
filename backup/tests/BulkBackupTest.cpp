/*
 * Checks the backups the data module takes before bulk changes. The fixture opens show 38 with one
 * entry row and its results table, so each test backs up a live show. The tests check which files
 * a backup holds, that an unflushed row reaches the copy, that the daily backup is taken once a
 * day, that a failing drive leaves only a message, and that the number of backups kept follows the
 * program settings.
 */
#include "BulkBackup.h"

#include "DataModuleFixture.h"
#include "FailingDrive.h"
#include "ProgramSettings.h"

namespace vardel {
namespace {

namespace fs = std::filesystem;

class BulkBackupTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"dog", "Ace"}});
        dmod->openResults(38);
    }
};

TEST_F(BulkBackupTest, TheOpenShowAndTheNamedTablesAreBackedUpWithEveryRecord)
{
    // Finding two records in the copied table below shows that the backup brings this unflushed
    // row into the copy.
    appendRow(dmod->TzDbf1, {{"reg", "R2"}, {"dog", "Bo"}});  // not flushed by the test
    BackupOutcome outcome = backUpBeforeChange(*dmod, "Pack/Remove Deletes", {&dmod->Owners});
    ASSERT_TRUE(outcome.ok) << outcome.message;
    std::vector<BackupListing> listed = listBackups(root);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].showNumber, 38);
    EXPECT_EQ(listed[0].reason, "Pack/Remove Deletes");
    std::vector<std::string> files;
    for (const fs::path& file : listed[0].files)
        files.push_back(file.generic_string());
    // Listed paths are relative to the program folder, and generic_string writes them with forward
    // slashes so they compare with these literals.
    EXPECT_NE(std::find(files.begin(), files.end(), "shows/QRB-00038-03-07-2025.dbf"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), "catdata/cat00038/results.dbf"), files.end());
    EXPECT_NE(
        std::find(files.begin(), files.end(),
                  fs::path(dmod->Owners.DbfFileName()).lexically_relative(root).generic_string()),
        files.end());

    TTzDbf copy{"Copy"};
    copy.SetDbfFileName((listed[0].folder / "shows/QRB-00038-03-07-2025.dbf").string());
    copy.Open();
    EXPECT_EQ(copy.RecordCount(), 2u);
}

TEST_F(BulkBackupTest, ADailyBackupIsTakenOncePerDayAndAFullDiskIsSaid)
{
    BackupOutcome first = dailyBackup(*dmod);
    ASSERT_TRUE(first.ok) << first.message;
    EXPECT_FALSE(first.folder.empty());
    // The second call on the same day takes nothing: it succeeds with an empty folder, and the
    // count stays at one.
    BackupOutcome second = dailyBackup(*dmod);
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(second.folder.empty());
    EXPECT_EQ(listBackups(root).size(), 1u);

    // With the backups folder on a FailingDrive the backup cannot be made, so the outcome must say
    // nothing was changed and no further backup may be listed.
    testing::FailingDrive full(root / "backups", 100);
    FileSystem::install(&full);
    BackupOutcome failed = backUpBeforeChange(*dmod, "Re-Calc Sort Keys");
    FileSystem::install(nullptr);
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.message.find("Nothing was changed."), std::string::npos);
    EXPECT_EQ(listBackups(root).size(), 1u);
}

TEST_F(BulkBackupTest, OnlyTheBackupsTheSettingsAskForAreKept)
{
    ProgramSettings(root).setBackupsKept(2);
    for (int n = 0; n < 4; ++n)
        ASSERT_TRUE(backUpBeforeChange(*dmod, "Pack/Remove Deletes").ok);
    EXPECT_EQ(listBackups(root).size(), 2u);
}

}  // namespace
}  // namespace vardel
