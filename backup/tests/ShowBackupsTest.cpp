/*
 * Exercises taking, listing, pruning and restoring backups on a temporary program folder that
 * holds show 38's entry table, its catdata folder and an owners table. Each test takes backups
 * with fixed taken times, then changes or damages files and checks what listBackups reports and
 * what the files hold. A FailingDrive is installed through FileSystem::install only around the
 * call under test, to reach the paths where a full disk stops the work.
 */
#include "ShowBackups.h"

#include "FailingDrive.h"
#include "TemporaryFolderTest.h"

#include <fstream>

namespace vardel {
namespace {

namespace fs = std::filesystem;

// A program folder with show 38's entry table and folder and an owners table.
class ShowBackupsTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        write(showFile, "entries v1");
        write(showFolder / "results.dbf", "results v1");
        write(owners, "owners v1");
    }
    // Creates the parent folders first; binary mode keeps the bytes exactly as given, so the
    // fileText comparisons are exact.
    void write(const fs::path& relative, const std::string& text)
    {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    BackupOutcome backUp(const std::string& taken, int show = 38,
                         const std::string& reason = "Pack")
    {
        // The show folder is passed as an absolute path under root, while the two files are
        // relative. The folder is copied with its contents, which is why three files are listed
        // later.
        return takeBackup(root, {show, reason, {showFile, root / showFolder, owners}}, taken);
    }

    const fs::path showFile = "shows/QRB-00038-03-07-2026.dbf";
    const fs::path showFolder = "catdata/cat00038";
    const fs::path owners = "userdata/owners4.dbf";
};

TEST_F(ShowBackupsTest, BackupAndRestoreRoundTrip)
{
    ASSERT_TRUE(backUp("2026-12-13 09:30:00").ok);
    write(showFile, "entries v2, packed");
    write(showFolder / "results.dbf", "results v2");
    // extra.dbf did not exist when the backup was taken, so the restore must remove it: the show
    // folder loses files the backup does not hold.
    write(showFolder / "extra.dbf", "made after the backup");

    std::vector<BackupListing> listed = listBackups(root);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].restorable) << listed[0].problem;
    EXPECT_EQ(listed[0].showNumber, 38);
    EXPECT_EQ(listed[0].reason, "Pack");
    EXPECT_EQ(listed[0].taken, "2026-12-13 09:30:00");
    // The three files are the entry table, results.dbf from the show folder and the owners table.
    EXPECT_EQ(listed[0].files.size(), 3u);

    RestoreOutcome restored = restoreBackup(root, listed[0], "2026-12-13 10:00:00");
    ASSERT_TRUE(restored.ok) << restored.message;
    EXPECT_EQ(fileText(root / showFile), "entries v1");
    EXPECT_EQ(fileText(root / showFolder / "results.dbf"), "results v1");
    EXPECT_FALSE(fs::exists(root / showFolder / "extra.dbf"));
    // What was there before the restore is a backup of its own.
    listed = listBackups(root);
    ASSERT_EQ(listed.size(), 2u);
    // The list is newest first, so the safety backup taken at 10:00 heads it, and its reason names
    // the taken time of the backup that was restored.
    EXPECT_EQ(listed[0].folder, restored.safetyBackup);
    EXPECT_EQ(listed[0].reason, "Before restoring the backup of 2026-12-13 09:30:00");
    EXPECT_EQ(fileText(restored.safetyBackup / showFile), "entries v2, packed");
    EXPECT_EQ(fileText(restored.safetyBackup / showFolder / "extra.dbf"), "made after the backup");
}

TEST_F(ShowBackupsTest, DamagedAndIncompleteBackupsAreListedButNotRestored)
{
    ASSERT_TRUE(backUp("2026-12-13 09:30:00").ok);
    ASSERT_TRUE(backUp("2026-12-13 09:40:00").ok);
    ASSERT_TRUE(backUp("2026-12-13 09:50:00").ok);
    // Each of the three backups is broken in a different way: 09:30 loses a copied file, and 09:40
    // gets a manifest naming a path outside the program folder. A bare .partial folder stands for
    // a backup begun at 10:00 and never finished.
    fs::remove(root / "backups/2026-12-13_09-30-00" / showFile);
    std::ofstream(root / "backups/2026-12-13_09-40-00/backup.txt", std::ios::binary)
        << "Show=00038\r\nFile=../../etc/passwd|10\r\n";
    fs::create_directories(root / "backups/.2026-12-13_10-00-00.partial");

    std::vector<BackupListing> listed = listBackups(root);
    // All four are listed, newest first: the 10:00 partial, the intact 09:50, then 09:40 and 09:30
    // with their problems.
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].problem, "incomplete");
    EXPECT_TRUE(listed[1].restorable);
    EXPECT_EQ(listed[2].problem, "damaged: a file name outside the program folder");
    EXPECT_EQ(listed[3].problem, "damaged: shows/QRB-00038-03-07-2026.dbf is missing or changed");
    write(showFile, "entries v2");
    // Restoring a damaged backup fails and leaves the current file as it is.
    EXPECT_FALSE(restoreBackup(root, listed[3], "2026-12-13 11:00:00").ok);
    EXPECT_EQ(fileText(root / showFile), "entries v2");
}

