/*
 * Tests first-run setup of the data module. dmodCreate builds the program folders, creates or
 * reuses the master tables with their index files, and leaves them open exclusively in their
 * default order. The headers of newly created tables are compared byte for byte. Failure cases
 * check that a missing program data folder, a file standing where a folder belongs, or a damaged
 * table raises an error without changing what is on disk. Further tests cover last-date stamping
 * on post, rebuilding a deleted index, and using a table whose file name differs only in case.
 */
#include "DataModuleTestSupport.h"
#include "Tdmod.h"

#include <array>

namespace vardel {
namespace {

namespace fs = std::filesystem;
using testing::CaseName;
using testing::ProgramFolderTest;

class TdmodCreateTest : public ProgramFolderTest {};

TEST_F(TdmodCreateTest, FirstRunCreatesFoldersMasterTablesAndIndexes)
{
    installPgmdata();
    Tdmod dmod(root);
    dmod.dmodCreate();

    for (const char* folder : {"shows", "userdata", "indexs"})
        EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
    // catdata is made only when a show table is first opened, not by dmodCreate.
    EXPECT_FALSE(fs::exists(root / "catdata"));

    // Pairs each master table with the file it must live in, its index file under indexs, and the
    // tag it is left ordered by.
    struct Master {
        TTzDbf& table;
        const char* file;
        const char* index;
        const char* order;
    };
    const Master masters[] = {
        {dmod.Dogs, "userdata/dogmaster45.dbf", "dogmaster45.mdx", "REGNUM"},
        {dmod.Owners, "userdata/Owners4.dbf", "Owners4.mdx", "NAME"},
        {dmod.Breeds, "userdata/qrbbreeds4.dbf", "qrbbreeds4.mdx", "BREEDNAME"},
        {dmod.ShowClasses, "pgmdata/qrbclass45a.dbf", "qrbclass45a.mdx", "NAME"},
        {dmod.ShowDates, "userdata/shwdates5.dbf", "shwdates5.mdx", "SHOWNUM"},
    };
    for (const Master& master : masters) {
        SCOPED_TRACE(master.file);
        EXPECT_TRUE(fs::is_regular_file(root / master.file));
        EXPECT_TRUE(fs::is_regular_file(root / "indexs" / master.index));
        ASSERT_TRUE(master.table.Active());
        EXPECT_TRUE(master.table.Exclusive());
        EXPECT_EQ(master.table.CurrentTag(), master.order);
    }
    // The class table lives in pgmdata and must already hold the installed rows.
    EXPECT_EQ(dmod.ShowClasses.RecordCount(), 32u);

    // The show template table is opened as well, but with no tag selected.
    ASSERT_TRUE(dmod.Show.Active());
    EXPECT_TRUE(dmod.Show.Exclusive());
    EXPECT_EQ(dmod.Show.FieldCount(), 127);
    EXPECT_EQ(dmod.Show.CurrentTag(), "");
    // Tables that are opened on demand stay closed after creation.
    EXPECT_FALSE(dmod.TzDbf1.Active());
    EXPECT_FALSE(dmod.Judges.Active());
}

// Describes one freshly created table. Only the first 64 bytes are compared, which are the file
// prologue and the first field descriptor. The field list terminator and the end-of-file mark are
// then checked where headerLength puts them.
struct HeaderCase {
    std::string name;
    std::string file;
    std::vector<unsigned char> prologue;    // bytes 0..11; 12..31 are zero
    std::vector<unsigned char> descriptor;  // first field descriptor, bytes 0..17; the rest zero
    std::size_t headerLength;

