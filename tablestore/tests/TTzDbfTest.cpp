/*
 * Tests of the TTzDbf table component run against the in-memory file system installed by
 * MemoryTableTest. Each test starts with owners.dbf open exclusively, built from the five
 * kOwnerFields. add() blanks the record buffer, fills it and appends it. index() builds the three
 * kOwnerTags into owners.mdx and opens that file. walk() lists the record numbers a First/Skip
 * loop reaches, so it reflects whatever order, filter, while condition and hidden-deletion setting
 * a test has set. The tests pin down navigation, Find, events, states, Peek/Poke block reads, file
 * copies and error codes.
 */
#include "TTzDbf.h"
#include "TableTestSupport.h"

namespace vardel {
namespace {

using testing::errorCodeOf;

// Each entry gives a name, a type, a width and a decimal count. The record length the Peek test
// uses follows from them: one deletion-flag byte plus 5+30+20+4+1 = 61.
const std::vector<std::string> kOwnerFields = {
    "owner_id, C, 5, 0", "first, C, 30, 0", "last, C, 20, 0", "amount, N, 4, 0", "paid, L, 1, 0",
};

// Every key ends in str(recno(),5), so equal field values still give distinct keys and ties sort
// by record number. AMOUNT is the only tag with its fourth member true, and it is the tag the
// descending-order test expects highest first.
const TagDefinitions kOwnerTags = {
    {"NAME", "upper(last + first)+str(recno(),5)", "", false, false},
    {"OWNERID", "owner_id+str(recno(),5)", "", false, false},
    {"AMOUNT", "str(amount,4)+str(recno(),5)", "", true, false},
};

class TTzDbfTest : public testing::MemoryTableTest {
protected:
    // DbfFields is set before Open, because opening a missing file creates it from those
    // definitions, as the create test shows when they are bad.
    void SetUp() override
    {
        MemoryTableTest::SetUp();
        table.DbfFields = kOwnerFields;
        table.SetDbfFileName("owners.dbf");
        table.SetExclusive(true);
        ASSERT_TRUE(table.Open());
    }

    // ClearRecord comes first, so fields not named here (paid) go in blank. The appended record
    // stays current afterwards, as the append test expects.
    void add(const std::string& id, const std::string& first, const std::string& last,
             int amount = 0)
    {
        table.ClearRecord();
        table.PutFieldText("owner_id", id);
        table.PutFieldText("first", first);
        table.PutFieldText("last", last);
        table.PutFieldInteger("amount", amount);
        table.AppendRec();
    }

    void index()
    {
        ASSERT_TRUE(table.MakeIndex(kOwnerTags, "owners.mdx"));
        ASSERT_TRUE(table.SetIndexTo("owners.mdx"));
    }

    // Record numbers visited by a First/Skip loop.
    std::vector<uint32_t> walk()
    {
        std::vector<uint32_t> seen;
        for (table.First(); !table.Eof(); table.Skip(1))
            seen.push_back(table.RecNo());
        return seen;
    }

    // The name given here is the one that appears in error details such as "[Owners.First]".
    TTzDbf table{"Owners"};
};

TEST_F(TTzDbfTest, CountIncludesDeletedRecordsWhetherHiddenOrNot)
{
    for (int i = 1; i <= 5; ++i)
        add("0000" + std::to_string(i), "A", "B");
    table.Go(2);
    table.DeleteRec();
    table.Go(4);
    table.DeleteRec();
    EXPECT_EQ(table.RecordCount(), 5u);
    table.SetHideDeletedRecs(true);
    EXPECT_EQ(table.RecordCount(), 5u);
}

// Record 1 is deleted and then hidden. Both a walk and a Find for its key pass it by, and the
// failed Find leaves Eof set, yet Go(1) still lands on it and reports it deleted.
TEST_F(TTzDbfTest, HiddenDeletedRecordsAreSkippedButGoShowsThem)
{
    add("00001", "Ann", "Smith");
    add("00002", "Bob", "Smith");
    add("00003", "Cy", "Smith");
    index();
    table.SetOrderToTag("OWNERID");
    table.Go(1);
    table.DeleteRec();
    table.SetHideDeletedRecs(true);
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 3}));
    EXPECT_FALSE(table.Find("00001"));
    EXPECT_TRUE(table.Eof());
    table.Go(1);
    EXPECT_EQ(table.RecNo(), 1u);
    EXPECT_TRUE(table.Deleted());
}

