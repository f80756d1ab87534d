/*
 * Tests the class lists of a day and the loading of a class into `WpResults`. It covers the
 * `classText` and `classKey` formats, and `dayClasses` with its sorted list and missing body
 * weight flag. It also covers `loadClass`, which creates the class's rows, refreshes rows that
 * already hold a result, and removes rows that hold none. The table is then left filtered to the
 * class in NAME order.
 */
#include "WeightPullClasses.h"
#include "ClassText.h"
#include "WeightPullFixture.h"

namespace vardel {
namespace {

class WeightPullClassesTest : public testing::WeightPullFixture {
protected:
    // The registration numbers of the visible results rows, in the order in force.
    std::vector<std::string> visibleRegs()
    {
        std::vector<std::string> regs;
        // Walks from First to Eof, so the filter in force decides which rows are returned.
        for (dmod->WpResults.First(); !dmod->WpResults.Eof(); dmod->WpResults.Next())
            regs.push_back(dmod->WpResults.GetFieldString("reg"));
        return regs;
    }
};

TEST(ClassTextTest, TextsAndKeysOfAClass)
{
    // The text pads the section to four characters, then a space, then the class to nine. The key
    // is the day, the upper-cased section padded to four and the class padded to nine, without the
    // space: "Reg  50" gives "1REG 50       ".
    EXPECT_EQ(classText("Reg", "50"), "Reg  50       ");
    EXPECT_EQ(classText("GrCH", "Unlimited"), "GrCH Unlimited");
    EXPECT_EQ(classKey("2", "GrCh 60       "), "2GRCH60       ");
    EXPECT_EQ(classKey("1", "Reg  50"), "1REG 50       ");
}

TEST_F(WeightPullClassesTest, TheClassListOfADayIsSortedWithSectionsOfEitherCaseListedOnce)
{
    addPuller("WP01", 1, "Reg", "50");
    addPuller("WP02", 1, "GrCh", "60");
    addPuller("WP03", 1, "GrCH", "60");
    addPuller("WP04", 1, "Reg", "30");
    addPuller("WP05", 1, "Reg", "50");
    addPuller("WP06", 2, "Reg", "100");
    uint32_t gone = addPuller("WP07", 1, "Reg", "70");
    dmod->TzDbf1.Go(gone);
    dmod->TzDbf1.DeleteRec();
    appendRow(dmod->TzDbf1, {{"reg", "WP08"}, {"d1wpsec", "Reg"}, {"d1wpclass", "90"}});

    // "GrCh 60" and "GrCH 60" appear once. Neither the deleted WP07 nor WP08, appended without the
    // fixture helper, adds a class or sets the flag.
    DayClasses day1 = dayClasses(dmod->TzDbf1, 1);
    ASSERT_EQ(day1.classes.size(), 3u);
    EXPECT_TRUE(sameText(day1.classes[0], "GrCH 60"));
    EXPECT_EQ(day1.classes[1], "Reg  30       ");
    EXPECT_EQ(day1.classes[2], "Reg  50       ");
    EXPECT_FALSE(day1.missingBodyWeight);

    // WP09 enters day 2 with a blank section, class and body weight. It adds no class but sets
    // `missingBodyWeight`.
    addPuller("WP09", 2, "", "", "");
    DayClasses day2 = dayClasses(dmod->TzDbf1, 2);
    EXPECT_EQ(day2.classes, std::vector<std::string>{"Reg  100      "});
    EXPECT_TRUE(day2.missingBodyWeight);
    EXPECT_EQ(missingBodyWeightMessage(2),
              "There are some records that do NOT have a body weight for Day 2.;;Inputting Max "
              "Pulled results not possible until ALL body wts have been entered.;;From the Main "
              "Screen go to TASK/Input Wt Pull Stuff/Body Weights");
}

TEST_F(WeightPullClassesTest, LoadingCreatesTheClassRowsWithEitherSpellingOfTheSection)
{
    addPuller("WP01", 1, "GrCH", "60", "55");
    addPuller("WP02", 1, "GrCh", "60", "58");
    addPuller("WP03", 1, "Reg", "60", "58");
    addPuller("WP04", 2, "GrCH", "60", "58");
    dmod->TzDbf1.Go(1);
    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("juniorid", "J123");
    dmod->TzDbf1.PutFieldText("last", "Zimmer");
    dmod->TzDbf1.Post();

    // Only the two day 1 entries of GrCH 60 load, whatever their spelling. WP01 is renamed
    // "Zimmer", so NAME order puts WP02 first.
    LoadOutcome outcome = loadClass(dmod->TzDbf1, dmod->WpResults, 1, "GrCH 60");
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.appended, 2);
    EXPECT_EQ(dmod->WpResults.CurrentTag(), "NAME");
    EXPECT_EQ(visibleRegs(), (std::vector<std::string>{"WP02", "WP01"}));
    EXPECT_EQ(dmod->WpResults.RecordCount(), 2u);
    dmod->WpResults.Last();
    // `Last` in NAME order is WP01's row. It stores the section as "GrCH" and carries the junior
    // id over with the junior flag set.
    EXPECT_EQ(dmod->WpResults.GetFieldString("bodywt"), "55");
    EXPECT_EQ(dmod->WpResults.GetFieldString("regch"), "GrCH");
    EXPECT_EQ(dmod->WpResults.GetFieldString("callname"), "CallWP01");
    EXPECT_EQ(dmod->WpResults.GetFieldString("juniorid"), "J123");
    EXPECT_TRUE(dmod->WpResults.GetFieldBool("junior"));
}

TEST_F(WeightPullClassesTest, LoadingAgainKeepsResultsAndDropsUntypedRowsOfOtherClasses)
{
    addPuller("WP01", 1, "Reg", "50");
    addPuller("WP02", 1, "Reg", "50");
    addPuller("WP03", 1, "Reg", "60", "55");
    ASSERT_TRUE(loadClass(dmod->TzDbf1, dmod->WpResults, 1, "Reg  50").loaded);
    dmod->WpResults.SetFilterTo("");
    ASSERT_TRUE(enterPull(dmod->WpResults, "1", "WP01", "750", "61").changed);

    // Loading Reg 60 keeps WP01's row because it holds a result, and removes WP02's row, which has
    // none. That leaves WP01 and WP03.
    LoadOutcome other = loadClass(dmod->TzDbf1, dmod->WpResults, 1, "Reg  60");
    EXPECT_TRUE(other.loaded);
    EXPECT_EQ(visibleRegs(), std::vector<std::string>{"WP03"});
    dmod->WpResults.SetFilterTo("");
    EXPECT_EQ(dmod->WpResults.RecordCount(), 2u);  // WP02 had no result

    // A changed body weight in the entry and a class changed after loading.
    dmod->TzDbf1.Go(1);
    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("d1bodywt", "52");
    dmod->TzDbf1.PutFieldText("d1wpclass", "60");
    dmod->TzDbf1.Post();
    LoadOutcome again = loadClass(dmod->TzDbf1, dmod->WpResults, 1, "Reg  60");
    EXPECT_EQ(again.appended, 1);   // WP03 had no result yet: removed and created again
    EXPECT_EQ(again.refreshed, 1);  // WP01, which keeps its class
    EXPECT_EQ(visibleRegs(), std::vector<std::string>{"WP03"});
    dmod->WpResults.SetFilterTo("");
    dmod->WpResults.SetOrderToTag("REG");
    ASSERT_TRUE(dmod->WpResults.Find("1WP01"));
    // WP01 keeps class 50 and its 750 though its entry now says 60. Only the body weight is
    // refreshed, to 52.
    EXPECT_EQ(dmod->WpResults.GetFieldString("wclass"), "50");
    EXPECT_EQ(dmod->WpResults.GetFieldString("maxpulled"), "750");
    EXPECT_EQ(dmod->WpResults.GetFieldString("bodywt"), "52");
}

TEST_F(WeightPullClassesTest, AClassWithoutEntriesIsNotLoaded)
{
    addPuller("WP01", 1, "Reg", "50");
    addResult("1", "OLD1", "Reg", "90");
    // Day 2 has no Reg 50 entry, so nothing loads. The untyped OLD1 row is still removed, and no
    // filter is left set.
    LoadOutcome outcome = loadClass(dmod->TzDbf1, dmod->WpResults, 2, "Reg  50");
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.message, "No Entries for this class");
    EXPECT_FALSE(dmod->WpResults.IsFilterOn());
    EXPECT_EQ(dmod->WpResults.RecordCount(), 0u);  // the untyped row went all the same
}

}  // namespace
}  // namespace vardel
