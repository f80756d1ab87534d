/*
 * Checks calculateWeightPullPlacings. For one day and one class key (the section padded to four
 * characters, then the weight class), it ranks that class's rows by weight pulled per body weight
 * and writes places 1 to 4 into their place field. A judge's dog is marked J and passed over. Rows
 * in the class that cannot place have any stored place cleared, while rows of other days and
 * classes keep theirs. Afterwards the cursor is expected on record 1 under the REG tag.
 */
#include "WeightPullPlacings.h"
#include "WeightPullFixture.h"

#include <map>

namespace vardel {
namespace {

class WeightPullPlacingsTest : public testing::WeightPullFixture {
protected:
    // Keys on both reg and day, so the same dog on two days stays two separate entries.
    std::map<std::string, std::string> placesByReg()
    {
        std::map<std::string, std::string> places;
        for (uint32_t rec = 1; rec <= dmod->WpResults.RecordCount(); ++rec)
            places[resultField(rec, "reg") + "/" + resultField(rec, "day")] =
                resultField(rec, "place");
        return places;
    }
};

TEST_F(WeightPullPlacingsTest, FourPlacesByWeightPerBodyWeightPastTheJudgesDog)
{
    addPosted("1", "A", "Reg", "50", "50", "500");       // 10.00
    addPosted("1", "B", "Reg", "50", "50", "750");       // 15.00
    addPosted("1", "C", "Reg", "50", "40", "800", "j");  // 20.00, judge's dog
    addPosted("1", "D", "Reg", "50", "45", "600");       // 13.33
    addPosted("1", "E", "Reg", "50", "50", "400");       // 8.00
    addPosted("1", "F", "Reg", "50", "30", "200");       // 6.66
    addPosted("1", "G", "Reg", "50", "50", "e", "2");    // excused
    addPosted("2", "H", "Reg", "50", "50", "900", "1");  // the same class on day 2
    // C ranks first at 20.00 but, as the judge's dog, becomes J. So B, D, A and E take places 1 to
    // 4, and F, fifth at 6.66, stays blank, as does the excused G.
    calculateWeightPullPlacings(dmod->WpResults, "1", "Reg  50");
    EXPECT_EQ(dmod->WpResults.CurrentTag(), "REG");
    EXPECT_EQ(dmod->WpResults.RecNo(), 1u);
    std::map<std::string, std::string> expected = {{"A/1", "3"}, {"B/1", "1"}, {"C/1", "J"},
                                                   {"D/1", "2"}, {"E/1", "4"}, {"F/1", ""},
                                                   {"G/1", ""},  {"H/2", "1"}};
    EXPECT_EQ(placesByReg(), expected);
}

TEST_F(WeightPullPlacingsTest, EqualRatiosPlaceInRecordOrder)
{
    addPosted("1", "A", "Reg", "50", "50", "500");  // 10.00
    addPosted("1", "B", "Reg", "50", "60", "601");  // 10.01
    addPosted("1", "C", "Reg", "50", "30", "300");  // 10.00
    addPosted("1", "D", "Reg", "50", "40", "401");  // 10.02 (10.025 cut to two decimals)
    calculateWeightPullPlacings(dmod->WpResults, "1", "Reg  50");
    // A and C both come to 10.00, so A, the earlier record, takes 3 and C takes 4. B's 601/60 is
    // 10.0166, cut to 10.01, which still puts it ahead of A.
    std::map<std::string, std::string> expected = {
        {"A/1", "3"}, {"B/1", "2"}, {"C/1", "4"}, {"D/1", "1"}};
    EXPECT_EQ(placesByReg(), expected);
}

TEST_F(WeightPullPlacingsTest, RowsThatDidNotPullOrHaveNoBodyWeightAreNeverPlaced)
{
    uint32_t foul = addPosted("1", "A", "GrCH", "60", "50", "750", "1");
    dmod->WpResults.Go(foul);
    dmod->WpResults.Edit();
    dmod->WpResults.PutFieldText("maxpulled", "f");
    postPull(dmod->WpResults);
    dmod->WpResults.Post();
    // Posted again as stored: must stay a status row.
    dmod->WpResults.Edit();
    postPull(dmod->WpResults);
    dmod->WpResults.Post();
    addPosted("1", "B", "GrCH", "60", "0", "700");       // no body weight
    addPosted("1", "C", "GrCH", "60", "", "700");        // blank body weight
    addResult("1", "D", "GrCH", "60");                   // not typed yet
    // E is placed although its section reads GrCh, so sections are expected to match without
    // regard to letter case.
    addPosted("1", "E", "GrCh", "60", "50", "500");      // the other spelling of the section
    addPosted("1", "F", "GrCH", "60", "50", "0");        // pulled nothing
    addPosted("1", "G", "Reg", "60", "50", "700", "1");  // another class keeps its place
    calculateWeightPullPlacings(dmod->WpResults, "1", "GrCH 60");
    std::map<std::string, std::string> expected = {{"A/1", ""}, {"B/1", ""},  {"C/1", ""},
                                                   {"D/1", ""}, {"E/1", "1"}, {"F/1", ""},
                                                   {"G/1", "1"}};
    EXPECT_EQ(placesByReg(), expected);
    // Posting "f" twice stores and keeps the word Foul, so A stays a status row and loses its old
    // place 1.
    EXPECT_EQ(resultField(foul, "maxpulled"), "Foul");
}

TEST_F(WeightPullPlacingsTest, ARatioBelowOneHundredthStillPlacesLast)
{
    // 100 minus the ratio would not fit the five-wide sort field.
    addPosted("1", "A", "Reg", "Unlimited", "250", "1");  // 0.004
    addPosted("1", "B", "Reg", "Unlimited", "250", "500");
    // A's 0.004 still ranks second behind B's 2.00; it is neither dropped nor sorted ahead.
    calculateWeightPullPlacings(dmod->WpResults, "1", "Reg  Unlimited");
    std::map<std::string, std::string> expected = {{"A/1", "2"}, {"B/1", "1"}};
    EXPECT_EQ(placesByReg(), expected);
}

}  // namespace
}  // namespace vardel