TEST_F(TTzDbfTest, FailedFindSetsEofAndTheLoopRunsNoTime)
{
    add("00012", "A", "Z");
    index();
    table.SetOrderToTag("ownerid");
    EXPECT_FALSE(table.Find("99"));
    EXPECT_TRUE(table.Eof());
    // A failed Find leaves the record pointer one past the last record: with one record, RecNo is
    // 2.
    EXPECT_EQ(table.RecNo(), table.RecordCount() + 1);
    // No record matches this condition, so the loop body never runs even though First is called.
    table.SetWhileTo("owner_id == \"99\"");
    int visits = 0;
    for (table.First(); !table.Eof(); table.Skip(1))
        ++visits;
    EXPECT_EQ(visits, 0);
}

// The OWNERID keys are "00013    1", "00012    2" and "00012    3". Both "00012" and the partial
// "0001" first match "00012    2", so record 2 is found each time.
TEST_F(TTzDbfTest, FindUsesPartialKeysWhateverTheRecordNumber)
{
    add("00013", "A", "X");
    add("00012", "B", "Y");
    add("00012", "C", "Z");
    index();
    table.SetOrderToTag("OWNERID");
    ASSERT_TRUE(table.Find("00012"));
    EXPECT_EQ(table.RecNo(), 2u);
    ASSERT_TRUE(table.Find("0001"));
    EXPECT_EQ(table.RecNo(), 2u);
}

TEST_F(TTzDbfTest, RangeLoopVisitsExactlyTheMatchingRecordsInTagOrder)
{
    add("00002", "A", "Jones");
    add("00001", "B", "Smith");
    add("00002", "C", "Adams");
    add("00003", "D", "Brown");
    add("00002", "E", "Zed");
    index();
    table.SetOrderToTag("OWNERID");
    // Clearing the while condition first lets First and Find range over every record.
    table.SetWhileTo("");
    table.First();
    ASSERT_TRUE(table.Find("00002"));
    // The expected walk {1,3,5} is the three "00002" records in key order. Record 2 ("00001")
    // sorts before them and record 4 ("00003") after, and neither is visited.
    table.SetWhileTo("owner_id==\"00002\"");
    EXPECT_EQ(walk(), (std::vector<uint32_t>{1, 3, 5}));
    table.SetWhileTo("");
}

// The AMOUNT keys are "  90    1", "  95    2", "  90    3" and "  80    4". In descending order
// they give 2, 3, 1, 4, and the first key beginning with "  90" is record 3's.
TEST_F(TTzDbfTest, DescendingTagGivesHighestFirstAndTiesByDescendingRecord)
{
    add("00001", "A", "A", 90);
    add("00002", "B", "B", 95);
    add("00003", "C", "C", 90);
    add("00004", "D", "D", 80);
    index();
    table.SetOrderToTag("AMOUNT");
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 3, 1, 4}));
    ASSERT_TRUE(table.Find("  90"));
    EXPECT_EQ(table.RecNo(), 3u);  // the first key in tag order that begins with the text
}

// Tag names match by case-insensitive prefix ("owner" selects OWNERID, and "ownerid" works in
// another test). An empty name returns to natural order, and an unknown name throws code 220.
TEST_F(TTzDbfTest, OrderIsChosenByTagNamePrefix)
{
    index();
    EXPECT_TRUE(table.SetOrderToTag("owner"));
    EXPECT_EQ(table.CurrentTag(), "OWNERID");
    EXPECT_TRUE(table.SetOrderToTag(""));
    EXPECT_EQ(table.CurrentTag(), "");
    try {
        table.SetOrderToTag("zip");
        FAIL();
    } catch (const ETableError& e) {
        EXPECT_EQ(e.code(), 220);
        EXPECT_EQ(
            e.detail(),
            "Invalid Index Order Specified: SET_ORDER_TO. [SetOrderToTag(zip)] (DBF=owners.dbf)");
    }
}