TEST_F(ShowBackupsTest, ABackupTakenWithoutAShowOpenIsCompleteAndRestores)
{
    // Remove All in the owners window with no show open backs up the owners table alone.
    ASSERT_TRUE(takeBackup(root, {0, "Remove all of Owners", {owners}}, "2026-12-13 09:30:00").ok);
    write(owners, "owners v2");
    const std::vector<BackupListing> listed = listBackups(root);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].restorable) << listed[0].problem;
    // Show number 0 survives the round trip through the manifest. Restoring puts back only the
    // owners table, and the show folder keeps its own file.
    EXPECT_EQ(listed[0].showNumber, 0);
    ASSERT_TRUE(restoreBackup(root, listed[0], "2026-12-13 10:00:00").ok);
    EXPECT_EQ(fileText(root / owners), "owners v1");
    EXPECT_EQ(fileText(root / showFolder / "results.dbf"), "results v1");
}

TEST_F(ShowBackupsTest, AFullDiskStopsTheBackupAndLeavesNoHalfBackup)
{
    // With the backups folder failing, takeBackup must report the failure. The empty listing shows
    // that not even an incomplete folder is left behind.
    testing::FailingDrive full(root / "backups", 12);
    FileSystem::install(&full);
    BackupOutcome outcome = backUp("2026-12-13 09:30:00");
    FileSystem::install(nullptr);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("could not be made"), std::string::npos) << outcome.message;
    EXPECT_NE(outcome.message.find("Nothing was changed."), std::string::npos);
    EXPECT_TRUE(listBackups(root).empty());
}

TEST_F(ShowBackupsTest, ARestoreThatFailsHalfWayPutsTheFilesBack)
{
    ASSERT_TRUE(backUp("2026-12-13 09:30:00").ok);
    write(showFile, "entries v2");
    write(showFolder / "results.dbf", "results v2");
    const BackupListing backup = listBackups(root)[0];
    // The safety backup fits; the restore puts the show back, then fails on the owners.
    testing::FailingDrive full(root / "userdata", 0);
    FileSystem::install(&full);
    RestoreOutcome outcome = restoreBackup(root, backup, "2026-12-13 10:00:00");
    FileSystem::install(nullptr);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("put back as they were"), std::string::npos);
    // After the failure both show files read v2 again, the state just before the restore, and not
    // the backup's v1.
    EXPECT_EQ(fileText(root / showFile), "entries v2");
    EXPECT_EQ(fileText(root / showFolder / "results.dbf"), "results v2");
}

TEST_F(ShowBackupsTest, PruningKeepsTheNewestAndTheOnlyBackupOfAShow)
{
    // Show 12's only backup is the oldest. With keep 2 it survives, while show 38 keeps only its
    // two newest (12-12 and 12-11) and the .partial folder is removed.
    ASSERT_TRUE(backUp("2026-12-01 08:00:00", 12).ok);  // the only backup of show 12
    for (const char* taken : {"2026-12-10 08:00:00", "2026-12-11 08:00:00", "2026-12-12 08:00:00"})
        ASSERT_TRUE(backUp(taken).ok);
    fs::create_directories(root / "backups/.2026-12-12_09-00-00.partial");
    pruneBackups(root, 2);
    std::vector<std::string> left;
    for (const BackupListing& listing : listBackups(root))
        left.push_back(listing.taken);
    EXPECT_EQ(left, (std::vector<std::string>{"2026-12-12 08:00:00", "2026-12-11 08:00:00",
                                              "2026-12-01 08:00:00"}));
    // needsDailyBackup goes by the show and the date part of taken: show 38 has a backup on 12-12
    // but none on 12-13, and show 12's only backup is from 12-01.
    EXPECT_FALSE(needsDailyBackup(root, 38, "2026-12-12"));
    EXPECT_TRUE(needsDailyBackup(root, 38, "2026-12-13"));
    EXPECT_TRUE(needsDailyBackup(root, 12, "2026-12-12"));
}

}  // namespace
}  // namespace vardel