    // Gives gtest a readable case name in its output.
    friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class TdmodMasterHeaderTest : public ProgramFolderTest,
                              public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(TdmodMasterHeaderTest, NewMasterTableHeaderIsByteExact)
{
    const HeaderCase& c = GetParam();
    installPgmdata();
    {
        // The block ends the data module's life before the file is read, so no table holds the
        // file while its bytes are checked.
        Tdmod dmod(root);
        dmod.dmodCreate();
    }
    std::vector<unsigned char> bytes = fileBytes(root / "userdata" / c.file);
    ASSERT_EQ(bytes.size(), c.headerLength + 1);  // no records, then the end-of-file mark
    // The expected image is zero everywhere except for the prologue at offset 0 and the first
    // field descriptor at offset 32, just after the 32-byte file header.
    std::vector<unsigned char> expected(64, 0);
    std::copy(c.prologue.begin(), c.prologue.end(), expected.begin());
    std::copy(c.descriptor.begin(), c.descriptor.end(), expected.begin() + 32);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 64), expected);
    // With no records these are the last two bytes. For the dog master, bytes 480 and 481 hold
    // them, in a file of 482 bytes.
    EXPECT_EQ(bytes[c.headerLength - 1], 0x0D);
    EXPECT_EQ(bytes[c.headerLength], 0x1A);
}

// Dog master: 14 fields, header 32 + 14 * 32 + 1 = 481 (0x01E1), record 1 + 186 = 187 (0xBB).
// Owners: 13 fields, header 32 + 13 * 32 + 1 = 449 (0x01C1), record 1 + 307 = 308 (0x0134).
// Both dated 2025-03-07: year byte 125, month 3, day 7.
INSTANTIATE_TEST_SUITE_P(
    Masters, TdmodMasterHeaderTest,
    ::testing::Values(HeaderCase{"DogMaster",
                                 "dogmaster45.dbf",
                                 {0x03, 125, 3, 7, 0, 0, 0, 0, 0xE1, 0x01, 0xBB, 0x00},
                                 {'R', 'E', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 'C', 0, 0, 0, 0, 10, 0},
                                 481},
                      HeaderCase{
                          "Owners",
                          "Owners4.dbf",
                          {0x03, 125, 3, 7, 0, 0, 0, 0, 0xC1, 0x01, 0x34, 0x01},
                          {'O', 'W', 'N', 'E', 'R', '_', 'I', 'D', 0, 0, 0, 'C', 0, 0, 0, 0, 5, 0},
                          449}),
    CaseName());

TEST_F(TdmodCreateTest, MissingPgmdataStopsBeforeCreatingAnything)
{
    Tdmod dmod(root);
    // The pgmdata check comes first, so neither folder exists afterwards.
    EXPECT_EQ(dataModuleErrorOf([&] { dmod.dmodCreate(); }),
              "Program data folder is missing: " + rootText() + "pgmdata/");
    EXPECT_FALSE(fs::exists(root / "shows"));
    EXPECT_FALSE(fs::exists(root / "userdata"));
}

TEST_F(TdmodCreateTest, FileInPlaceOfAFolderGivesCannotCreate)
{
    // Each folder name is blocked in turn by a plain file in a fresh root. Creation must stop with
    // that folder's own message before any master table opens.
    for (const char* folder : {"shows", "userdata", "indexs"}) {
        SCOPED_TRACE(folder);
        fs::remove_all(root);
        fs::create_directory(root);
        installPgmdata();
        writeFile(root / folder, "not a folder");
        Tdmod dmod(root);
        EXPECT_EQ(dataModuleErrorOf([&] { dmod.dmodCreate(); }),
                  "Cannot create " + rootText() + folder + "/");
        EXPECT_FALSE(dmod.Dogs.Active());
    }
}

TEST_F(TdmodCreateTest, DamagedMasterTableRaisesAndStaysUnchanged)
{
    installPgmdata();
    {
        Tdmod dmod(root);
        dmod.dmodCreate();
    }
    const fs::path owners = root / "userdata" / "Owners4.dbf";
    // Two damaged forms of the owners file are tried in turn.
    const std::string damages[] = {
        std::string("\x03\x7d\x03\x07\x00\x00", 6),  // header cut short
        std::string(),                               // empty file
    };
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged.size());
        writeFile(owners, damaged);
        // The bytes are captured after writing so the test can show that the failed open neither
        // repaired nor truncated the file.
        std::vector<unsigned char> before = fileBytes(owners);
        Tdmod dmod(root);
        // Any nonzero table error code counts; the exact code is not pinned.
        EXPECT_NE(tableErrorOf([&] { dmod.dmodCreate(); }), 0);
        EXPECT_FALSE(dmod.Owners.Active());
        EXPECT_EQ(fileBytes(owners), before);
    }
}

TEST_F(TdmodCreateTest, PostStampsLastDateOnDogsAndOwners)
{
    installPgmdata();
    Tdmod dmod(root);
    dmod.dmodCreate();
    for (TTzDbf* table : {&dmod.Dogs, &dmod.Owners}) {
        SCOPED_TRACE(table->Name());
        table->Append();
        // Dogs are keyed on reg and owners on owner_id, so each table gets its own key field
        // before the post.
        table->PutFieldText(table == &dmod.Dogs ? "reg" : "owner_id", "X1");
        table->Post();
        // The test never sets lastdate, so the value must come from the post itself.
        EXPECT_EQ(table->GetFieldDate("lastdate"), DbfDate::fromYmd(2025, 3, 7));
    }
}

TEST_F(TdmodCreateTest, LostIndexFileIsRebuiltFromTheRecords)
{
    installPgmdata();
    {
        Tdmod dmod(root);
        dmod.dmodCreate();
        // Records are appended out of key order, so the rebuilt index has to sort them.
        for (const char* reg : {"QR300", "QR100", "QR200"}) {
            dmod.Dogs.Append();
            dmod.Dogs.PutFieldText("reg", reg);
            dmod.Dogs.Post();
        }
    }
    fs::remove(root / "indexs" / "dogmaster45.mdx");
    Tdmod dmod(root);
    dmod.dmodCreate();
    EXPECT_TRUE(fs::exists(root / "indexs" / "dogmaster45.mdx"));
    EXPECT_EQ(dmod.Dogs.RecordCount(), 3u);
    // QR100 was appended second, yet after reopening the table sits on it because it has the
    // lowest REGNUM key.
    EXPECT_EQ(dmod.Dogs.GetFieldString("reg"), "QR100");  // first in REGNUM order
    ASSERT_TRUE(dmod.Dogs.Find("QR200"));
    // QR200 was appended third, so its physical record number is 3 even though the index places it
    // second.
    EXPECT_EQ(dmod.Dogs.RecNo(), 3u);
}

TEST_F(TdmodCreateTest, ExistingTableInAnotherCaseIsUsed)
{
    installPgmdata();
    fs::create_directory(root / "userdata");
    {
        // A lower-case owners4.dbf is written with the Owners field definition and closed when
        // this scope ends. dmodCreate must then open that file rather than create Owners4.dbf
        // beside it.
        TTzDbf old("Owners");
        old.DbfFields = tableDefinition("Owners").fields;
        old.SetDbfFileName((root / "userdata" / "owners4.dbf").string());
        ASSERT_TRUE(old.Open());
        old.ClearRecord();
        old.PutFieldText("owner_id", "00007");
        old.AppendRec();
    }
    Tdmod dmod(root);
    dmod.dmodCreate();
    EXPECT_EQ(dmod.Owners.RecordCount(), 1u);
    EXPECT_FALSE(fs::exists(root / "userdata" / "Owners4.dbf"));
}

}  // namespace
}  // namespace vardel