// The index exists before the record is appended, so key maintenance enters it. upper() turns
// "smith" into a key that "SMITH" finds.
TEST_F(TTzDbfTest, AppendedRecordIsCurrentAndFindableByUpperCasedName)
{
    index();
    table.SetOrderToTag("NAME");
    add("00001", "Ann", "smith");
    EXPECT_EQ(table.RecNo(), 1u);
    EXPECT_EQ(table.State(), DataSetState::Browse);
    table.First();
    ASSERT_TRUE(table.Find("SMITH"));
    EXPECT_EQ(table.GetFieldString("first"), "Ann");
}

// Records are Carter 1, Adams 2 and Baker 3; Carter is then renamed Zimmer. In NAME order that
// gives Adams 2, Baker 3, Zimmer 1. Both the append and the ReplaceRec must update the tag.
TEST_F(TTzDbfTest, WalkStaysCompleteAfterAppendAndKeyChange)
{
    add("00003", "C", "Carter");
    add("00001", "A", "Adams");
    index();
    table.SetOrderToTag("NAME");
    add("00002", "B", "Baker");
    table.Go(1);
    table.PutFieldText("last", "Zimmer");
    table.ReplaceRec();
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 3, 1}));
}

// Character text is left-aligned and padded to its width, numbers are right-aligned, and a blank
// logical field reads "F". GetFieldText10 gives ten characters here.
TEST_F(TTzDbfTest, FieldTextIsFullWidth)
{
    add("12", "A", "B", 25);
    EXPECT_EQ(table.GetFieldText("owner_id"), "12   ");
    EXPECT_EQ(table.GetFieldText("amount"), "  25");
    EXPECT_EQ(table.GetFieldText("paid"), "F");
    EXPECT_EQ(table.GetFieldText10("first"), std::string(10, ' ').replace(0, 1, "A"));
}

// AppendRec (inside add) and ReplaceRec fire neither event. Edit/Post and Append/Post fire both,
// so each counter ends at 2, and the posted append leaves record 2 current.
TEST_F(TTzDbfTest, PostFiresEventsButDirectCommandsDoNot)
{
    int before = 0;
    int after = 0;
    table.BeforePost = [&](TTzDbf&) { ++before; };
    table.AfterPost = [&](TTzDbf&) { ++after; };
    add("00001", "A", "B");
    table.PutFieldText("first", "C");
    table.ReplaceRec();
    EXPECT_EQ(after, 0);
    table.Edit();
    table.PutFieldText("first", "D");
    table.Post();
    table.Append();
    table.PutFieldText("owner_id", "00002");
    table.Post();
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(table.RecordCount(), 2u);
    EXPECT_EQ(table.RecNo(), 2u);
}

// Cancelling an Edit restores "Ann", and cancelling an Append adds no record and returns to record
// 1. The observer runs on each of the four state changes.
TEST_F(TTzDbfTest, CancelRestoresTheRecordAndStateObserversSeeEveryChange)
{
    add("00001", "Ann", "B");
    std::vector<DataSetState> states;
    table.AddStateObserver([&] { states.push_back(table.State()); });
    table.Edit();
    table.PutFieldText("first", "Zed");
    table.Cancel();
    EXPECT_EQ(table.GetFieldString("first"), "Ann");
    table.Append();
    table.Cancel();
    EXPECT_EQ(table.RecNo(), 1u);
    EXPECT_EQ(states, (std::vector<DataSetState>{DataSetState::Edit, DataSetState::Browse,
                                                 DataSetState::Insert, DataSetState::Browse}));
    EXPECT_EQ(table.RecordCount(), 1u);
}

