/*
 * Tests the builders that fill work tables from the show entry table: buildCatalog for one day,
 * trial and section, buildMiniCatalog across all classes, and buildWeightPullLabels for one day.
 * Entries are added to the open show table with a fixed set of dog, owner and handler fields plus
 * the class flags each test needs. Results are read back in physical order. Deleted entries and
 * stale rows from earlier builds must not appear. Class names, divisions and sort keys come from
 * the class table, and failed lookups are reported in notes.
 */
#include "WorkTableBuilds.h"
#include "DataModuleFixture.h"

#include <filesystem>
#include <strings.h>
#include <vector>

namespace vardel {
namespace {

using testing::DataModuleFixture;

class WorkTableBuildsTest : public DataModuleFixture {
protected:
    Notes notes;  // what the lookups had to tell

    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
    }

    // Appends a show entry with shared default values followed by the pairs in more, and returns
    // its record number for Go.
    uint32_t addEntry(const std::string& reg, const std::string& last, Row more)
    {
        Row row = {{"reg", reg},       {"dog", "DOG " + reg}, {"breed", "Boxer"},
                   {"first", "Ann"},   {"last", last},        {"handler", "Hal"},
                   {"arm", "1" + reg}, {"ht", "18.5"},        {"ht_div", "2"},
                   {"shownum", "38"},  {"owner_id", "00007"}, {"callname", "Rex"}};
        // The pairs in more come after the defaults. A field given in both, such as dog in the
        // mini catalog test, ends with the later value.
        row.insert(row.end(), more.begin(), more.end());
        return appendRow(dmod->TzDbf1, row);
    }

