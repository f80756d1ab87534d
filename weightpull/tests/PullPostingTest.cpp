/*
 * Tests how a pull result is posted. `weightPerBodyWeight` gives the ratio text, and `postPull`
 * fills a `PullRow` for weights, status codes, missing body weights and refused input. `enterPull`
 * finds the day and dog's row in `WpResults` and posts it there.
 */
#include "PullPosting.h"
#include "WeightPullFixture.h"

namespace vardel {
namespace {

using testing::WeightPullFixture;

TEST(PullPostingTest, WeightPerBodyWeightIsSixWideWithThreeDecimalsCutToFive)
{
    struct Case {
        double pulled;
        double bodyWeight;
        const char* stored;
    };
    // The ratio is formatted six wide with three decimals, then cut to five characters. So 750/80
    // = 9.375 becomes " 9.375" and then " 9.37". A body weight of 0 or less gives an empty text.
    const Case cases[] = {{750, 50, "15.00"},  {750, 80, " 9.37"}, {1490, 60, "24.83"},
                          {100, 100, " 1.00"}, {0, 50, " 0.00"},   {750, 0, ""},
                          {750, -3, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(weightPerBodyWeight(c.pulled, c.bodyWeight), c.stored)
            << c.pulled << "/" << c.bodyWeight;
}

TEST(PullPostingTest, AWeightGivesTheRatioAndTheSortFields)
{
    // The fields are body weight, weight pulled, run time, ratio and place, followed by the sort
    // numbers `srtPulled`, `srtBwt` and `srtTime`.
    PullRow row{"50", "750", "1:05", "", "j", 0, 0, 0};
    EXPECT_TRUE(postPull(row).changed);
    EXPECT_EQ(row.wtPerBod, "15.00");
    // `srtBwt` is 100 less the ratio: 15.00 gives 85, and " 9.37" gives 90.63.
    EXPECT_DOUBLE_EQ(row.srtBwt, 85);
    // 750 gives 4250 and 1490 gives 3510, each adding up to 5000 with the weight, so a heavier
    // pull sorts lower. A typed "j" place becomes "J".
    EXPECT_DOUBLE_EQ(row.srtPulled, 4250);
    EXPECT_EQ(row.runTime, "1:05");  // kept as typed
    EXPECT_DOUBLE_EQ(row.srtTime, 1.05);
    EXPECT_EQ(row.place, "J");

    PullRow small{"80", "750", "65.23", "", "", 0, 0, 0};
    postPull(small);
    EXPECT_EQ(small.wtPerBod, " 9.37");
    EXPECT_NEAR(small.srtBwt, 90.63, 1e-9);
    EXPECT_DOUBLE_EQ(small.srtTime, 65.23);

    // A thousands comma is accepted: "1,490" posts as 1490, and 1490/60 = 24.833 gives "24.83".
    PullRow separated{"60", "1,490", "", "", "", 0, 0, 0};
    EXPECT_TRUE(postPull(separated).changed);
    EXPECT_EQ(separated.wtPerBod, "24.83");
    EXPECT_DOUBLE_EQ(separated.srtPulled, 3510);
}

TEST(PullPostingTest, StatusCodesAndStoredWordsPostAsStatusRows)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Stored words posted again must stay status rows, never 0 lb pulls.
    const Case cases[] = {{"e", "EXC"},    {"Ex", "EXC"},    {"exc", "EXC"},   {"d", "Disq"},
                          {"dq", "Disq"},  {"f", "Foul"},    {"H", "HW"},      {"r", "Erro"},
                          {"EXC", "EXC"},  {"Disq", "Disq"}, {"Foul", "Foul"}, {"HW", "HW"},
                          {"Erro", "Erro"}};
    for (const Case& c : cases) {
        // A status row keeps its ratio and `srtBwt` but loses its place and both its pull and time
        // sort values. Its run time "1:05" is rewritten as "1.05".
        PullRow row{"50", c.typed, "1:05", "15.00", "2", 4250, 85, 61};
        EXPECT_TRUE(postPull(row).changed) << c.typed;
        EXPECT_EQ(row.maxPulled, c.stored) << c.typed;
        EXPECT_EQ(row.runTime, "1.05") << c.typed;
        EXPECT_EQ(row.place, "") << c.typed;
        EXPECT_DOUBLE_EQ(row.srtPulled, 0) << c.typed;
        EXPECT_DOUBLE_EQ(row.srtTime, 0) << c.typed;
        EXPECT_EQ(row.wtPerBod, "15.00") << c.typed;
        EXPECT_DOUBLE_EQ(row.srtBwt, 85) << c.typed;
    }
}

TEST(PullPostingTest, ABodyWeightOfZeroOrBlankGivesNoRatio)
{
    for (const char* bodyWeight : {"0", "", "  ", "0.0"}) {
        // With a body weight of 0 or blank, the ratio and `srtBwt` are cleared while the weight
        // still posts with `srtPulled` 4250.
        PullRow row{bodyWeight, "750", "60", " 9.37", "", 0, 90.63, 0};
        EXPECT_TRUE(postPull(row).changed) << bodyWeight;
        EXPECT_EQ(row.wtPerBod, "") << bodyWeight;
        EXPECT_DOUBLE_EQ(row.srtBwt, 0) << bodyWeight;
        EXPECT_DOUBLE_EQ(row.srtPulled, 4250) << bodyWeight;
    }
}

TEST(PullPostingTest, UnusableWeightsChangeNothingAndSayWhy)
{
    struct Case {
        const char* typed;
        const char* said;
    };
    // 5000 and 9999 are refused as above 4999 pounds. "12x" is not a number because of its
    // trailing letter.
    const Case cases[] = {
        {"", "blank"},       {"12x", "not a number"},       {"x", "not a number"},
        {"-50", "negative"}, {"5000", "above 4999 pounds"}, {"9999", "above 4999 pounds"}};
    for (const Case& c : cases) {
        // On refusal every field keeps its value, including the refused text itself; only the
        // outcome's message tells why.
        PullRow row{"50", c.typed, "1:05", " 9.37", "1", 4250, 90.63, 61};
        WeightPullOutcome outcome = postPull(row);
        EXPECT_FALSE(outcome.changed) << c.typed;
        EXPECT_NE(outcome.message.find(c.said), std::string::npos) << outcome.message;
        EXPECT_EQ(row.maxPulled, c.typed);
        EXPECT_EQ(row.runTime, "1:05");
        EXPECT_EQ(row.wtPerBod, " 9.37");
        EXPECT_EQ(row.place, "1");
        EXPECT_DOUBLE_EQ(row.srtPulled, 4250);
        EXPECT_DOUBLE_EQ(row.srtBwt, 90.63);
    }
}

class PullTableTest : public WeightPullFixture {};

TEST_F(PullTableTest, EnteringAPullWritesTheRowOfThatDayAndDog)
{
    // WP01 has rows on days 1 and 2, and WP011 has a day 2 row. The lookup must therefore match
    // both the day and the whole registration, and the lower-case "wp01" still finds the day 2
    // row.
    uint32_t day1 = addResult("1", "WP01", "Reg", "50");
    uint32_t day2 = addResult("2", "WP01", "Reg", "50", {{"bodywt", "80"}});
    addResult("2", "WP011", "Reg", "50");
    EXPECT_TRUE(enterPull(dmod->WpResults, "2", "wp01", "750", "1:05").changed);
    EXPECT_EQ(resultField(day2, "wtperbod"), " 9.37");
    EXPECT_EQ(dmod->WpResults.GetFieldFloat("srt_pulled"), 4250);
    EXPECT_EQ(resultField(day1, "maxpulled"), "");

    // "f" is stored as "Foul", and the row's `srt_pulled` drops to 0.
    EXPECT_TRUE(enterPull(dmod->WpResults, "2", "WP01", "f", "").changed);
    EXPECT_EQ(resultField(day2, "maxpulled"), "Foul");
    EXPECT_EQ(dmod->WpResults.GetFieldFloat("srt_pulled"), 0);
}

TEST_F(PullTableTest, APullerWithoutARowOrARefusedWeightLeavesTheTableAsItWas)
{
    uint32_t rec = addResult("1", "WP01", "Reg", "50", {{"maxpulled", "750"}});
    // Only a day 1 row exists, so a day 2 pull has no row to write; the message names the QRB #
    // and the day.
    WeightPullOutcome missing = enterPull(dmod->WpResults, "2", "WP01", "800", "60");
    EXPECT_FALSE(missing.changed);
    EXPECT_EQ(missing.message,
              "QRB # WP01 has no weight pull row for day 2: load its class first.");
    WeightPullOutcome refused = enterPull(dmod->WpResults, "1", "WP01", "lots", "60");
    EXPECT_FALSE(refused.changed);
    EXPECT_NE(refused.message.find("not a number"), std::string::npos);
    // Neither failure adds a row, and the day 1 row keeps its 750 and its blank run time.
    EXPECT_EQ(dmod->WpResults.RecordCount(), 1u);
    EXPECT_EQ(resultField(rec, "maxpulled"), "750");
    EXPECT_EQ(resultField(rec, "runtime"), "");
}

}  // namespace
}  // namespace vardel