// Only the second toggle, the recall, fires the restore events, once before and once after, which
// is where the count of 2 comes from. Peek field 0 is the deletion-flag byte.
TEST_F(TTzDbfTest, NavigatorToggleRecallsWithRestoreEvents)
{
    add("00001", "A", "B");
    int restores = 0;
    table.BeforeRestore = [&](TTzDbf&) { ++restores; };
    table.AfterRestore = [&](TTzDbf&) { ++restores; };
    table.ToggleDeleted();
    EXPECT_TRUE(table.Deleted());
    EXPECT_EQ(table.Peek(0, 1), "*");
    table.ToggleDeleted();
    EXPECT_FALSE(table.Deleted());
    EXPECT_EQ(restores, 2);
}

// Setting a filter that the current record fails leaves Eof set rather than moving the pointer.
TEST_F(TTzDbfTest, FilterHidesRecordsAndLeavesEofWhenCurrentFails)
{
    add("00001", "A", "B", 1);
    add("00002", "A", "B", 2);
    add("00003", "A", "B", 3);
    table.Go(1);
    table.SetFilterTo("amount >= 2");
    EXPECT_TRUE(table.IsFilterOn());
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 3}));
    table.SetFilterTo("");
    EXPECT_EQ(walk(), (std::vector<uint32_t>{1, 2, 3}));
}

// Packing renumbers the kept records: "00003" stays 1 and "00001" becomes 2. In OWNERID order that
// is {2,1}, and the current tag survives the pack.
TEST_F(TTzDbfTest, PackRebuildsTheIndexAndMakesRecordOneCurrent)
{
    add("00003", "C", "C");
    add("00002", "B", "B");
    add("00001", "A", "A");
    index();
    table.SetOrderToTag("OWNERID");
    table.Go(2);
    table.DeleteRec();
    EXPECT_TRUE(table.Pack());
    EXPECT_EQ(table.RecordCount(), 2u);
    EXPECT_EQ(table.RecNo(), 1u);
    EXPECT_EQ(table.CurrentTag(), "OWNERID");
    EXPECT_EQ(walk(), (std::vector<uint32_t>{2, 1}));
    EXPECT_TRUE(table.Zap());
    EXPECT_EQ(table.RecordCount(), 0u);
    EXPECT_TRUE(walk().empty());
    EXPECT_FALSE(table.Find("0"));
}

// Field 3 is last, counting the deletion flag as field 0. Peek returns the stored code-page byte
// rather than the Windows-1252 text that was written. Skip(0) re-reads the record so that
// GetFieldString sees what Poke wrote.
TEST_F(TTzDbfTest, PeekReturnsStoredOemBytes)
{
    add("00001", "Ann", "Sch\xF6n");  // o umlaut in 1252
    EXPECT_EQ(table.Peek(3, 1).substr(0, 5), "Sch\x94n");
    table.Poke("Zz", 3, 1);
    table.Skip(0);
    EXPECT_EQ(table.GetFieldString("last"), "Zz");
}

// The data is 3000 × 61 = 183000 bytes, and (183000 + 65535) / 65536 = 3, so a sequential pass may
// read at most three blocks. The header is 32 + 32 × 5 + 1 = 193 bytes.
TEST_F(TTzDbfTest, PeekPassReadsTheFileABlockAtATime)
{
    constexpr uint32_t kCount = 3000;
    for (uint32_t n = 1; n <= kCount; ++n)
        add(std::to_string(n), "First " + std::to_string(n), "Last", static_cast<int>(n % 97));
    table.Close();
    ASSERT_TRUE(table.Open());
    const std::vector<char> file = fs.bytes("owners.dbf");
    const std::size_t recordLength = 61;
    const std::size_t headerLength = 32 + 32 * kOwnerFields.size() + 1;

    fs.resetReads();
    std::string stored;
    for (uint32_t n = 1; n <= kCount; ++n) {
        for (int f = 0; f <= table.FieldCount(); ++f)
            stored += table.Peek(f, n);
    }
    EXPECT_EQ(stored, std::string(file.data() + headerLength, kCount * recordLength));
    const long long blocks = (kCount * recordLength + 65535) / 65536;
    EXPECT_LE(fs.reads(), blocks);

    // Out of order: one read per record, whatever the number of fields peeked.
    fs.resetReads();
    // Records 10 and 1500 are not read in sequence, so each costs one read, whatever the number of
    // fields peeked.
    for (uint32_t n : {10u, 1500u}) {
        for (int f = 0; f <= table.FieldCount(); ++f)
            table.Peek(f, n);
    }
    EXPECT_EQ(fs.reads(), 2);

    // A write drops the block: the next peek sees the new bytes.
    table.Poke("Zed", 3, 11);
    EXPECT_EQ(table.Peek(3, 11).substr(0, 4), "Zed ");
}

