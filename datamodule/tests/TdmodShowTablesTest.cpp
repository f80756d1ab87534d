/*
 * Tests the per-show tables. Each one is opened for a show number in catdata/cat followed by the
 * five-digit number, and its index in indexs is named after the table plus that number. A
 * parameterized suite checks the file, index and order of every show table. A fixture that runs
 * dmodCreate first covers show-number checks, copying the catalog from its template, deleting it,
 * rebuilding on each open, folder-creation failures, keeping or reopening an open table, and
 * indexing the show entry table under its own file name.
 */
#include "DataModuleTestSupport.h"
#include "Tdmod.h"

#include <functional>
#include <memory>
#include <strings.h>

namespace vardel {
namespace {

namespace fs = std::filesystem;
using testing::CaseName;
using testing::ProgramFolderTest;

// Describes one show table: how to open it for a show, how to reach its member, its file in the
// show folder, its index file, and the tag it ends up on.
struct ShowTableCase {
    std::string name;
    std::function<void(Tdmod&, int)> open;
    std::function<TTzDbf&(Tdmod&)> table;
    std::string file;
    std::string index;  // for show 38
    std::string order;

    friend void PrintTo(const ShowTableCase& c, std::ostream* os) { *os << c.name; }
};

class TdmodShowTableTest : public ProgramFolderTest,
                           public ::testing::WithParamInterface<ShowTableCase> {};

TEST_P(TdmodShowTableTest, OpensInTheShowFolderWithItsIndexAndOrder)
{
    const ShowTableCase& c = GetParam();
    installPgmdata();
    Tdmod dmod(root);
    dmod.dmodCreate();
    c.open(dmod, 38);

    TTzDbf& table = c.table(dmod);
    EXPECT_TRUE(fs::is_regular_file(root / "catdata" / "cat00038" / c.file));
    EXPECT_TRUE(fs::is_regular_file(root / "indexs" / c.index));
    ASSERT_TRUE(table.Active());
    EXPECT_TRUE(table.Exclusive());
    // Tags are compared without regard to case because some expected names are written in mixed
    // case, such as DbKey.
    EXPECT_EQ(strcasecmp(table.CurrentTag().c_str(), c.order.c_str()), 0) << table.CurrentTag();
}

// Expands to the two lambdas each case needs: one calls the opener with the show number, and the
// other returns the member table.
#define SHOW_TABLE(member, op)                                                                     \
    [](Tdmod& d, int show) { d.op(show); }, [](Tdmod& d) -> TTzDbf& { return d.member; }

INSTANTIATE_TEST_SUITE_P(
    PerShow, TdmodShowTableTest,
    ::testing::Values(ShowTableCase{"ShwJudges", SHOW_TABLE(ShwJudges, openShowJudges),
                                    "shwjudge4.dbf", "shwjudge00038.mdx", "DAYKEY"},
                      ShowTableCase{"RunOrder", SHOW_TABLE(RunOrder, openRunOrder), "runorder.dbf",
                                    "runorder00038.mdx", "CATKEY"},
                      ShowTableCase{"Results", SHOW_TABLE(Results, openResults), "results.dbf",
                                    "results00038.mdx", "REGKEY"},
                      ShowTableCase{"SCT", SHOW_TABLE(SCT, openCourseTimes), "sctinfo.dbf",
                                    "sctinfo00038.mdx", "DBKEY"},
                      ShowTableCase{"Catalog", SHOW_TABLE(Catalog, openCatalog), "catalog.dbf",
                                    "catalog00038.mdx", "DBKEY"},
                      ShowTableCase{"MinCat", SHOW_TABLE(MinCat, openMiniCatalog), "mincat.dbf",
                                    "mincat00038.mdx", "SRTKEYARM"},
                      ShowTableCase{"JRInfo", SHOW_TABLE(JRInfo, openJuniorResults), "JrInfo5.dbf",
                                    "JrInfo00038.mdx", "JRKEY"},
                      ShowTableCase{"WpResults", SHOW_TABLE(WpResults, openWpResults),
                                    "WpResults.dbf", "WpResults00038.mdx", "REG"},
                      ShowTableCase{"vHitSum", SHOW_TABLE(vHitSum, openAgilitySummary),
                                    "vHitSum.dbf", "vHitSum00038.mdx", "DbKey"}),
    CaseName());

#undef SHOW_TABLE

class TdmodShowTablesTest : public ProgramFolderTest {
protected:
    // Every test here starts from a root with program data installed and the master tables
    // created.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installPgmdata();
        dmod = std::make_unique<Tdmod>(root);
        dmod->dmodCreate();
    }
    void TearDown() override
    {
        // Releases the data module before the base class tear-down runs.
        dmod.reset();
        ProgramFolderTest::TearDown();
    }

