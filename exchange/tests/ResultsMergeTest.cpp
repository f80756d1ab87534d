/*
 * Drives mergeTransferDisk through the fixture: each test fills this PC's Results or SCT table,
 * writes a transfer disk with writeDisk, merges it for show 38 and checks the MergeOutcome counts,
 * conflicts and the rows found afterwards. Together the tests pin down the merge rules. A blank or
 * zero field yields to a typed one, and two different typed values keep this PC's value and are
 * reported as a conflict. New rows come in whole, deleted disk rows are skipped, and the tables
 * are backed up before any write. A refused disk or a write failing part way must leave this PC's
 * table bytes as they were.
 */
#include "ExchangeFixture.h"

#include <gtest/gtest.h>

namespace vardel::testing {
namespace {

// Adds nothing to ExchangeFixture; it only groups these tests under their own name.
class ResultsMergeTest : public ExchangeFixture {};

// One row of the field table below: the field, the value on this PC and on the disk (empty meaning
// never typed), the value expected after the merge, and whether exactly one conflict must be
// reported.
struct FieldCase {
    std::string name;
    std::string field;
    std::string local;
    std::string disk;
    std::string expected;
    bool conflict;
};

TEST_F(ResultsMergeTest, FieldsOfAFoundRowFollowTheBlankAndTypedRules)
{
    // For score a blank counts as untyped; for srt_score "0" does too, so local 0 with disk 187.25
    // gives 187.25 and no conflict, while 195.50 against 190.00 keeps 195.50 and reports one
    // conflict.
    const std::vector<FieldCase> cases = {
        {"blank on the disk keeps the typed score", "score", "195", "", "195", false},
        {"typed on the disk fills a blank score", "score", "", "188", "188", false},
        {"both typed keeps this PC's score", "score", "195", "190", "195", true},
        {"the same score is left alone", "score", "195", "195", "195", false},
        {"zero on the disk keeps the sort score", "srt_score", "195.50", "0", "195.50", false},
        {"a sort score fills a zero one", "srt_score", "0", "187.25", "187.25", false},
        {"both typed keeps this PC's sort score", "srt_score", "195.50", "190.00", "195.50", true},
        {"blank on the disk keeps the placement", "place", "1", "", "1", false},
        {"blank on the disk keeps a logical", "vet", "T", "", "T", false},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reopens show 38 and zaps the table so only the row under test is there; the
        // RecordCount of 1 below then proves the disk row was matched, not added beside it.
        dmod->openResults(38);
        dmod->Results.Zap();
        // A blank field is one never typed: left as the new row had it.
        auto typed = [&](const std::string& value) {
            return value.empty() ? Row{} : Row{{c.field, value}};
        };
        appendRow(dmod->Results, resultRow("12345", typed(c.local)));
        // Removing the folder keeps the previous case's disk files out of this one.
        std::filesystem::remove_all(transferFolder());
        writeDisk(38, {resultRow("12345", typed(c.disk))}, {});

        const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);

        ASSERT_TRUE(outcome.ok) << outcome.message;
        ASSERT_TRUE(findLocal("12345"));
        EXPECT_EQ(dmod->Results.GetFieldString(c.field), c.expected);
        EXPECT_EQ(dmod->Results.RecordCount(), 1u);
        EXPECT_EQ(outcome.conflicts.size(), c.conflict ? 1u : 0u);
        if (c.conflict && outcome.conflicts.size() == 1) {
            EXPECT_EQ(outcome.conflicts[0].rowKey, "1 1 A1B2 12345");
            // The expected name is read back from the table's own field list, not taken from
            // c.field, so it has the spelling the table reports.
            EXPECT_EQ(outcome.conflicts[0].field,
                      dmod->Results.Field(findField(dmod->Results.Fields(), c.field) + 1));
            // In a conflict this PC's value is the one kept, so it equals c.expected.
            EXPECT_EQ(outcome.conflicts[0].localValue, c.expected);
            EXPECT_EQ(outcome.conflicts[0].diskValue, c.disk);
        }
    }
}

// 22222 is only on the disk and must arrive with every field; 11111 is on both and only gains an
// armband, which counts as one update.
TEST_F(ResultsMergeTest, NewRowsAreAddedWholeAndEveryIndexFindsThem)
{
    appendRow(dmod->Results, resultRow("11111", {{"score", "190"}}));
    writeDisk(38,
              {resultRow("22222", {{"breed", "COLLIE"},
                                   {"armband", "101"},
                                   {"score", "187.5"},
                                   {"srt_score", "187.25"},
                                   {"srt_time", "35.12"},
                                   {"dog", "RUFUS"},
                                   {"giant", "T"}}),
               resultRow("11111", {{"armband", "100"}})},
              {});

    const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(outcome.resultsAdded, 1);
    EXPECT_EQ(outcome.resultsUpdated, 1);
    ASSERT_TRUE(findLocal("22222"));
    EXPECT_EQ(dmod->Results.GetFieldString("srt_score"), "187.25");
    EXPECT_DOUBLE_EQ(dmod->Results.GetFieldFloat("srt_time"), 35.12);
    EXPECT_EQ(dmod->Results.GetFieldString("dog"), "RUFUS");
    EXPECT_TRUE(dmod->Results.GetFieldBool("giant"));
    EXPECT_EQ(dmod->Results.GetFieldInteger("shownum"), 38);
    // The live index, not a rebuilt one, must hold the new and the changed armband keys.
    dmod->Results.SetOrderToTag("DBKEY");
    EXPECT_TRUE(dmod->Results.Find("11A1B2101  22222"));
    EXPECT_TRUE(dmod->Results.Find("11A1B2100  11111"));
    // The old entry with a blank armband must be gone, so the index entry was moved, not left
    // beside the new one.
    EXPECT_FALSE(dmod->Results.Find("11A1B2     11111"));
}

TEST_F(ResultsMergeTest, DeletedDiskRowsAreNeitherAddedNorMerged)
{
    // The {1, 2} given to writeDisk marks both disk rows deleted, so neither the new 33333 nor the
    // score for 11111 may come in, and the skipped count is 2.
    appendRow(dmod->Results, resultRow("11111", {}));
    writeDisk(38, {resultRow("11111", {{"score", "190"}}), resultRow("33333", {{"score", "170"}})},
              {}, {1, 2});

    const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(outcome.deletedRowsSkipped, 2);
    EXPECT_FALSE(findLocal("33333"));
    ASSERT_TRUE(findLocal("11111"));
    EXPECT_EQ(dmod->Results.GetFieldString("score"), "");
}

TEST_F(ResultsMergeTest, CourseTimesKeepTypedTimesAndAddNewDays)
{
    // Day 1 is on both sides: t1a11 blank on the disk keeps 40, t1a12 typed on both (45 against
    // 50) keeps 45 and is the one conflict, and t1a13 only on the disk fills in. Day 2 is only on
    // the disk and is added whole.
    appendRow(dmod->SCT, {{"show_num", "38"}, {"day", "1"}, {"t1a11", "40"}, {"t1a12", "45"}});
    writeDisk(38, {},
              {{{"show_num", "38"}, {"day", "1"}, {"t1a11", ""}, {"t1a12", "50"}, {"t1a13", "55"}},
               {{"show_num", "38"}, {"day", "2"}, {"t2a1yds", "160"}}});

    const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(outcome.courseTimesUpdated, 1);
    EXPECT_EQ(outcome.courseTimesAdded, 1);
    ASSERT_EQ(outcome.conflicts.size(), 1u);
    EXPECT_EQ(outcome.conflicts[0].table, "sctinfo.dbf");
    // For course times the conflict's row key is the day.
    EXPECT_EQ(outcome.conflicts[0].rowKey, "1");
    dmod->openCourseTimes(38);
    ASSERT_TRUE(dmod->SCT.Find("1"));
    EXPECT_EQ(dmod->SCT.GetFieldString("t1a11"), "40");
    EXPECT_EQ(dmod->SCT.GetFieldString("t1a12"), "45");
    EXPECT_EQ(dmod->SCT.GetFieldString("t1a13"), "55");
    ASSERT_TRUE(dmod->SCT.Find("2"));
    EXPECT_EQ(dmod->SCT.GetFieldString("t2a1yds"), "160");
}

TEST_F(ResultsMergeTest, TablesAreBackedUpBeforeTheMergeWrites)
{
    appendRow(dmod->Results, resultRow("11111", {{"score", ""}}));
    appendRow(dmod->SCT, {{"show_num", "38"}, {"day", "1"}, {"t1a11", "40"}});
    // Both tables are closed so their files hold every appended row before their bytes are taken.
    dmod->Results.Close();
    dmod->SCT.Close();
    const auto resultsBefore = fileBytes(localFile("results.dbf"));
    const auto timesBefore = fileBytes(localFile("sctinfo.dbf"));
    writeDisk(38, {resultRow("11111", {{"score", "190"}})}, {});

    const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    // Only the parent folder is fixed; each merge makes its own folder under the show's
    // mergebackup folder.
    EXPECT_EQ(outcome.backupFolder.parent_path(), root / "catdata" / "cat00038" / "mergebackup");
    EXPECT_EQ(fileBytes(outcome.backupFolder / "results.dbf"), resultsBefore);
    EXPECT_EQ(fileBytes(outcome.backupFolder / "sctinfo.dbf"), timesBefore);
    // Proves the merge really wrote, so the equal bytes in the backup are a true before-copy.
    EXPECT_NE(fileBytes(localFile("results.dbf")), resultsBefore);
    // A second merge keeps the first backup.
    const MergeOutcome again = mergeTransferDisk(*dmod, 38, drive);
    ASSERT_TRUE(again.ok) << again.message;
    // The second merge gets a new folder, and the first backup's bytes stay untouched.
    EXPECT_NE(again.backupFolder, outcome.backupFolder);
    EXPECT_EQ(fileBytes(outcome.backupFolder / "results.dbf"), resultsBefore);
}

// Each of these disks is refused with a message, and nothing on this PC is written.
TEST_F(ResultsMergeTest, BadDisksAreRefusedAndChangeNothing)
{
    struct BadDisk {
        std::string name;
        std::function<void()> make;
        std::string messagePart;
    };
    const Row scored = resultRow("11111", {{"score", "190"}});
    Row otherShowRow = scored;
    // The first pair of a result row is its show number; 40 puts this row in another show on a
    // disk logged as 38.
    otherShowRow[0].second = "40";
    const std::vector<BadDisk> disks = {
        {"no transfer folder", [] {}, "no transfer file"},
        {"another show's disk", [&] { writeDisk(40, {scored}, {}); }, "Show #  00040"},
        {"a results file of another show", [&] { writeDisk(38, {otherShowRow}, {}); },
         "results of Show #  40"},
        {"an unreadable log",
         [&] {
             writeDisk(38, {scored}, {});
             // A log holding only the show number line must be refused as unreadable.
             writeFile(transferFolder() / "transinfo.txt", "ShowNumber=00038\r\n");
         },
         "cannot be read"},
        {"a damaged results table",
         [&] {
             writeDisk(38, {scored}, {});
             // Filler bytes written over the results table must be reported as damaged.
             writeFile(transferFolder() / "results.dbf", std::string(40, 'x'));
         },
         "damaged"},
        {"a table of another kind",
         [&] {
             writeDisk(38, {scored}, {});
             // A real table of the course-times layout under the results name must be refused by
             // its layout.
             std::filesystem::copy_file(transferFolder() / "sctinfo.dbf",
                                        transferFolder() / "results.dbf",
                                        std::filesystem::copy_options::overwrite_existing);
         },
         "is not a results.dbf table"},
    };
    // The tables are closed so their files can be read, and compared after each refused disk.
    appendRow(dmod->Results, resultRow("11111", {}));
    dmod->Results.Close();
    dmod->SCT.Close();
    const auto before = fileBytes(localFile("results.dbf"));
    for (const BadDisk& disk : disks) {
        SCOPED_TRACE(disk.name);
        std::filesystem::remove_all(transferFolder());
        disk.make();

        const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);

        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.message.find(disk.messagePart), std::string::npos) << outcome.message;
        // No backup folder is made for a refused disk, so every check runs before the backup step.
        EXPECT_TRUE(outcome.backupFolder.empty());
        dmod->Results.Close();
        EXPECT_EQ(fileBytes(localFile("results.dbf")), before);
        EXPECT_FALSE(std::filesystem::exists(localFile("mergebackup")));
    }
}

