/*
 * End-to-end tests of both exchange windows, using two Tdmod instances on show 38: the fixture's
 * PC and an "other PC" in root/otherpc. The other PC writes disks through TResultsToDiskForm and
 * this PC merges them through TMergeForm1. The scripted dialogs record every message text and
 * supply queued button answers. Checks cover the messages shown in order, the local tables, which
 * panel the merge window shows, and the backups made.
 */
#include "AccessibleNames.h"
#include "Drives.h"
#include "ExchangeFixture.h"
#include "InstallationData.h"
#include "ShowBackups.h"
#include "TMergeForm1.h"
#include "TResultsToDiskForm.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vardel::testing {
namespace {

// This PC (show 38 open, the fixture's) and another PC of the same show in a program folder of
// its own, with two removable drives and the system disk between them.
class ExchangeWindowsTest : public ExchangeFixture {
protected:
    // The drive list puts a fixed system disk first and two removable drives after it. The windows
    // list only the removable ones, so row 0 is the fixture's drive and row 1 is secondDrive.
    void SetUp() override
    {
        ExchangeFixture::SetUp();
        dmod->currentShowDate = DbfDate::fromYmd(2025, 3, 7);
        const std::filesystem::path otherRoot = root / "otherpc";
        std::filesystem::create_directories(otherRoot);
        writeInstallationData(otherRoot / "pgmdata");
        other = std::make_unique<Tdmod>(otherRoot);
        other->dmodCreate();
        other->currentShowNumber = 38;
        other->currentShowDate = DbfDate::fromYmd(2025, 3, 7);
        other->openResults(38);
        other->openCourseTimes(38);
        secondDrive = root / "drive2";
        std::filesystem::create_directories(secondDrive);
        drives = std::make_unique<FixedDriveList>(
            std::vector<Drive>{{(root / "system").string() + "/", DriveType::Fixed},
                               {drive.string() + "/", DriveType::Removable},
                               {secondDrive.string() + "/", DriveType::Removable}});
    }
    void TearDown() override
    {
        other.reset();
        ExchangeFixture::TearDown();
    }

    // The texts of the messages and information boxes so far, in order.
    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const ScriptedDialogs::Call& call : scripted.calls())
            texts.push_back(call.text);
        return texts;
    }
    // findLocal is expected to position dmod->Results on reg's row; otherwise "(no row)" stands
    // for an absent row.
    std::string localScore(const std::string& reg)
    {
        return findLocal(reg) ? dmod->Results.GetFieldString("score") : "(no row)";
    }
    // The other PC writes its disk through its transfer window, onto the drive listed `row`th.
    void transferFromOtherPc(int row = 0)
    {
        TResultsToDiskForm window(*other, *drives);
        window.driveList()->setCurrentRow(row);
        window.GoClick();
    }

    std::unique_ptr<Tdmod> other;
    std::filesystem::path secondDrive;
    std::unique_ptr<FixedDriveList> drives;
};

TEST_F(ExchangeWindowsTest, TransferWindowShowsTheOpenShowAndOnlyRemovableDrives)
{
    TResultsToDiskForm window(*dmod, *drives);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Transfer Results Data To a Disk"));
    EXPECT_EQ(window.labelText("ShowLabel"), QStringLiteral("Show #  38"));
    EXPECT_EQ(window.labelText("DateLabel"), QStringLiteral("Show Date:  03/07/2025"));
    ASSERT_EQ(window.driveList()->count(), 2);
    EXPECT_EQ(window.driveList()->item(0)->text().toStdString(), drive.string() + "/");
    EXPECT_EQ(window.driveList()->currentRow(), 0);
    EXPECT_EQ(window.button("GoButton")->text(), QStringLiteral("Go"));
    EXPECT_EQ(window.button("CloseButton")->text(), QStringLiteral("Close"));
}

