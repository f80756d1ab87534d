/*
 * Tests transferResults, which writes a transinfo.txt log and byte copies of results.dbf and
 * sctinfo.dbf into a qrbdata folder on the chosen drive. The fixture's transferFiles lists what
 * that folder holds so each test can compare it with the expected set. Replacing an existing
 * folder must be confirmed, a missing table is noted while the other is still copied, and a
 * failing drive leaves no half file. A full round trip has a second Tdmod write the disk and this
 * PC's dmod merge it.
 */
#include "ExchangeFixture.h"
#include "InstallationData.h"

#include <gtest/gtest.h>

#include <set>

namespace vardel::testing {
namespace {

class ResultsTransferTest : public ExchangeFixture {
protected:
    // File names only, not paths, so the set compares directly with threeFiles.
    std::set<std::string> transferFiles() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(transferFolder()))
            names.insert(entry.path().filename().string());
        return names;
    }
    const std::set<std::string> threeFiles = {"transinfo.txt", "results.dbf", "sctinfo.dbf"};
};

TEST_F(ResultsTransferTest, WritesTheLogAndByteCopiesOfBothTables)
{
    appendRow(dmod->Results, resultRow("11111", {{"score", "190"}}));
    appendRow(dmod->SCT, {{"show_num", "38"}, {"day", "1"}, {"t1a11", "40"}});

    // The date given with slashes appears in the log with dashes, and the show number is padded to
    // five digits.
    const TransferOutcome outcome = transferResults(*dmod, 38, "03/07/2025", drive, false);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_TRUE(outcome.notes.empty());
    EXPECT_EQ(outcome.folder, drive / "qrbdata");
    EXPECT_EQ(transferFiles(), threeFiles);
    EXPECT_EQ(fileText(transferFolder() / "transinfo.txt"),
              "ShowNumber=00038\r\nShowDate=03-07-2025\r\nProgramVersion=5.0.0.0\r\n");
    EXPECT_EQ(fileBytes(transferFolder() / "results.dbf"), fileBytes(localFile("results.dbf")));
    EXPECT_EQ(fileBytes(transferFolder() / "sctinfo.dbf"), fileBytes(localFile("sctinfo.dbf")));
}

TEST_F(ResultsTransferTest, ASecondTransferDeletesTheFirstOnlyWhenAgreed)
{
    ASSERT_TRUE(transferResults(*dmod, 38, "03/07/2025", drive, false).ok);
    // An extra file marks the old folder, so the test can see whether it was deleted.
    writeFile(transferFolder() / "other.txt", "x");

    // With replace false an existing folder stops the transfer to ask, and nothing in it is
    // removed.
    const TransferOutcome asked = transferResults(*dmod, 38, "03/07/2025", drive, false);
    EXPECT_FALSE(asked.ok);
    EXPECT_TRUE(asked.needsReplaceConfirmation);
    EXPECT_EQ(asked.message,
              " This disk contains a QRBDATA folder.\r\n All data will be DELETED.  Continue?");
    EXPECT_TRUE(std::filesystem::exists(transferFolder() / "other.txt"));

    std::vector<std::string> steps;
    // The version text and a step callback are the trailing arguments; each progress text is
    // collected in order for the check below.
    const TransferOutcome replaced =
        transferResults(*dmod, 38, "03/07/2025", drive, true, kProgramVersionText,
                        [&](const std::string& step) { steps.push_back(step); });
    ASSERT_TRUE(replaced.ok) << replaced.message;
    EXPECT_EQ(transferFiles(), threeFiles);
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "Deleting files....", "Creating Special Tranfer Log File",
                         "Copying file....   results.dbf", "Copying file....   sctinfo.dbf"}));
}

TEST_F(ResultsTransferTest, AMissingTableIsNotedAndTheOtherIsStillWritten)
{
    dmod->SCT.Close();
    // The table is closed before its file is removed, so the transfer finds no file to copy.
    std::filesystem::remove(localFile("sctinfo.dbf"));

    const TransferOutcome outcome = transferResults(*dmod, 38, "03/07/2025", drive, false);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    ASSERT_EQ(outcome.notes.size(), 1u);
    // The note names the missing file's full path, and the transfer still counts as ok.
    EXPECT_EQ(outcome.notes[0], "Source file\n [" + localFile("sctinfo.dbf").generic_string() +
                                    "] not found!\nFile not copied");
    EXPECT_EQ(transferFiles(), (std::set<std::string>{"transinfo.txt", "results.dbf"}));
}