// Records are read where they lie in the block read ahead: a walk over several blocks, jumps
// and an edit of a record loaded that way read and write the right record, shared or not.
TEST_F(TTzDbfTest, RecordsReadInTheBlockAreRightAcrossBlocksJumpsAndEdits)
{
    // 2500 × 61 = 152500 bytes, just over 131072. Record 1075 starts 1074 × 61 = 65514 bytes into
    // the record data, so it runs past byte 65536 of that data.
    constexpr uint32_t kCount = 2500;  // a little over two blocks of 61-byte records
    auto firstOf = [](uint32_t n) { return "Chlo\xE9 " + std::to_string(n); };
    for (uint32_t n = 1; n <= kCount; ++n)
        add(std::to_string(n), firstOf(n), "M\xFCller");
    table.Close();
    // The same walk, jumps and edit run once opened exclusive and once shared, closing in between.
    for (bool exclusive : {true, false}) {
        SCOPED_TRACE(exclusive ? "exclusive" : "shared");
        table.SetExclusive(exclusive);
        ASSERT_TRUE(table.Open());
        uint32_t n = 0;
        for (table.First(); !table.Eof(); table.Skip(1)) {
            ++n;
            ASSERT_EQ(table.GetFieldString("first"), firstOf(n));
        }
        EXPECT_EQ(n, kCount);
        for (uint32_t at : {1800u, 7u, 2500u, 1075u}) {
            table.Go(at);
            EXPECT_EQ(table.GetFieldString("first"), firstOf(at));
        }
        // Skip(-1) followed by Skip(1) re-reads record 1077, so the check sees the posted record
        // rather than the edit buffer.
        table.Go(1076);
        table.Skip(1);
        table.Edit();
        table.PutFieldText("last", exclusive ? "Smith" : "Jones");
        table.Post();
        table.Skip(-1);
        table.Skip(1);
        EXPECT_EQ(table.GetFieldString("first"), firstOf(1077));
        EXPECT_EQ(table.GetFieldString("last"), exclusive ? "Smith" : "Jones");
        table.Close();
    }
}

// A second TTzDbf opens the same file. A shared Peek must see the other instance's Poke, so it
// cannot be answered from an old block.
TEST_F(TTzDbfTest, SharedPeekSeesAnotherWriter)
{
    add("00001", "Ann", "Lee");
    table.Close();
    table.SetExclusive(false);
    ASSERT_TRUE(table.Open());
    TTzDbf other("Other");
    other.SetDbfFileName("owners.dbf");
    ASSERT_TRUE(other.Open());
    EXPECT_EQ(table.Peek(3, 1).substr(0, 4), "Lee ");
    other.Poke("Ray", 3, 1);
    EXPECT_EQ(table.Peek(3, 1).substr(0, 4), "Ray ");
}

// Evaluate returns text: amount 12 × 2 gives "24". An unbalanced parenthesis raises 220.
TEST_F(TTzDbfTest, EvaluateGivesTextAndRefusesBadExpressions)
{
    add("00007", "Ann", "Lee", 12);
    EXPECT_EQ(table.Evaluate("trim(first)+' '+trim(last)"), "Ann Lee");
    EXPECT_EQ(table.Evaluate("amount*2"), "24");
    EXPECT_EQ(errorCodeOf([&] { table.Evaluate("trim(first"); }), 220);
}