// A typed score of the other PC arrives here; a score the other PC never typed does not wipe
// the one typed here.
TEST_F(ExchangeWindowsTest, TransferThenMergeCarriesTypedScoresAndKeepsThisPcsOnes)
{
    // 11111 has a score only here (195), 22222 only on the other PC (188), and course-time day 1
    // exists only on the other PC.
    appendRow(other->Results, resultRow("11111", {}));
    appendRow(other->Results, resultRow("22222", {{"score", "188"}, {"srt_score", "188.00"}}));
    appendRow(other->SCT, {{"show_num", "38"}, {"day", "1"}, {"t1a11", "40"}});
    appendRow(dmod->Results, resultRow("11111", {{"score", "195"}, {"srt_score", "195.00"}}));
    appendRow(dmod->Results, resultRow("22222", {}));

    transferFromOtherPc();
    // A first transfer to an empty drive shows nothing but "All Done!", with no replace question.
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"All Done!"});
    scripted.clear();

    TMergeForm1 merge(*dmod, *drives);
    merge.GoClick();
    EXPECT_FALSE(merge.choosingDrive());
    EXPECT_TRUE(merge.confirmingDisk());
    EXPECT_EQ(merge.labelText("DiskShowLabel"), QStringLiteral("Show #  38"));
    EXPECT_EQ(merge.labelText("DiskDateLabel"), QStringLiteral("Show Date:  03-07-2025"));
    // Queued for the "more disks" question that follows the merge; 'N' closes the dialog as
    // Accepted.
    scripted.answerButton('N');
    merge.YesClick();

    // The empty score on the disk leaves 195; the 188 fills the empty local score. This is one
    // result updated and one course-time day added, with the row count still 2.
    EXPECT_EQ(localScore("11111"), "195");
    EXPECT_EQ(localScore("22222"), "188");
    EXPECT_EQ(dmod->Results.RecordCount(), 2u);
    ASSERT_TRUE(dmod->isOpenForShow(dmod->SCT, 38));
    dmod->SCT.First();
    EXPECT_EQ(dmod->SCT.GetFieldString("t1a11"), "40");
    const std::vector<std::string> texts = shownTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Results: 1 rows updated, 0 rows added."), std::string::npos)
        << texts[0];
    EXPECT_NE(texts[0].find("Course times: 0 days updated, 1 days added."), std::string::npos)
        << texts[0];
    EXPECT_NE(texts[0].find(root.generic_string() + "/catdata/cat00038/mergebackup/"),
              std::string::npos)
        << texts[0];
    EXPECT_EQ(texts[1], " Do you have any more disks to process?");
    EXPECT_EQ(merge.result(), QDialog::Accepted);
    // The show as it was before the merge is also among the program's backups.
    const std::vector<BackupListing> backups = listBackups(root);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].reason, "Merge results from another PC");
}

TEST_F(ExchangeWindowsTest, ASecondTransferAsksAndNoLeavesTheFirst)
{
    appendRow(other->Results, resultRow("11111", {{"score", "190"}}));
    transferFromOtherPc();
    // Bytes of the first disk, to tell whether a later transfer replaced them.
    const std::vector<unsigned char> firstResults = fileBytes(transferFolder() / "results.dbf");
    other->openResults(38);
    appendRow(other->Results, resultRow("22222", {{"score", "180"}}));
    scripted.clear();

    // 'N' to the replace question: only the question appears and results.dbf is untouched.
    scripted.answerButton('N');
    transferFromOtherPc();
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kTransferFolderExistsQuestion});
    EXPECT_EQ(fileBytes(transferFolder() / "results.dbf"), firstResults);

    scripted.clear();
    // 'Y': the question, then "All Done!", and the file now differs.
    scripted.answerButton('Y');
    transferFromOtherPc();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{kTransferFolderExistsQuestion, "All Done!"}));
    EXPECT_NE(fileBytes(transferFolder() / "results.dbf"), firstResults);
}

TEST_F(ExchangeWindowsTest, TransferNotesAMissingTableAndSaysWhyAFailedWriteStopped)
{
    // Closing the table and deleting its file makes the transfer note the missing source, yet
    // still finish.
    other->SCT.Close();
    std::filesystem::remove(root / "otherpc" / "catdata" / "cat00038" / "sctinfo.dbf");
    transferFromOtherPc();
    ASSERT_EQ(shownTexts().size(), 2u);
    EXPECT_EQ(shownTexts()[0].rfind("Source file\n [", 0), 0u) << shownTexts()[0];
    EXPECT_EQ(shownTexts()[1], "All Done!");

    scripted.clear();
    // secondDrive is served by a FailingDrive while row 1 is chosen; it is uninstalled right
    // after, so nothing past this transfer goes through it.
    FailingDrive readOnly(secondDrive, 0, true);
    FileSystem::install(&readOnly);
    transferFromOtherPc(1);
    FileSystem::install(nullptr);
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_NE(shownTexts()[0].find("Could not write the transfer file"), std::string::npos);
    EXPECT_NE(shownTexts()[0].find("is not full and is not write-protected"), std::string::npos);
}

