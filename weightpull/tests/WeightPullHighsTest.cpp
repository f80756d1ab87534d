/*
 * Checks weightPullHighs, which lists one day's WpResults rows best first, either by weight pulled
 * or by weight per body weight. It also checks that the window's filter expression and index tag
 * select the same rows in the same order. The MostPulled list drops rows with a status word, with
 * no result yet, with a zero pull or from another day, but keeps a dog that has no body weight.
 * The ratio list also drops that dog. The REG tag is expected to be restored afterwards.
 */
#include "WeightPullHighs.h"
#include "WeightPullFixture.h"

namespace vardel {
namespace {

class WeightPullHighsTest : public testing::WeightPullFixture {
protected:
    // Reduces each row to "reg value" so that a whole list can be compared in one assertion.
    std::vector<std::string> listed(const std::string& day, HighOrder order)
    {
        std::vector<std::string> regs;
        for (const HighRow& row : weightPullHighs(dmod->WpResults, day, order))
            regs.push_back(row.reg + " " + row.value);
        return regs;
    }
};

TEST_F(WeightPullHighsTest, BothTabsListTheDogsThatPulledBestFirst)
{
    addPosted("1", "A", "Reg", "50", "50", "750");    // 15.00
    addPosted("1", "B", "GrCH", "90", "80", "1200");  // 15.00, the same ratio after A
    addPosted("1", "C", "Reg", "30", "25", "500");    // 20.00
    addPosted("1", "D", "Reg", "50", "50", "h");
    uint32_t foul = addPosted("1", "E", "Reg", "50", "50", "900");
    dmod->WpResults.Go(foul);
    dmod->WpResults.Edit();
    dmod->WpResults.PutFieldText("maxpulled", "Foul");  // a stored word posted again
    postPull(dmod->WpResults);
    dmod->WpResults.Post();
    addResult("1", "F", "Reg", "50");                // loaded, no result yet
    addPosted("1", "G", "Reg", "50", "0", "1500");   // no body weight
    addPosted("1", "H", "Reg", "50", "50", "0");     // pulled nothing
    addPosted("2", "I", "Reg", "50", "50", "2000");  // day 2

    EXPECT_EQ(listed("1", HighOrder::MostPulled),
              (std::vector<std::string>{"G 1500", "B 1200", "A 750", "C 500"}));
    EXPECT_EQ(listed("1", HighOrder::PerBodyWeight),
              (std::vector<std::string>{"C 20.00", "A 15.00", "B 15.00"}));
    EXPECT_EQ(listed("2", HighOrder::MostPulled), std::vector<std::string>{"I 2000"});
    // Building the lists must leave the table on its REG tag.
    EXPECT_EQ(dmod->WpResults.CurrentTag(), "REG");

    // The window's filter over the table shows the same rows in the same order.
    for (HighOrder order : {HighOrder::MostPulled, HighOrder::PerBodyWeight}) {
        for (const char* day : {"1", "2"}) {
            TTzDbf& results = dmod->WpResults;
            results.SetFilterTo(weightPullHighsFilter(day, order));
            results.SetOrderToTag(highOrderTag(order));
            std::vector<std::string> shown;
            for (results.First(); !results.Eof(); results.Next())
                shown.push_back(results.GetFieldString("reg") + " " +
                                results.GetFieldString(
                                    order == HighOrder::MostPulled ? "maxpulled" : "wtperbod"));
            // The filter and tag are reset before listed runs, so weightPullHighs starts from the
            // table's normal state rather than from inside the filter just set.
            results.SetFilterTo("");
            results.SetOrderToTag("REG");
            EXPECT_EQ(shown, listed(day, order)) << day << " " << highOrderTag(order);
        }
    }
}

TEST_F(WeightPullHighsTest, ARowCarriesTheOwnersNameAndTheTabsCaption)
{
    addPosted("1", "A", "Reg", "50", "50", "750");
    dmod->WpResults.Go(1);
    dmod->WpResults.Edit();
    dmod->WpResults.PutFieldText("first", "Ann");
    dmod->WpResults.PutFieldText("last", "Berg");
    dmod->WpResults.Post();
    std::vector<HighRow> highs = weightPullHighs(dmod->WpResults, "1", HighOrder::PerBodyWeight);
    ASSERT_EQ(highs.size(), 1u);
    // The owner name is first and last joined by a space, unlike the "last, first" form used on
    // printed lists.
    EXPECT_EQ(highs[0].ownerName, "Ann Berg");
    EXPECT_EQ(highs[0].callName, "CallA");
    // recNo points back at the source row in WpResults, here its first record.
    EXPECT_EQ(highs[0].recNo, 1u);
    EXPECT_STREQ(highValueCaption(HighOrder::MostPulled), "Most Wt Pulled");
    EXPECT_STREQ(highValueCaption(HighOrder::PerBodyWeight), "High Wt/Body Wt");
}

}  // namespace
}  // namespace vardel
