/*
 * Tests the results table of show 38 as loaded for one class key from the entries table.
 * loadClassRows opens or creates the table, purges unscored rows of every class, adds or refreshes
 * a row for each entry in the class, and filters the table to that class. Other tests cover
 * purgeUnscoredRows directly, the building of quoted filter expressions, and deleteHighlightedRow.
 * visibleRegs walks the table under its current filter and order, and scoreRow clears the filter
 * so it can find a reg in any class.
 */
#include "ResultsTable.h"
#include "ScoringFixture.h"
#include "TableError.h"

#include <filesystem>

namespace vardel {
namespace {

using testing::ScoringFixture;

class ResultsTableTest : public ScoringFixture {
protected:
    // Registration numbers of the visible results rows in the current order.
    std::vector<std::string> visibleRegs()
    {
        // Reads the rows visible under the current filter and order, not every row in the table.
        std::vector<std::string> regs;
        TTzDbf& r = dmod->Results;
        for (r.First(); !r.Eof(); r.Next())
            regs.push_back(r.GetFieldString("reg"));
        return regs;
    }

    void scoreRow(const std::string& reg, const std::string& score)
    {
        TTzDbf& r = dmod->Results;
        // Clears the class filter first; this leaves the table unfiltered for whatever the test
        // does next.
        r.SetFilterTo("");
        // Edits only the first row found with this reg; the test fails if no row has it.
        for (r.First(); !r.Eof(); r.Next()) {
            if (r.GetFieldString("reg") == reg) {
                r.Edit();
                r.PutFieldText("score", score);
                r.Post();
                return;
            }
        }
        FAIL() << reg;
    }
};

TEST_F(ResultsTableTest, MissingTableIsCreatedAndAgilityRowsTakeTheirDivisionOnly)
{
    // Only AG01 qualifies: AG02 is in division 1, AG03 is deleted below, and AG04 is entered for
    // trial 2.
    addEntry("AG01", "2", {{"d1t1a1b", "T"}, {"handicap", "T"}, {"giant", "T"}, {"veteran", "T"}});
    addEntry("AG02", "1", {{"d1t1a1b", "T"}});
    uint32_t gone = addEntry("AG03", "2", {{"d1t1a1b", "T"}});
    addEntry("AG04", "2", {{"d1t2a1b", "T"}});
    dmod->TzDbf1.Go(gone);
    dmod->TzDbf1.DeleteRec();
    std::filesystem::path file = root / "catdata" / "cat00038" / "results.dbf";

    EXPECT_TRUE(loadClassRows(*dmod, "11A1B2", Section::Agility));

    EXPECT_TRUE(dmod->Results.Active());
    EXPECT_EQ(dmod->Results.DbfFileName(), file.string());
    EXPECT_EQ(visibleRegs(), std::vector<std::string>{"AG01"});
    TTzDbf& r = dmod->Results;
    r.First();
    EXPECT_EQ(r.GetFieldInteger("shownum"), 38);
    // The day, trial and db_key fields joined together give back the class key that was loaded.
    EXPECT_EQ(r.GetFieldText("day") + r.GetFieldText("trial") + r.GetFieldText("db_key"), "11A1B2");
    EXPECT_EQ(r.GetFieldString("dog"), "DOG AG01");
    EXPECT_EQ(r.GetFieldString("armband"), "101");
    EXPECT_TRUE(r.GetFieldBool("handicap"));
    EXPECT_TRUE(r.GetFieldBool("giant"));
    // The results field vet is taken from the entry's veteran flag.
    EXPECT_TRUE(r.GetFieldBool("vet"));
    EXPECT_EQ(r.GetFieldString("score"), "");
    // A new row starts with an empty score and a zero sort key.
    EXPECT_EQ(r.GetFieldFloat("srt_score"), 0);
    EXPECT_EQ(r.RecordCount(), 1u);
}

TEST_F(ResultsTableTest, EachSectionFillsItsOwnFields)
{
    addEntry("OB01", "3",
             {{"d2t1gn", "T"},
              {"d2t1ua", "T"},
              {"handicap", "T"},
              {"giant", "T"},
              {"d1t2r3a", "T"},
              {"d1t1fo", "T"}});
    ASSERT_TRUE(loadClassRows(*dmod, "21GN  ", Section::Obedience));
    dmod->Results.First();
    EXPECT_TRUE(dmod->Results.GetFieldBool("nonreg"));
    EXPECT_TRUE(dmod->Results.GetFieldBool("handicap"));
    // Obedience leaves giant false even though the entry has it set, while handicap is copied.
    EXPECT_FALSE(dmod->Results.GetFieldBool("giant"));

    // Rows never scored are purged by the next load, so score the previous one each time.
    dmod->Results.Edit();
    dmod->Results.PutFieldText("score", "180");
    dmod->Results.Post();
    // Given without trailing padding, the key "21UA" still loads the same class as "21UA  ".
    ASSERT_TRUE(loadClassRows(*dmod, "21UA", Section::Obedience));
    dmod->Results.First();
    EXPECT_FALSE(dmod->Results.GetFieldBool("nonreg"));

    ASSERT_TRUE(loadClassRows(*dmod, "12R3A ", Section::Rally));
    dmod->Results.First();
    EXPECT_EQ(dmod->Results.GetFieldString("div"), "3");
    EXPECT_FALSE(dmod->Results.GetFieldBool("handicap"));

    ASSERT_TRUE(loadClassRows(*dmod, "11FO  ", Section::FamObed));
    dmod->Results.First();
    EXPECT_TRUE(dmod->Results.GetFieldBool("handicap"));
    EXPECT_FALSE(dmod->Results.GetFieldBool("nonreg"));
    EXPECT_EQ(dmod->Results.GetFieldString("div"), "");
}

TEST_F(ResultsTableTest, ClassWithoutEntriesIsReportedAndLeftUnfiltered)
{
    addEntry("OB01", "2", {{"d1t1ua", "T"}});
    // Returns false when no entry is in the class and turns the filter off; kNoEntriesMessage
    // holds the text for the caller.
    EXPECT_FALSE(loadClassRows(*dmod, "11UB  ", Section::Obedience));
    EXPECT_FALSE(dmod->Results.IsFilterOn());
    EXPECT_STREQ(kNoEntriesMessage, "No Entries for this class");
}

TEST_F(ResultsTableTest, LoadPurgesUnscoredRowsOfEveryClassAndReloadRecreatesThem)
{
    addEntry("DG01", "2", {{"d1t1ua", "T"}, {"d1t1ub", "T"}});
    addEntry("DG02", "2", {{"d1t1ua", "T"}, {"d1t1ub", "T"}});
    ASSERT_TRUE(loadClassRows(*dmod, "11UA  ", Section::Obedience));
    scoreRow("DG01", "ABSENT");
    ASSERT_TRUE(loadClassRows(*dmod, "11UB  ", Section::Obedience));
    // Only DG01's UA row has a score, so DG02's UA row goes, leaving that row plus the two new UB
    // rows: three in all.
    EXPECT_EQ(dmod->Results.RecordCount(), 3u);  // DG02's UA row was purged

    ASSERT_TRUE(loadClassRows(*dmod, "11UA  ", Section::Obedience));
    EXPECT_EQ(visibleRegs(), (std::vector<std::string>{"DG01", "DG02"}));
    // Neither UB row was scored, so both are purged, and DG02's UA row is made again; DG01's
    // ABSENT row is kept and listed first.
    EXPECT_EQ(dmod->Results.RecordCount(), 2u);  // both UB rows purged, DG02's UA made again
    dmod->Results.First();
    EXPECT_EQ(dmod->Results.GetFieldString("score"), "ABSENT");
}

// A time typed while its score was refused (cleared) keeps the row through the next load.
TEST_F(ResultsTableTest, RowWithATypedTimeSurvivesThePurge)
{
    addEntry("RA01", "2", {{"d1t1r1a", "T"}});
    ASSERT_TRUE(loadClassRows(*dmod, "11R1A ", Section::Rally));
    dmod->Results.First();
    dmod->Results.Edit();
    dmod->Results.PutFieldText("runtime", "1.02.50");
    dmod->Results.Post();
    // The return value is the number of rows purged; a non-empty runtime keeps the row even though
    // its score is empty.
    EXPECT_EQ(purgeUnscoredRows(dmod->Results), 0u);
    ASSERT_EQ(dmod->Results.RecordCount(), 1u);
    dmod->Results.Go(1);
    EXPECT_EQ(dmod->Results.GetFieldString("runtime"), "1.02.50");
}

TEST_F(ResultsTableTest, ReloadRefreshesScoredRowFromTheEntryWithoutDuplicating)
{
    uint32_t entry = addEntry("DG01", "2", {{"d1t1a3", "T"}});
    ASSERT_TRUE(loadClassRows(*dmod, "11A32 ", Section::Agility));
    scoreRow("DG01", "195");
    dmod->TzDbf1.Go(entry);
    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("dog", "NEW NAME");
    dmod->TzDbf1.PutFieldText("breed", "Nova Scotia Duck Tolling Ret");
    dmod->TzDbf1.PutFieldText("arm", "555");
    dmod->TzDbf1.PutFieldBool("veteran", true);
    dmod->TzDbf1.Post();

    ASSERT_TRUE(loadClassRows(*dmod, "11A32", Section::Agility));

    ASSERT_EQ(dmod->Results.RecordCount(), 1u);
    dmod->Results.First();
    EXPECT_EQ(dmod->Results.GetFieldString("dog"), "NEW NAME");
    // The breed is cut to the 22 characters the results field holds.
    EXPECT_EQ(dmod->Results.GetFieldText("breed"), "Nova Scotia Duck Tolli");
    EXPECT_EQ(dmod->Results.GetFieldString("armband"), "555");
    EXPECT_TRUE(dmod->Results.GetFieldBool("vet"));
    // Refreshing from the entry keeps the typed score, and no second row is added.
    EXPECT_EQ(dmod->Results.GetFieldString("score"), "195");
}

TEST_F(ResultsTableTest, RefreshAndNewRowsRunTheTablesBeforePostHandler)
{
    addEntry("DG01", "2", {{"d1t1r1a", "T"}});
    int posts = 0;
    dmod->openResults(38);
    // Counts posts: one for the new row, one from scoreRow, and one when the reload refreshes the
    // row, which gives 1 and then 3.
    dmod->Results.BeforePost = [&posts](TTzDbf&) { ++posts; };
    ASSERT_TRUE(loadClassRows(*dmod, "11R1A ", Section::Rally));
    EXPECT_EQ(posts, 1);
    scoreRow("DG01", "88");
    ASSERT_TRUE(loadClassRows(*dmod, "11R1A ", Section::Rally));
    EXPECT_EQ(posts, 3);
    EXPECT_EQ(dmod->Results.RecordCount(), 1u);
}

TEST_F(ResultsTableTest, TypedQuotesCannotChangeTheClassFilter)
{
    EXPECT_EQ(classFilterExpression("11UA  "), "day + trial + db_key==\"11UA  \"");
    // Each double quote in the value is taken out of the quoted string and joined back in as '"',
    // so a typed quote cannot end the literal.
    EXPECT_EQ(expressionLiteral("a\"b'c"), "\"a\"+'\"'+\"b'c\"");
    EXPECT_EQ(expressionLiteral("\""), "\"\"+'\"'");
    addEntry("DG01", "2", {{"d1t1ua", "T"}});
    ASSERT_TRUE(loadClassRows(*dmod, "11UA  ", Section::Obedience));
    scoreRow("DG01", "190");

    TTzDbf& r = dmod->Results;
    for (std::string typed :
         {std::string("11UA\"+\""), std::string("1\" .OR. \"1\"==\"1"), std::string("\"'\"")}) {
        SCOPED_TRACE(typed);
        EXPECT_NO_THROW(r.SetFilterTo(classFilterExpression(typed)));
        // The typed keys match no row, so the filtered table is empty and showOnlyClass returns
        // false.
        EXPECT_TRUE(visibleRegs().empty());
        EXPECT_FALSE(showOnlyClass(r, typed));
    }
}

TEST_F(ResultsTableTest, DeleteHighlightedRowMarksItDeleted)
{
    addEntry("DG01", "2", {{"d1t1ua", "T"}});
    ASSERT_TRUE(loadClassRows(*dmod, "11UA  ", Section::Obedience));
    // Marks the current record deleted; here that is the single DG01 row the load left current.
    deleteHighlightedRow(dmod->Results);
    EXPECT_TRUE(dmod->Results.Deleted());
}

}  // namespace
}  // namespace vardel
