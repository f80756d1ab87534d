/*
 * Tests calculatePlacings, which writes the place field of the results rows of one class key,
 * through a table of cases and one test where a posting handler moves rows. Each case appends rows
 * for day 1 trial 1 with distinct regs R1, R2 and so on, deletes the rows marked for it, sets the
 * DBKEY order, runs the calculation and compares each record's place by record number. The cases
 * fix the ranking: higher score first, then the larger time key outside obedience, then more tie
 * marks, then the later record. Only four places are given, and only to rows whose nq is exactly
 * "Q".
 */
#include "Placings.h"
#include "ScoringFixture.h"

#include <vector>

namespace vardel {
namespace {

using testing::CaseName;
using testing::ScoringFixture;

struct Dog {
    // Written with day "1" and trial "1", so the class key the case passes is "11" followed by
    // this value.
    std::string dbKey;  // class of day 1 trial 1
    // Only "Q" earns a place; "NQ", empty and lowercase "q" all end with an empty place.
    std::string nq;
    double score;
    double time;
    // Stored as srt_tie; with equal score and time, the row with more tie marks places first.
    std::string tie;  // srt_tie as text
    // The place already on the row before the calculation; "j" or "J" marks the judge's dog.
    std::string place = "";
    // The row is deleted right after it is appended, so it still counts in RecordCount but gets no
    // place.
    bool deleted = false;
};

struct PlacingCase {
    std::string name;
    Section section;
    std::string classKey;
    std::vector<Dog> dogs;
    // Indexed by record number minus one, including deleted rows.
    std::vector<std::string> places;  // expected `place` by record number

    friend void PrintTo(const PlacingCase& c, std::ostream* os) { *os << c.name; }
};

class PlacingsTest : public ScoringFixture, public ::testing::WithParamInterface<PlacingCase> {};

TEST_P(PlacingsTest, GivesPlacesInScoreOrder)
{
    const PlacingCase& c = GetParam();
    dmod->openResults(38);
    TTzDbf& results = dmod->Results;
    int n = 0;
    for (const Dog& d : c.dogs) {
        // The score text "x" is only there so that the field is not empty; ranking uses srt_score
        // and srt_time.
        uint32_t rec = appendRow(results, {{"day", "1"},
                                           {"trial", "1"},
                                           {"db_key", d.dbKey},
                                           {"reg", "R" + std::to_string(++n)},
                                           {"score", "x"},
                                           {"nq", d.nq},
                                           {"place", d.place},
                                           {"srt_score", std::to_string(d.score)},
                                           {"srt_time", std::to_string(d.time)},
                                           {"srt_tie", d.tie}});
        if (d.deleted) {
            results.Go(rec);
            results.DeleteRec();
        }
    }
    results.SetOrderToTag("DBKEY");

    calculatePlacings(results, c.classKey, c.section);

    EXPECT_EQ(results.CurrentTag(), "DBKEY");
    ASSERT_EQ(results.RecordCount(), c.places.size());
    for (uint32_t rec = 1; rec <= c.places.size(); ++rec)
        EXPECT_EQ(resultField(rec, "place"), c.places[rec - 1]) << "record " << rec;
}

// A posting rule that rewrites the sort fields on every post moves each row it posts to the end
// of the order; the placings still follow the order as it stood.
TEST_F(ScoringFixture, PlacingsFollowTheOrderAsItStoodWhenPostsMoveRows)
{
    dmod->openResults(38);
    TTzDbf& results = dmod->Results;
    for (const char* score : {"190", "180", "170"})
        appendRow(results, {{"day", "1"},
                            {"trial", "1"},
                            {"db_key", "UA"},
                            {"reg", std::string("R") + score},
                            {"nq", "Q"},
                            {"srt_score", score}});
    // Each post zeroes srt_score, so a row drops to the end of the order once it is posted; places
    // 1, 2, 3 still match the original scores 190, 180, 170.
    results.BeforePost = [](TTzDbf& t) { t.PutFieldFloat("srt_score", 0); };
    calculatePlacings(results, "11UA  ", Section::Obedience);
    // Cleared so the handler does not run on later posts in the fixture.
    results.BeforePost = nullptr;
    EXPECT_EQ(resultField(1, "place"), "1");
    EXPECT_EQ(resultField(2, "place"), "2");
    EXPECT_EQ(resultField(3, "place"), "3");
}

// Builds a qualified row with no time, no tie marks, no prior place, and not deleted.
Dog q(const char* key, double score, double time = 0, const char* tie = "0")
{
    return Dog{key, "Q", score, time, tie};
}

// Example: 195 beats both 190s, and of the two 190s the one with time 110 beats the one with 105,
// giving 3, 1, 2. In the judge case the judge's "j" becomes "J" and takes no place, so 199, 198,
// 197 and the 196 with time 101 get 1 to 4, while the 196 with time 100 gets none.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacingsTest,
    ::testing::Values(
        PlacingCase{"HigherScoreThenFasterTime",
                    Section::Agility,
                    "11A1B2",
                    {q("A1B2", 190, 105), q("A1B2", 195, 101), q("A1B2", 190, 110)},
                    {"3", "1", "2"}},
        PlacingCase{"EqualScoreAndTimeMoreTieMarksFirst",
                    Section::Agility,
                    "11A1B2",
                    {q("A1B2", 190, 105, "2"), q("A1B2", 190, 105, "1")},
                    {"1", "2"}},
        PlacingCase{"AllEqualLaterRecordFirst",
                    Section::Obedience,
                    "11UA  ",
                    {q("UA", 190, 0), q("UA", 190, 0), q("UA", 190, 0)},
                    {"3", "2", "1"}},
        PlacingCase{"ObedienceIgnoresTimeKey",
                    Section::Obedience,
                    "11UA  ",
                    {q("UA", 190, 150), q("UA", 190, 100, "1")},
                    {"2", "1"}},
        PlacingCase{"JudgesDogKeepsJAndUsesNoPlace",
                    Section::Agility,
                    "11A32",
                    {Dog{"A32", "Q", 200, 120, "0", "j"}, q("A32", 199), q("A32", 198),
                     q("A32", 197), q("A32", 196, 101), q("A32", 196, 100)},
                    {"J", "1", "2", "3", "4", ""}},
        PlacingCase{"JOutsideAgilityIsCleared",
                    Section::Rally,
                    "11R1A",
                    {Dog{"R1A", "Q", 100, 1900, "0", "J"}, q("R1A", 90, 1950)},
                    {"1", "2"}},
        PlacingCase{"SixQualifiersFourPlaces",
                    Section::FamObed,
                    "11FO  ",
                    {q("FO", 71), q("FO", 72), q("FO", 73), q("FO", 74), q("FO", 75), q("FO", 76)},
                    {"", "", "4", "3", "2", "1"}},
        PlacingCase{"NqStatusAndDeletedRowsGetNoPlace",
                    Section::Obedience,
                    "11OB  ",
                    {Dog{"OB", "NQ", 185, 0, "0", "1"}, Dog{"OB", "", 0, 0, "0", "2"},
                     Dog{"OB", "Q", 199, 0, "0", "", true}, q("OB", 170),
                     Dog{"OB", "q", 198, 0, "0"}},
                    {"", "", "", "1", ""}},
        PlacingCase{"OtherClassesUntouched",
                    Section::Obedience,
                    "11UA  ",
                    {Dog{"UB", "Q", 190, 0, "0", "3"}, q("UA", 180)},
                    {"3", "1"}}),
    CaseName());

}  // namespace
}  // namespace vardel