    // Every row of a table in physical order as "field=value" texts of the fields asked for.
    static std::vector<std::string> rows(TTzDbf& table, const std::vector<std::string>& fields)
    {
        std::vector<std::string> out;
        // Clearing the tag makes First and Next walk the records in physical order, which is the
        // order the builder appended them.
        table.SetOrderToTag("");
        for (table.First(); !table.Eof(); table.Next()) {
            std::string line;
            for (std::size_t i = 0; i < fields.size(); ++i)
                line += (i == 0 ? "" : "|") + table.GetFieldString(fields[i]);
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(WorkTableBuildsTest, CatalogRowsCarryEntryClassAndMergedResults)
{
    // Only flags for day 1, trial 2 count in this build, so d1t1ua adds no row.
    addEntry("D1", "Adams",
             {{"d1t2ua", "T"},
              {"d1t2nb", "T"},
              {"juniorid", "J123"},
              {"veteran", "T"},
              {"handicap", "T"},
              {"giant", "T"},
              {"d1t1ua", "T"}});
    addEntry("D2", "Baker", {{"d1t2nb", "T"}});
    // A deleted entry must be skipped by the build.
    uint32_t gone = addEntry("D3", "Gone", {{"d1t2ua", "T"}});
    dmod->TzDbf1.Go(gone);
    dmod->TzDbf1.DeleteRec();
    dmod->openResults(38);
    appendRow(dmod->Results, {{"day", "1"},
                              {"trial", "2"},
                              {"db_key", "NB"},
                              {"reg", "D1"},
                              {"score", "185"},
                              {"tie", "++"},
                              {"nq", "Q"},
                              {"runtime", "Disquali"},
                              {"place", "2"},
                              {"srt_score", "185"},
                              {"srt_time", "12.5"},
                              {"sct_act", "40"},
                              {"srt_tie", "2"}});
    dmod->Results.SetOrderToTag("DBKEY");
    // The tag and filter are set beforehand so the test can show that the build leaves Results on
    // DBKEY with no filter.
    dmod->Results.SetFilterTo("day=\"9\"");
    // A stale catalog row of an earlier build must go.
    dmod->openCatalog(38);
    appendRow(dmod->Catalog, {{"reg", "OLD"}});

    buildCatalog(*dmod, 38, "1", "2", "Obedience", notes);

    TTzDbf& c = dmod->Catalog;
    // Rows follow entry order. Within D1 they follow the order the build visits class flags, which
    // puts UA before NB.
    EXPECT_EQ(rows(c, {"reg", "day", "trial", "section", "class", "div", "srtkey", "db_key"}),
              (std::vector<std::string>{"D1|1|2|Obedience|Utility A||21|UA",
                                        "D1|1|2|Obedience|Novice B||17|NB",
                                        "D2|1|2|Obedience|Novice B||17|NB"}));
    // shownum comes back padded to five places, hence the leading spaces.
    EXPECT_EQ(rows(c, {"shownum", "dog", "breed", "first", "last", "handler", "armband", "ht",
                       "juniorid"})[0],
              "   38|DOG D1|Boxer|Ann|Adams|Hal|1D1|18.5|J123");
    c.Go(1);
    EXPECT_TRUE(c.GetFieldBool("junior") && c.GetFieldBool("veteran") &&
                c.GetFieldBool("handicap") && c.GetFieldBool("giant"));
    // Row 1 is D1's Utility A, which has no result, so its score fields are blank or zero. The NB
    // result for D1 lands on row 2.
    EXPECT_EQ(c.GetFieldString("score"), "");
    EXPECT_EQ(c.GetFieldFloat("srt_score"), 0);
    // Merged values take the catalog's widths: runtime is cut to six characters, and numbers show
    // two decimals.
    EXPECT_EQ(rows(c, {"score", "tie", "nq", "runtime", "place", "srt_score", "srt_time", "sct_act",
                       "srt_tie"})[1],
              "185|++|Q|Disqua|2|185.00|  12.50| 40.00|2");
    // Owner id, call name and flip sort are not copied into catalog rows.
    EXPECT_EQ(rows(c, {"owner_id", "callname", "flipsort"})[1], "||");
    c.Go(3);
    // Row 3 is D2, which has no junior id and does not receive D1's result.
    EXPECT_FALSE(c.GetFieldBool("junior"));
    EXPECT_EQ(c.GetFieldString("score"), "");
    EXPECT_EQ(strcasecmp(dmod->Results.CurrentTag().c_str(), "DBKEY"), 0);
    EXPECT_FALSE(dmod->Results.IsFilterOn());
}

TEST_F(WorkTableBuildsTest, CatalogDivisionsForAgilityAndRallyLevels)
{
    // With ht_div 3 the agility classes become Div 3, and their db_key gains the division digit,
    // so A1B becomes A1B3.
    addEntry(
        "D1", "Smith",
        {{"d2t1a1b", "T"}, {"d2t1a3", "T"}, {"d2t1r1a", "T"}, {"d2t1r3b", "T"}, {"ht_div", "3"}});

    // Only day 2, trial 1, section Agility is built, so the rally flags of the same day are left
    // out.
    buildCatalog(*dmod, 38, "2", "1", "Agility", notes);
    EXPECT_EQ(rows(dmod->Catalog, {"class", "div", "srtkey", "db_key", "section"}),
              (std::vector<std::string>{"Agility I-B|Div 3|06|A1B3|Agility",
                                        "Agility III|Div 3|15|A33|Agility"}));

    // Rally keys stay R1A and R3B with no division digit added.
    buildCatalog(*dmod, 38, "2", "1", "Rally", notes);
    EXPECT_EQ(rows(dmod->Catalog, {"class", "div", "srtkey", "db_key"}),
              (std::vector<std::string>{"Rally 1-A||26|R1A", "Rally 3-B|Div 3|31|R3B"}));
    // Every class was found, so no notes are written.
    EXPECT_TRUE(notes.empty());
}

TEST_F(WorkTableBuildsTest, CatalogClassMissingFromClassTableUsesFallbacks)
{
    addEntry("D1", "Smith", {{"d1t1fo", "T"}});
    // Deleting and packing the FO class row forces both fallbacks, for the class name and for the
    // sort key.
    dmod->ShowClasses.SetOrderToTag("DBKEY");
    ASSERT_TRUE(dmod->ShowClasses.Find("FO"));
    dmod->ShowClasses.DeleteRec();
    dmod->ShowClasses.Pack();

    buildCatalog(*dmod, 38, "1", "1", "FamObed", notes);

    EXPECT_EQ(rows(dmod->Catalog, {"class", "div", "srtkey", "db_key"}),
              std::vector<std::string>{"UNKNOWN||99|FO"});
    // One note is written per failed lookup, class name first and then sort key.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].text, "Unknown Class for DBKey [FO] - Using UNKNOWN");
    EXPECT_EQ(notes[1].text, "Unknown Sort Key for DBKey [FO] - Using 99");
}

TEST_F(WorkTableBuildsTest, MiniCatalogHasOneRowPerDogAndClassWithDayTrialFlags)
{
    // The mini catalog has one row per dog and class, and the d1t1 to d2t2 columns mark the day
    // and trial entered. A1A on day 1 trial 1 and on day 2 trial 2 therefore merges into one row.
    addEntry("D1", "Adams",
             {{"d1t1a1a", "T"},
              {"d2t2a1a", "T"},
              {"titles", "CH  "},
              {"d1t2ua", "T"},
              {"d2t1r3a", "T"},
              {"d2t2fo", "T"},
              {"veteran", "T"},
              {"ht_div", "1"},
              {"dog", "REX"}});
    addEntry("D2", "Baker", {{"d1t1nb", "T"}});
    uint32_t gone = addEntry("D3", "Gone", {{"d1t1nb", "T"}});
    dmod->TzDbf1.Go(gone);
    dmod->TzDbf1.DeleteRec();
    dmod->openMiniCatalog(38);
    // This is a stale row that the build must clear.
    appendRow(dmod->MinCat, {{"reg", "OLD"}});

    // Unlike buildCatalog, it takes no day, trial or section.
    buildMiniCatalog(*dmod, notes);

    EXPECT_EQ(rows(dmod->MinCat, {"reg", "section", "class", "div", "srtkey", "db_key", "d1t1",
                                  "d1t2", "d2t1", "d2t2"}),
              (std::vector<std::string>{"D1|Agility|Agility I-A|Div 1|01|A1A1|T|F|F|T",
                                        "D1|Obedience|Utility A||21|UA|F|T|F|F",
                                        "D1|Rally|Rally 3-A||30|R3A|F|F|T|F",
                                        "D1|FamObed|Family Obed||32|FO|F|F|F|T",
                                        "D2|Obedience|Novice B||17|NB|T|F|F|F"}));
    // dogfull joins the trimmed titles and the dog name, so "CH  " and REX give "CH REX".
    // deepchest and giant come back blank.
    EXPECT_EQ(rows(dmod->MinCat, {"armband", "dogfull", "breed", "first", "last", "owner_id", "ht",
                                  "handler", "veteran", "handicap", "deepchest", "giant"})[0],
              "1D1|CH REX|Boxer|Ann|Adams|00007|18.5|Hal|T|F||");
    // Without titles, dogfull is just the dog name.
    EXPECT_EQ(rows(dmod->MinCat, {"dogfull"})[4], "DOG D2");
}

TEST_F(WorkTableBuildsTest, WeightPullLabelsOfTheDayWithDayOfShowFilter)
{
    // Day 1 uses the d1 weight-pull fields. D3 enters only on day 2, and D4 is deleted.
    addEntry("D1", "Young",
             {{"d1wtpull", "T"},
              {"d1wpsec", "Reg"},
              {"d1wpclass", "Class 3"},
              {"d1bodywt", "62.5"},
              {"d1wpdiv", "2"},
              {"dos1", "T"}});
    addEntry("D2", "Adams", {{"d1wtpull", "T"}, {"d1wpsec", "GrCh"}, {"d2wtpull", "T"}});
    addEntry("D3", "Baker", {{"d2wtpull", "T"}, {"d2wpsec", "Reg"}, {"dos2", "T"}});
    uint32_t gone = addEntry("D4", "Cole", {{"d1wtpull", "T"}});
    dmod->TzDbf1.Go(gone);
    dmod->TzDbf1.DeleteRec();

    buildWeightPullLabels(*dmod, "1", false);
    // Rows follow the entry table's NAME order, so Adams comes before Young even though Adams was
    // added later.
    EXPECT_EQ(rows(dmod->WpLabs, {"reg", "last"}),
              (std::vector<std::string>{"D2|Adams", "D1|Young"}));  // order NAME
    // regch is filled from d1wpsec.
    EXPECT_EQ(rows(dmod->WpLabs, {"dog", "reg", "breed", "first", "last", "handler", "callname",
                                  "regch", "wclass", "bodywt", "wdiv"})[1],
              "DOG D1|D1|Boxer|Ann|Young|Hal|Rex|Reg|Class 3|62.5|2");
    // The build leaves the entry table in NAME order.
    EXPECT_EQ(strcasecmp(dmod->TzDbf1.CurrentTag().c_str(), "NAME"), 0);

    // With the day-of-show filter, only entries whose dos flag is set for that day remain: D1 for
    // day 1 and D3 for day 2, while D2 has no dos2.
    buildWeightPullLabels(*dmod, "1", true);
    EXPECT_EQ(rows(dmod->WpLabs, {"reg"}), std::vector<std::string>{"D1"});
    buildWeightPullLabels(*dmod, "2", true);
    EXPECT_EQ(rows(dmod->WpLabs, {"reg", "regch"}), std::vector<std::string>{"D3|Reg"});
}

}  // namespace
}  // namespace vardel