// Disks the merge refuses leave the window at the drive choice and this PC's results alone.
TEST_F(ExchangeWindowsTest, MergeRefusesADiskWithoutTheFilesOrOfAnotherShow)
{
    appendRow(dmod->Results, resultRow("11111", {{"score", "195"}}));
    struct Case {
        const char* name;
        // 0 leaves the drive without any transfer folder.
        int logShow;  // 0: no transfer folder at all
        const char* messageStart;
    };
    const Case cases[] = {
        {"no transfer folder", 0, "The disk has no transfer file "},
        {"another show's disk", 39, "The Disk contains data for Show #  00039, but Show #  38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a drive without a transfer folder, so cases cannot affect each
        // other.
        std::filesystem::remove_all(transferFolder());
        if (c.logShow != 0)
            writeDisk(c.logShow, {resultRow("11111", {{"score", "150"}})}, {});
        scripted.clear();
        TMergeForm1 merge(*dmod, *drives);
        merge.GoClick();
        // A refusal shows exactly one message, keeps the drive choice, and leaves the local 195 in
        // place.
        ASSERT_EQ(shownTexts().size(), 1u);
        EXPECT_EQ(shownTexts()[0].rfind(c.messageStart, 0), 0u) << shownTexts()[0];
        EXPECT_TRUE(merge.choosingDrive());
        EXPECT_FALSE(merge.confirmingDisk());
        EXPECT_EQ(localScore("11111"), "195");
    }
}

TEST_F(ExchangeWindowsTest, ADiskOfAnotherVersionSaysSoAndStillMerges)
{
    writeDisk(38, {resultRow("22222", {{"score", "177"}})}, {});
    writeFile(transferFolder() / "transinfo.txt", transferLogText(38, "03/07/2025", "4.9.0.0"));
    TMergeForm1 merge(*dmod, *drives);
    merge.GoClick();
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_EQ(shownTexts()[0], "The Program Versions are not the same!  \r\nYou may need to "
                               "update the EXE\r\n\r\nYour Program Version is  5.0.0.0\r\nThe "
                               "datafiles were created with Version  4.9.0.0");
    ASSERT_TRUE(merge.confirmingDisk());
    scripted.answerButton('N');
    merge.YesClick();
    EXPECT_EQ(localScore("22222"), "177");
}

TEST_F(ExchangeWindowsTest, MoreDisksReturnToTheDriveChoiceUntilTheAnswerIsNo)
{
    appendRow(other->Results, resultRow("11111", {{"score", "190"}}));
    // The first disk, on row 0, holds 11111 = 190. After the zap, the second disk, on row 1, holds
    // only 22222 = 180.
    transferFromOtherPc(0);
    other->openResults(38);
    other->Results.Zap();
    appendRow(other->Results, resultRow("22222", {{"score", "180"}}));
    transferFromOtherPc(1);
    scripted.clear();

    TMergeForm1 merge(*dmod, *drives);
    merge.GoClick();
    // 'Y' returns to the drive choice; the dialog is not yet accepted, so result() is still the
    // initial Rejected.
    scripted.answerButton('Y');
    merge.YesClick();
    EXPECT_TRUE(merge.choosingDrive());
    EXPECT_FALSE(merge.confirmingDisk());
    EXPECT_EQ(merge.result(), QDialog::Rejected);

    // A disk looked at and not merged.
    merge.driveList()->setCurrentRow(1);
    merge.GoClick();
    scripted.answerButton('Y');
    // No skips the disk: 22222 stays absent and the window is back at the drive choice.
    merge.NoClick();
    EXPECT_EQ(localScore("22222"), "(no row)");
    EXPECT_TRUE(merge.choosingDrive());

    merge.driveList()->setCurrentRow(1);
    merge.GoClick();
    scripted.answerButton('N');
    // Merging row 1 and then answering 'N' adds 22222, keeps 11111 from the first disk, and
    // accepts the dialog.
    merge.YesClick();
    EXPECT_EQ(localScore("11111"), "190");
    EXPECT_EQ(localScore("22222"), "180");
    EXPECT_EQ(merge.result(), QDialog::Accepted);
}

// 1 and 8 conflicts fall on either side of the 6 that still fit in the message.
TEST_F(ExchangeWindowsTest, ConflictsAreReportedAndManyGoToAListing)
{
    struct Case {
        const char* name;
        int conflicting;
        bool listing;
    };
    const Case cases[] = {{"one conflict in the message", 1, false},
                          {"many conflicts in a listing", 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dmod->openResults(38);
        dmod->Results.Zap();
        std::vector<Row> disk;
        for (int i = 0; i < c.conflicting; ++i) {
            // Registration numbers 50000 upward: 195 here and 190 on the disk, so each row gives
            // one SCORE conflict.
            const std::string reg = std::to_string(50000 + i);
            appendRow(dmod->Results, resultRow(reg, {{"score", "195"}}));
            disk.push_back(resultRow(reg, {{"score", "190"}}));
        }
        std::filesystem::remove_all(transferFolder());
        writeDisk(38, disk, {});
        scripted.clear();
        std::vector<QString> listings;
        TMergeForm1 merge(*dmod, *drives);
        // The listing window is recorded by title instead of being run, so the test never blocks.
        merge.setModalRunner([&](QDialog& window) { listings.push_back(window.windowTitle()); });
        merge.GoClick();
        scripted.answerButton('N');
        merge.YesClick();
        ASSERT_FALSE(shownTexts().empty());
        const std::string text = shownTexts()[0];
        EXPECT_NE(text.find("typed differently on both PCs; this PC's value was kept"),
                  std::string::npos)
            << text;
        // The conflict line is inline only in the one-conflict case; with 8 it appears only in the
        // listing.
        EXPECT_EQ(text.find("results.dbf 1 1 A1B2 50000, SCORE: this PC's \"195\" kept, the "
                            "disk has \"190\"") != std::string::npos,
                  !c.listing)
            << text;
        EXPECT_EQ(listings.size(), c.listing ? 1u : 0u);
        EXPECT_EQ(localScore("50000"), "195");
    }
}

TEST_F(ExchangeWindowsTest, GoWithoutARemovableDriveSaysNoneIsMounted)
{
    // Only a fixed drive: the transfer list is empty, both Go clicks show the same "none mounted"
    // message, and nothing is written.
    FixedDriveList none({{"/", DriveType::Fixed}});
    TResultsToDiskForm transfer(*dmod, none);
    TMergeForm1 merge(*dmod, none);
    EXPECT_EQ(transfer.driveList()->count(), 0);
    transfer.GoClick();
    merge.GoClick();
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{"No removable drive is mounted.\nInsert the USB Flash "
                                        "Drive, wait until the desktop shows it, then click Go "
                                        "again.",
                                        "No removable drive is mounted.\nInsert the USB Flash "
                                        "Drive, wait until the desktop shows it, then click Go "
                                        "again."}));
    EXPECT_TRUE(merge.choosingDrive());
    EXPECT_FALSE(std::filesystem::exists(transferFolder()));
}

TEST_F(ExchangeWindowsTest, WindowsAreNamedForScreenReadersAndWhollyOnScreen)
{
    TResultsToDiskForm transfer(*dmod, *drives);
    TMergeForm1 merge(*dmod, *drives);
    for (QDialog* window : std::initializer_list<QDialog*>{&transfer, &merge}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Shown and with events processed, so layout and geometry are settled before the name and
        // on-screen checks.
        window->show();
        QApplication::processEvents();
        EXPECT_TRUE(unnamedControls(*window).isEmpty())
            << unnamedControls(*window).join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(centredWhollyOnScreen(*window));
        window->hide();
    }
    // With the disk information showing too.
    writeDisk(38, {}, {});
    merge.show();
    merge.GoClick();
    QApplication::processEvents();
    EXPECT_TRUE(merge.confirmingDisk());
    EXPECT_TRUE(unnamedControls(merge).isEmpty());
}

}  // namespace
}  // namespace vardel::testing