// The score windows copy the entry's show number into the rows they make, and entries typed
// without one give 0: such rows belong to the disk's show.
TEST_F(ResultsMergeTest, RowsWithoutAShowNumberAreMerged)
{
    Row zero = resultRow("11111", {{"score", "190"}});
    // "0" is the show number that an entry typed without one gives.
    zero[0].second = "0";
    Row blank = resultRow("22222", {{"score", "180"}});
    // Dropping the first pair leaves the row with no show number field at all.
    blank.erase(blank.begin());
    writeDisk(38, {zero, blank}, {});

    const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);

    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(outcome.resultsAdded, 2);
    ASSERT_TRUE(findLocal("11111"));
    EXPECT_EQ(dmod->Results.GetFieldString("score"), "190");
}

TEST_F(ResultsMergeTest, AnotherVersionsDiskIsMergedWithTheVersionMessage)
{
    writeDisk(38, {resultRow("11111", {{"score", "190"}})}, {});
    writeFile(transferFolder() / "transinfo.txt",
              "ShowNumber=00038\r\nShowDate=03-07-2025\r\nProgramVersion=4.2.0.0\r\n");

    // A different program version still gives ok; the message only tells the user, and the merge
    // goes ahead.
    const DiskCheck check = checkTransferDisk(drive, 38);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.log.showDate, "03-07-2025");
    EXPECT_EQ(check.versionMessage,
              "The Program Versions are not the same!  \r\nYou may need to update the EXE\r\n\r\n"
              "Your Program Version is  5.0.0.0\r\nThe datafiles were created with Version  "
              "4.2.0.0");
    const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_TRUE(findLocal("11111"));
}