// A drive that refuses writes or fails part way: a message, no half file under a real name, and
// this PC's tables as they were.
TEST_F(ResultsTransferTest, AFailingDriveGivesAMessageAndNoHalfFiles)
{
    struct Case {
        std::string name;
        long long budget;
        bool readOnly;
        std::string messagePart;
        std::set<std::string> left;
    };
    // The -1 budget of the read-only case is never used: that case passes 0 with readOnly set.
    const std::vector<Case> cases = {
        {"read-only drive", -1, true, "Could not write the transfer file", {}},
        {"full before the log", 10, false, "Could not write the transfer file", {}},
        {"pulled during the results copy",
         3000,
         false,
         "Could not copy file results.dbf",
         {"transinfo.txt"}},
    };
    for (int i = 0; i < 30; ++i)
        appendRow(dmod->Results, resultRow(std::to_string(10000 + i), {{"dog", "REX"}}));
    dmod->Results.Close();
    const auto before = fileBytes(localFile("results.dbf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(transferFolder());
        // The failing drive is rooted at the transfer drive, so only writes there fail and this
        // PC's tables can still be read.
        FailingDrive failing(drive, c.readOnly ? 0 : c.budget, c.readOnly);
        FileSystem::install(&failing);

        const TransferOutcome outcome = transferResults(*dmod, 38, "03/07/2025", drive, false);
        FileSystem::install(nullptr);

        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.message.find(c.messagePart), std::string::npos) << outcome.message;
        // Only the log survives the third case; the half-copied results.dbf is not left under its
        // real name.
        EXPECT_EQ(transferFiles(), c.left);
        EXPECT_EQ(fileBytes(localFile("results.dbf")), before);
    }
}

// Another PC scores its ring and writes a disk; this PC merges it into its own copy of the show.
TEST_F(ResultsTransferTest, ResultsTravelFromOnePcToAnotherAndMerge)
{
    const std::filesystem::path otherRoot = root / "otherpc";
    std::filesystem::create_directories(otherRoot);
    // The other PC gets its own program data folder before its Tdmod is created.
    writeInstallationData(otherRoot / "pgmdata");
    Tdmod other(otherRoot);
    other.dmodCreate();
    other.openResults(38);
    other.openCourseTimes(38);
    appendRow(other.Results, resultRow("11111", {{"score", "190"}, {"srt_score", "190.00"}}));
    appendRow(other.Results, resultRow("22222", {{"score", "185"}, {"srt_score", "185.50"}}));
    appendRow(other.Results, resultRow("33333", {}));
    appendRow(other.SCT, {{"show_num", "38"}, {"day", "1"}, {"t1a11", "40"}});
    ASSERT_TRUE(transferResults(other, 38, "03/07/2025", drive, false).ok);

    // This PC has 11111 unscored and 33333 scored, while the disk's 33333 is blank. The merge
    // therefore updates 11111, adds 22222 and keeps 170, with no conflict.
    appendRow(dmod->Results, resultRow("11111", {}));
    appendRow(dmod->Results, resultRow("33333", {{"score", "170"}, {"srt_score", "170.00"}}));
    const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_TRUE(outcome.conflicts.empty());
    EXPECT_EQ(outcome.resultsUpdated, 1);
    EXPECT_EQ(outcome.resultsAdded, 1);
    EXPECT_EQ(outcome.courseTimesAdded, 1);
    const std::vector<std::pair<std::string, std::string>> scores = {
        {"11111", "190"}, {"22222", "185"}, {"33333", "170"}};
    for (const auto& [reg, score] : scores) {
        ASSERT_TRUE(findLocal(reg)) << reg;
        EXPECT_EQ(dmod->Results.GetFieldString("score"), score) << reg;
    }
    EXPECT_EQ(dmod->Results.RecordCount(), 3u);
    dmod->openCourseTimes(38);
    ASSERT_TRUE(dmod->SCT.Find("1"));
    EXPECT_EQ(dmod->SCT.GetFieldString("t1a11"), "40");
}

}  // namespace
}  // namespace vardel::testing
