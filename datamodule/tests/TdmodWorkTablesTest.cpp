/*
 * Tests the tables the data module opens on demand rather than at creation: judges, mail, juniors
 * and HIT in userdata, and the work, book and jump-height tables in pgmdata. Each table is looked
 * up by component name through table() and checked for exclusive use, file path and current tag.
 * Tables expected to have no index must leave no index file behind. Other tests show which opens
 * empty their tables, that mail is reopened in its default order while judges is kept, and that
 * work-table rows survive a reopen.
 */
#include "DataModuleTestSupport.h"
#include "Tdmod.h"

#include <functional>
#include <memory>
#include <strings.h>

namespace vardel {
namespace {

namespace fs = std::filesystem;
using testing::ProgramFolderTest;

class TdmodWorkTablesTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        installPgmdata();
        dmod = std::make_unique<Tdmod>(root);
        dmod->dmodCreate();
    }
    void TearDown() override
    {
        dmod.reset();
        ProgramFolderTest::TearDown();
    }

    std::unique_ptr<Tdmod> dmod;
};

TEST_F(TdmodWorkTablesTest, EveryOnDemandTableOpensWithItsIndexAndOrder)
{
    dmod->openJudges();
    dmod->openMail();
    dmod->openJuniors();
    dmod->openHitWinners();
    dmod->openWorkTables();
    dmod->openAgilityBookTables();
    dmod->openObedienceBookTables();
    dmod->openFamilyObedienceBookTables();
    dmod->openJumpHeightTable();

    struct Expected {
        const char* component;
        const char* file;
        const char* index;  // "" when the table has none
        const char* order;
    };
    // Component names are the ones table() resolves; tables without an index expect an empty tag.
    const Expected expected[] = {
        {"Judges", "userdata/judges4.dbf", "judges4.mdx", "NAME"},
        {"Mail", "userdata/qrbmail4.dbf", "qrbmail4.mdx", "NAME"},
        {"Juniors", "userdata/juniors.dbf", "juniors.mdx", "JRNUM"},
        {"HIT", "userdata/HITinfo5.dbf", "HITinfo5.mdx", "SECT"},
        {"Vgate", "pgmdata/vGate5.dbf", "vGate5.mdx", "RunKey"},
        {"vScorLabs", "pgmdata/vScorLabs5.dbf", "vScorLabs5.mdx", "RunKey"},
        {"CheckDB", "pgmdata/CheckDB5.dbf", "CheckDB5.mdx", "OWNER"},
        {"WpLabs", "pgmdata/WpLabs.dbf", "WpLabs.mdx", "OWNER"},
        {"vRunOrd", "pgmdata/vRunOrd.dbf", "", ""},
        {"vRibbons", "pgmdata/vribbon5.dbf", "", ""},
        {"vWpRibbons", "pgmdata/vWpRibbon.dbf", "", ""},
        {"Vagresults", "pgmdata/vAgResults5.dbf", "", ""},
        {"VagCts", "pgmdata/vAgCts.dbf", "", ""},
        {"vObResults", "pgmdata/vObResults5.dbf", "", ""},
        {"vObCts", "pgmdata/vObCts45.dbf", "", ""},
        {"vFOResults", "pgmdata/vFOResults5.dbf", "", ""},
        {"vFOCts", "pgmdata/vFOCts5.dbf", "", ""},
        {"Heights", "pgmdata/vjmphts5.dbf", "", ""},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.component);
        TTzDbf& table = dmod->table(e.component);
        ASSERT_TRUE(table.Active());
        EXPECT_TRUE(table.Exclusive());
        EXPECT_EQ(table.DbfFileName(), (root / e.file).string());
        EXPECT_EQ(strcasecmp(table.CurrentTag().c_str(), e.order), 0) << table.CurrentTag();
        // With no index, no index file may exist under the table's file stem. For example,
        // pgmdata/vRunOrd.dbf must leave no indexs/vRunOrd.mdx.
        fs::path stem = fs::path(e.file).stem();
        if (*e.index) {
            EXPECT_TRUE(fs::is_regular_file(root / "indexs" / e.index));
        } else {
            EXPECT_FALSE(fs::exists(root / "indexs" / (stem.string() + ".mdx")));
        }
    }
}

TEST_F(TdmodWorkTablesTest, JudgesBookAndJumpHeightTablesAreEmptiedOnEveryOpen)
{
    struct Case {
        std::function<void(Tdmod&)> open;
        std::vector<const char*> tables;
    };
    // Pairs each opener with the tables it empties. Three blank rows are added between two opens
    // and must be gone after the second.
    const Case cases[] = {
        {[](Tdmod& d) { d.openAgilityBookTables(); }, {"Vagresults", "VagCts"}},
        {[](Tdmod& d) { d.openObedienceBookTables(); }, {"vObResults", "vObCts"}},
        {[](Tdmod& d) { d.openFamilyObedienceBookTables(); }, {"vFOResults", "vFOCts"}},
        {[](Tdmod& d) { d.openJumpHeightTable(); }, {"Heights"}},
    };
    for (const Case& c : cases) {
        c.open(*dmod);
        for (const char* name : c.tables) {
            TTzDbf& table = dmod->table(name);
            for (int i = 0; i < 3; ++i)
                table.AppendBlank();
        }
        c.open(*dmod);
        for (const char* name : c.tables) {
            SCOPED_TRACE(name);
            EXPECT_EQ(dmod->table(name).RecordCount(), 0u);
            // An emptied table is also positioned at end of file.
            EXPECT_TRUE(dmod->table(name).Eof());
        }
    }
}

TEST_F(TdmodWorkTablesTest, OpenTablesAreKeptExceptTheMailingList)
{
    dmod->openJudges();
    dmod->openMail();
    dmod->Judges.SetOrderToTag("STATE");
    dmod->Mail.SetOrderToTag("ZIP");
    dmod->openJudges();
    dmod->openMail();
    EXPECT_EQ(dmod->Judges.CurrentTag(), "STATE");
    // Judges stays open and keeps the hand-set STATE tag, while mail is reopened and returns to
    // NAME.
    EXPECT_EQ(dmod->Mail.CurrentTag(), "NAME");
}

TEST_F(TdmodWorkTablesTest, WorkTableRowsSurviveAReopenOfTheOthers)
{
    dmod->openWorkTables();
    dmod->vRibbons.AppendBlank();
    dmod->openWorkTables();
    // Reopening the work tables leaves vRibbons alone, so its one blank row remains.
    EXPECT_EQ(dmod->vRibbons.RecordCount(), 1u);
}

}  // namespace
}  // namespace vardel