TEST_F(ResultsMergeTest, AFailedWriteDuringTheMergePutsTheTablesBack)
{
    // Twenty local rows against forty disk rows make twenty updates and twenty adds, enough writes
    // for the failing drive to give out part way.
    for (int i = 0; i < 20; ++i)
        appendRow(dmod->Results, resultRow(std::to_string(10000 + i), {}));
    dmod->Results.Close();
    dmod->SCT.Close();
    const auto before = fileBytes(localFile("results.dbf"));
    std::vector<Row> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(resultRow(std::to_string(10000 + i), {{"score", "190"}}));
    writeDisk(38, rows, {});
    // Only the table file in place fails, part way through, as a full disk would.
    FailingDrive full(localFile("results.dbf"), 2000);
    // The failing drive is installed globally and removed straight after the merge so later tests
    // write normally.
    FileSystem::install(&full);

    const MergeOutcome outcome = mergeTransferDisk(*dmod, 38, drive);
    FileSystem::install(nullptr);

    EXPECT_FALSE(outcome.ok);
    // The message must say the tables were put back, and the bytes compared below must show it.
    EXPECT_NE(outcome.message.find("put back"), std::string::npos) << outcome.message;
    dmod->Results.Close();
    EXPECT_EQ(fileBytes(localFile("results.dbf")), before);
}

}  // namespace
}  // namespace vardel::testing
