/*
 * Tests body weight posting. `normalisedSection` maps typed section words, and `postBodyWeight`
 * derives division and weight class from a weight and section. It refuses unusable weights with a
 * message and changes nothing. The table overload posts one chosen day's fields of an entry row in
 * `TzDbf1`.
 */
#include "BodyWeightPosting.h"
#include "WeightPullFixture.h"

namespace vardel {
namespace {

using testing::WeightPullFixture;

TEST(BodyWeightPostingTest, SectionWordsAreNormalised)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // "r", "R" and "1" become "Reg", and "g", "G" and "2" become "GrCH". Full words keep the
    // spelling typed, so "GrCh" and "reg" stay, and an unknown "x" is left alone.
    const Case cases[] = {{"r", "Reg"},     {"R", "Reg"},   {"1", "Reg"},   {"g", "GrCH"},
                          {"G", "GrCH"},    {"2", "GrCH"},  {"Reg", "Reg"}, {"GrCh", "GrCh"},
                          {"GrCH", "GrCH"}, {"reg", "reg"}, {"x", "x"}};
    for (const Case& c : cases)
        EXPECT_EQ(normalisedSection(c.typed), c.stored) << c.typed;
}

TEST(BodyWeightPostingTest, DivisionAndWeightClassAtTheBoundaries)
{
    struct Case {
        const char* weight;
        const char* section;
        const char* division;
        const char* weightClass;
    };
    // Only whole pounds count: 20.5 acts as 20 and 60.9 as 60. Up to 60 is division 1, above it
    // division 2. Reg classes step by 10 up to 100, then "Unlimited". GrCH has 30, 60 and 90, then
    // "Unlimited". "GrCh" acts as GrCH, while "reg" gets an empty class.
    const Case cases[] = {
        {"20", "r", "1", "20"},        {"20.5", "r", "1", "20"},       {"21", "r", "1", "30"},
        {"30", "r", "1", "30"},        {"31", "R", "1", "40"},         {"45", "r", "1", "50"},
        {"60", "1", "1", "60"},        {"60.9", "1", "1", "60"},       {"61", "1", "2", "70"},
        {"80", "r", "2", "80"},        {"90", "r", "2", "90"},         {"100", "r", "2", "100"},
        {"100.5", "r", "2", "100"},    {"101", "r", "2", "Unlimited"}, {"20", "g", "1", "30"},
        {"30", "G", "1", "30"},        {"31", "g", "1", "60"},         {"45", "g", "1", "60"},
        {"60", "2", "1", "60"},        {"61", "2", "2", "90"},         {"90", "g", "2", "90"},
        {"91", "g", "2", "Unlimited"}, {"95", "g", "2", "Unlimited"},  {"95", "1", "2", "100"},
        {"45", "GrCh", "1", "60"},     {"45", "reg", "1", ""},
    };
    for (const Case& c : cases) {
        // The fields are weight, section, division and weight class. Starting from class "old"
        // shows the class is written every time, even when the result is empty.
        BodyWeightFields fields{c.weight, c.section, "", "old"};
        WeightPullOutcome outcome = postBodyWeight(fields);
        EXPECT_TRUE(outcome.changed) << c.weight << " " << c.section;
        EXPECT_EQ(fields.division, c.division) << c.weight << " " << c.section;
        EXPECT_EQ(fields.weightClass, c.weightClass) << c.weight << " " << c.section;
    }
}

TEST(BodyWeightPostingTest, AnEmptySectionSetsOnlyTheDivision)
{
    // With no section the class "50" stays although 70 pounds is division 2; only the division is
    // recomputed.
    BodyWeightFields fields{"70", "", "1", "50"};
    EXPECT_TRUE(postBodyWeight(fields).changed);
    EXPECT_EQ(fields.division, "2");
    EXPECT_EQ(fields.section, "");
    EXPECT_EQ(fields.weightClass, "50");
}

TEST(BodyWeightPostingTest, UnusableBodyWeightsChangeNothingAndSayWhy)
{
    struct Case {
        const char* weight;
        const char* said;
    };
    // Each reason is looked for as a part of the message. 301 is refused as above 300 pounds, and
    // "1.2.3" fails with two decimal points.
    const Case cases[] = {{"", "blank"},
                          {"   ", "blank"},
                          {"abc", "not a number"},
                          {"4o", "not a number"},
                          {"1.2.3", "not a number"},
                          {"-45", "negative"},
                          {"301", "above 300 pounds"}};
    for (const Case& c : cases) {
        BodyWeightFields fields{c.weight, "r", "1", "50"};
        WeightPullOutcome outcome = postBodyWeight(fields);
        EXPECT_FALSE(outcome.changed) << c.weight;
        EXPECT_NE(outcome.message.find(c.said), std::string::npos) << outcome.message;
        EXPECT_EQ(fields.section, "r");
        EXPECT_EQ(fields.division, "1");
        EXPECT_EQ(fields.weightClass, "50");
    }
}

class BodyWeightTableTest : public WeightPullFixture {};

TEST_F(BodyWeightTableTest, PostsTheChosenDaysFieldsOfTheEntry)
{
    // The entry starts with blank section, class and body weight for day 2. The test then types a
    // weight of 61 and section "2" into the d2 fields.
    uint32_t rec = addPuller("WP01", 2, "", "", "");
    dmod->TzDbf1.Go(rec);
    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("d2bodywt", "61");
    dmod->TzDbf1.PutFieldText("d2wpsec", "2");
    // The table overload writes into the record being edited and leaves Post to the caller. After
    // rereading, 61 with GrCH gives division 2 and class 90, and day 1 is untouched.
    EXPECT_TRUE(postBodyWeight(dmod->TzDbf1, 2).changed);
    dmod->TzDbf1.Post();
    dmod->TzDbf1.Go(rec);
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("d2wpsec"), "GrCH");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("d2wpdiv"), "2");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("d2wpclass"), "90");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("d1wpdiv"), "");

    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("d2bodywt", "heavy");
    // A refused weight leaves the edited class at "90", and Cancel drops the unposted edit.
    EXPECT_FALSE(postBodyWeight(dmod->TzDbf1, 2).changed);
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("d2wpclass"), "90");
    dmod->TzDbf1.Cancel();
}

}  // namespace
}  // namespace vardel