    // Builds the show folder path from a five-digit number text, so "00038" gives
    // catdata/cat00038.
    fs::path showFolder(const char* number) const
    {
        return root / "catdata" / (std::string("cat") + number);
    }

    std::unique_ptr<Tdmod> dmod;
};

TEST_F(TdmodShowTablesTest, ShowNumberTextHasFiveDigits)
{
    EXPECT_EQ(showNumberText(38), "00038");
    EXPECT_EQ(showNumberText(1), "00001");
    EXPECT_EQ(showNumberText(99999), "99999");
    // Zero, negative numbers and anything longer than five digits are refused before any folder is
    // made, which the catdata check below confirms.
    for (int invalid : {0, -1, 100000}) {
        SCOPED_TRACE(invalid);
        EXPECT_EQ(dataModuleErrorOf([&] { dmod->openResults(invalid); }),
                  "Invalid show number: " + std::to_string(invalid));
    }
    EXPECT_FALSE(fs::exists(root / "catdata"));
}

TEST_F(TdmodShowTablesTest, CatalogIsAnEmptyCopyOfTheTemplate)
{
    // A template with a field the catalog's own list lacks shows where the structure came from.
    std::vector<std::string> fields = tableDefinition("Catalog").fields;
    // Adding a field that the catalog's own definition lacks lets the test tell a copied template
    // apart from a table built from the definition.
    fields.push_back("extra, C, 3, 0");
    fs::remove(root / "pgmdata" / "catdb5.dbf");
    {
        TTzDbf catTemplate("CatTemplate");
        catTemplate.DbfFields = fields;
        catTemplate.SetDbfFileName((root / "pgmdata" / "catdb5.dbf").string());
        ASSERT_TRUE(catTemplate.Open());
        catTemplate.ClearRecord();
        catTemplate.PutFieldText("dog", "TEMPLATE ROW");
        // The template holds one row so the test can show that rows are not carried into the
        // catalog.
        catTemplate.AppendRec();
    }
    dmod->openCatalog(38);
    ASSERT_TRUE(dmod->Catalog.Active());
    // The field count and the field names in order must match the template, extra field included.
    // Field numbers start at 1.
    ASSERT_EQ(dmod->Catalog.FieldCount(), static_cast<int>(fields.size()));
    for (int i = 1; i <= dmod->Catalog.FieldCount(); ++i) {
        std::string name = fields[static_cast<std::size_t>(i - 1)];
        // Keeps only the name before the first comma, so "extra, C, 3, 0" gives extra.
        name = name.substr(0, name.find(','));
        EXPECT_EQ(strcasecmp(dmod->Catalog.Field(i).c_str(), name.c_str()), 0) << i;
    }
    EXPECT_EQ(dmod->Catalog.RecordCount(), 0u);
}

TEST_F(TdmodShowTablesTest, MissingCatalogTemplateRaises)
{
    fs::remove(root / "pgmdata" / "catdb5.dbf");
    // Without a template the open fails with file not found and leaves no catalog behind.
    EXPECT_EQ(tableErrorOf([&] { dmod->openCatalog(38); }), err::kFileNotFound);
    EXPECT_FALSE(fs::exists(root / "pgmdata" / "catdb5.dbf"));
    EXPECT_FALSE(fs::exists(showFolder("00038") / "catalog.dbf"));
}

TEST_F(TdmodShowTablesTest, DeleteCatalogRemovesFileAndIndex)
{
    dmod->openCatalog(38);
    dmod->Catalog.ClearRecord();
    dmod->Catalog.PutFieldText("dog", "REX");
    dmod->Catalog.AppendRec();
    dmod->deleteCatalog(38);
    EXPECT_FALSE(dmod->Catalog.Active());
    EXPECT_FALSE(fs::exists(showFolder("00038") / "catalog.dbf"));
    EXPECT_FALSE(fs::exists(root / "indexs" / "catalog00038.mdx"));

    // Reopening after the delete makes a fresh, empty catalog.
    dmod->openCatalog(38);
    EXPECT_EQ(dmod->Catalog.RecordCount(), 0u);

    // A show without a catalog: nothing to delete and no folder made for it.
    dmod->deleteCatalog(39);
    EXPECT_FALSE(fs::exists(showFolder("00039")));
}

TEST_F(TdmodShowTablesTest, AgilitySummaryIsMadeAgainEmptyEachTime)
{
    // Opening the agility summary recreates it, so the row appended between the two opens is gone.
    dmod->openAgilitySummary(38);
    dmod->vHitSum.ClearRecord();
    dmod->vHitSum.PutFieldText("dbkey3", "A1A");
    dmod->vHitSum.AppendRec();
    dmod->openAgilitySummary(38);
    EXPECT_EQ(dmod->vHitSum.RecordCount(), 0u);
    // The recreated table still offers its srtkey tag.
    dmod->vHitSum.SetOrderToTag("srtkey");
    EXPECT_EQ(strcasecmp(dmod->vHitSum.CurrentTag().c_str(), "srtkey"), 0);
}

TEST_F(TdmodShowTablesTest, RunningOrderExistsOnlyOnceOpened)
{
    // Asking whether a running order exists creates no folder.
    EXPECT_FALSE(dmod->runOrderExists(38));
    EXPECT_FALSE(fs::exists(root / "catdata"));
    dmod->openRunOrder(38);
    EXPECT_TRUE(dmod->runOrderExists(38));
    EXPECT_FALSE(dmod->runOrderExists(39));
}

TEST_F(TdmodShowTablesTest, UncreatableShowFoldersGiveTheirMessages)
{
    // A plain file where catdata should be makes the first folder step fail. Once that is cleared,
    // a file where the show folder should be makes the second step fail with its own message.
    writeFile(root / "catdata", "not a folder");
    EXPECT_EQ(dataModuleErrorOf([&] { dmod->openResults(38); }),
              "Cannot create " + rootText() + "catdata/");
    EXPECT_FALSE(dmod->Results.Active());

    fs::remove(root / "catdata");
    fs::create_directory(root / "catdata");
    writeFile(showFolder("00038"), "not a folder");
    EXPECT_EQ(dataModuleErrorOf([&] { dmod->openResults(38); }),
              "Cannot create Special Data Folder" + rootText() + "catdata/cat00038/");
    EXPECT_FALSE(dmod->Results.Active());
}

TEST_F(TdmodShowTablesTest, OpenTableIsKeptForItsShowAndReopenedForAnother)
{
    dmod->openResults(38);
    dmod->Results.SetOrderToTag("DBKEY");
    // Opening the same show again keeps the open table, so the hand-set tag survives. A different
    // show reopens the table in that show's folder with its default tag.
    dmod->openResults(38);
    EXPECT_EQ(dmod->Results.CurrentTag(), "DBKEY");  // left as it was
    dmod->openResults(39);
    EXPECT_EQ(dmod->Results.CurrentTag(), "REGKEY");
    EXPECT_EQ(dmod->Results.DbfFileName(), (showFolder("00039") / "results.dbf").string());

    // The mini catalog is reopened every time, back in its initial order.
    dmod->openMiniCatalog(38);
    dmod->MinCat.SetOrderToTag("OWNER");
    dmod->openMiniCatalog(38);
    EXPECT_EQ(dmod->MinCat.CurrentTag(), "SRTKEYARM");
}

TEST_F(TdmodShowTablesTest, ShowTableIsIndexedUnderTheShowFileName)
{
    // The show file is made as an empty copy of the show template's structure, then opened as the
    // entry table TzDbf1.
    fs::path showFile = root / "shows" / "QRB-00038-10-03-2009.dbf";
    dmod->Show.CopyStruTo(showFile.string());
    dmod->openShowTable(showFile);
    ASSERT_TRUE(dmod->TzDbf1.Active());
    EXPECT_TRUE(dmod->TzDbf1.Exclusive());
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");
    EXPECT_TRUE(fs::is_regular_file(root / "indexs" / "QRB-00038-10-03-2009.mdx"));

    // Posting an entry is flushed at once.
    dmod->TzDbf1.Append();
    dmod->TzDbf1.PutFieldText("last", "SMITH");
    dmod->TzDbf1.Post();
    // Byte 4 of the header is the low byte of the record count, so a value of 1 shows the post
    // reached the disk.
    EXPECT_EQ(fileBytes(showFile)[4], 1);

    dmod->closeShowTable();
    EXPECT_FALSE(dmod->TzDbf1.Active());
}

}  // namespace
}  // namespace vardel