// Record 1 is deleted before record 2 is added. A same-structure copy must match the source from
// byte 32 on, deletion flag included. Into a different structure, fields go across by name: "Lee"
// fits LAST's five characters, the number lands in a character AMOUNT as "5", EXTRA has no source
// and stays 0, and the deletion flag is still carried.
TEST_F(TTzDbfTest, AppendFromCopiesSameStructureByteForByteAndOtherByName)
{
    add("00001", "Ann", "Lee", 5);
    table.DeleteRec();
    add("00002", "Bo", "\xC9lan", 7);  // E acute
    table.FlushDbf();
    table.CopyStruTo("copy.dbf");
    TTzDbf copy("Copy");
    copy.SetDbfFileName("copy.dbf");
    ASSERT_TRUE(copy.Open());
    copy.AppendFrom("owners.dbf");
    copy.Close();
    table.Close();
    const std::string source = fileText("owners.dbf");
    const std::string copied = fileText("copy.dbf");
    EXPECT_EQ(copied.substr(32), source.substr(32));

    DbfFile::create("other.dbf", {"LAST, C, 5, 0", "AMOUNT, C, 3, 0", "EXTRA, N, 3, 0"});
    TTzDbf other("Other");
    other.SetDbfFileName("other.dbf");
    ASSERT_TRUE(other.Open());
    other.AppendFrom("owners.dbf");
    ASSERT_EQ(other.RecordCount(), 2u);
    other.Go(1);
    EXPECT_TRUE(other.Deleted());
    EXPECT_EQ(other.GetFieldString("last"), "Lee");
    EXPECT_EQ(other.GetFieldString("amount"), "5");
    EXPECT_EQ(other.GetFieldInteger("extra"), 0);
}

// Commands on a closed table raise 1103, with a detail naming the table and the command.
TEST_F(TTzDbfTest, CommandsOnAClosedTableReportDatabaseNotOpen)
{
    table.Close();
    try {
        table.First();
        FAIL();
    } catch (const ETableError& e) {
        EXPECT_EQ(e.code(), 1103);
        EXPECT_EQ(e.detail(), "Database is not open [Owners.First]");
    }
}

// Find needs a tag order; in natural order it raises 254.
TEST_F(TTzDbfTest, FindInNaturalOrderIsRefused)
{
    add("1", "A", "B");
    EXPECT_EQ(errorCodeOf([&] { table.Find("1"); }), 254);
}

// This test has no fixture, so it installs and removes its own file system and notice handler.
// notice is static so the capture-free lambda can reach it. A name without an extension gains
// ".DBF", and the bad field line makes creation, and therefore Open, fail.
TEST(TTzDbfCreateTest, MissingFileThatCannotBeCreatedFailsTheOpen)
{
    MemoryFileSystem fs;
    FileSystem::install(&fs);
    static std::string notice;
    setTableNoticeHandler([](const std::string& message) { notice = message; });
    TTzDbf table("T");
    table.DbfFields = {"bad line"};
    table.SetDbfFileName("x");
    EXPECT_EQ(table.DbfFileName(), "x.DBF");
    EXPECT_FALSE(table.Open());
    EXPECT_EQ(notice, "Could not create \"x.DBF\"");
    EXPECT_FALSE(table.Active());
    setTableNoticeHandler(nullptr);
    FileSystem::install(nullptr);
}

// Moving off an edited record posts the change. Changes made after ClearRecord are dropped on the
// move instead of overwriting the current record.
TEST_F(TTzDbfTest, MovingWhileEditingPostsButABlankedBufferIsDropped)
{
    add("00001", "Ann", "A");
    add("00002", "Bob", "B");
    table.Go(1);
    table.Edit();
    table.PutFieldText("first", "Amy");
    table.Skip(1);  // leaves edit state the way the data set does: the change is posted
    EXPECT_EQ(table.State(), DataSetState::Browse);
    table.Go(1);
    EXPECT_EQ(table.GetFieldString("first"), "Amy");

    table.ClearRecord();
    table.PutFieldText("first", "Never");
    table.First();  // a record begun with ClearRecord is not written over the current one
    EXPECT_EQ(table.GetFieldString("first"), "Amy");
    EXPECT_EQ(table.RecordCount(), 2u);
}

}  // namespace
}  // namespace vardel
