/*
 * Tests armband numbering: picking a group layout from the sections a show offers, mapping an
 * entry's first class and division to a group, formatting and reading armband texts, planning
 * numbers against per-group counters and numbers already held, and writing them into the entries
 * table. The plain tests call the functions directly. The fixture tests append entry rows to
 * TzDbf1 and read back the "arm" field of every record, deleted ones included. One `counters`
 * object is passed to every call in a test, so a second numbering goes on after the numbers
 * already given until clearAllArmbands starts the groups again.
 */
#include "ArmbandNumbering.h"
#include "FieldScan.h"
#include "PreparationFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using Strings = std::vector<std::string>;

// All eight combinations of the three flags are checked. Agility together with obedience, rally or
// both gives the combined choice, and none of the three gives family obedience only.
TEST(ArmbandGroupChoiceTest, OneGroupPerCombinationOfSections)
{
    using C = ArmbandGroupChoice;
    struct Case {
        bool agility, obedience, rally;
        ArmbandGroupChoice expected;
    };
    for (const Case& c :
         {Case{true, true, false, C::AgilityAndObedienceOrRally},
          Case{true, false, true, C::AgilityAndObedienceOrRally},
          Case{true, true, true, C::AgilityAndObedienceOrRally},
          Case{true, false, false, C::AgilityOnly}, Case{false, true, true, C::ObedienceAndRally},
          Case{false, true, false, C::ObedienceOnly}, Case{false, false, true, C::RallyOnly},
          Case{false, false, false, C::FamilyObedienceOnly}}) {
        // Streaming the bools prints them as 0/1, so a failing case shows which combination it
        // was.
        SCOPED_TRACE(::testing::Message() << c.agility << c.obedience << c.rally);
        EXPECT_EQ(armbandGroupChoice(c.agility, c.obedience, c.rally), c.expected);
    }
}

// The group depends on the plan's choice and on the first class in the comma list. Agility goes by
// its division ("A3" in division "3" is group 3). Rally goes by its level (R1A is 7 and R3B is 9
// under the combined choice). An entry with no division, or with no class at all, gets group 0.
TEST(ArmbandGroupTest, GroupByFirstClassOfEachOption)
{
    using C = ArmbandGroupChoice;
    struct Case {
        ArmbandGroupChoice choice;
        const char* classSort;
        const char* division;
        int group;
    };
    for (const Case& c : {
             // Only the first class counts: "A1A,NA" is numbered as agility division 2, not as NA
             // (which alone is 4), and "R3B,UB" as rally level 3.
             Case{C::AgilityAndObedienceOrRally, "A1A,NA", "2", 2},
             {C::AgilityAndObedienceOrRally, "A3", "3", 3},
             {C::AgilityAndObedienceOrRally, "A2B", "0", 0},  // no division to number by
             {C::AgilityAndObedienceOrRally, "NA", "0", 4},
             {C::AgilityAndObedienceOrRally, "OB", "0", 5},
             {C::AgilityAndObedienceOrRally, "UA", "0", 5},
             {C::AgilityAndObedienceOrRally, "GN", "0", 6},
             {C::AgilityAndObedienceOrRally, "S,WP", "0", 6},
             {C::AgilityAndObedienceOrRally, "FO", "0", 6},
             {C::AgilityAndObedienceOrRally, "R1A", "0", 7},
             {C::AgilityAndObedienceOrRally, "R3B,UB", "0", 9},
             {C::AgilityOnly, "A1B", "1", 1},
             {C::AgilityOnly, "FO", "0", 7},
             {C::ObedienceAndRally, "R2A", "0", 2},
             {C::ObedienceAndRally, "NC", "0", 4},
             {C::ObedienceAndRally, "UB", "0", 5},
             {C::ObedienceAndRally, "GO", "0", 6},
             {C::ObedienceAndRally, "FO", "0", 7},
             {C::ObedienceOnly, "NB", "0", 1},
             {C::ObedienceOnly, "OA", "0", 2},
             {C::ObedienceOnly, "UA", "0", 3},
             {C::ObedienceOnly, "S", "0", 4},
             {C::ObedienceOnly, "GN", "0", 4},
             {C::RallyOnly, "R3A", "0", 3},
             {C::RallyOnly, "", "0", 0},
         }) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.choice) << " " << c.classSort);
        // A second argument of 0 to armbandPlan gives the grouped plan these group numbers come
        // from.
        EXPECT_EQ(armbandGroup(armbandPlan(c.choice, 0), c.classSort, c.division), c.group);
    }
    // With 1, the plan of every choice from 0 up to kArmbandGroupChoices is sequential. Family
    // obedience only is sequential even with 0.
    for (int choice = 0; choice < kArmbandGroupChoices; ++choice)
        EXPECT_TRUE(armbandPlan(static_cast<C>(choice), 1).sequential);
    EXPECT_TRUE(armbandPlan(C::FamilyObedienceOnly, 0).sequential);
}

// The number is padded on the left to the digit count, and a veteran's V takes the place of one
// pad space. So 101 in four digits is " 101", but "101V" for a veteran. armbandNumber reads back
// the digits without the space or V, and gives 0 for an empty text.
TEST(ArmbandTextTest, RightAlignedInTheDigitsAndVeteransWithV)
{
    EXPECT_EQ(armbandText(205, 3, false), "205");
    EXPECT_EQ(armbandText(205, 3, true), "205V");
    EXPECT_EQ(armbandText(101, 4, false), " 101");
    EXPECT_EQ(armbandText(101, 4, true), "101V");
    EXPECT_EQ(armbandText(1004, 4, false), "1004");
    EXPECT_EQ(armbandNumber(" 205V"), 205);
    EXPECT_EQ(armbandNumber(""), 0);
}

// A group never spills into the next group's block, and numbers other entries hold are passed
// over; a numbering that cannot finish writes nothing and keeps the counters.
TEST(PlanArmbandsTest, FullGroupsRefuseAndNumbersInUseArePassedOver)
{
    // Agility division 2 holds 200 to 299 in three digits. The fourth argument is the digit count
    // and the fifth the first number of a sequential series.
    const ArmbandPlan plan = armbandPlan(ArmbandGroupChoice::AgilityOnly, 0);
    const std::vector<ArmbandCandidate> twoDogs = {{1, "A1A", "2", false}, {2, "A2A", "2", false}};
    ArmbandCounters counters;

    // The numbers in use (200, 201, 203) are skipped, so the two dogs get 202 and 204.
    ArmbandNumbering passOver = planArmbands(twoDogs, plan, 3, 101, counters, {200, 201, 203});
    ASSERT_FALSE(passOver.refusal);
    ASSERT_EQ(passOver.assignments.size(), 2u);
    EXPECT_EQ(passOver.assignments[0].armband, "202");
    EXPECT_EQ(passOver.assignments[1].armband, "204");

    // Counters are indexed by group. 99 given means 200 to 298 are taken, which leaves only 299
    // for two dogs.
    counters.given[2] = 99;  // 200 to 298 given: one number left
    ArmbandNumbering full = planArmbands(twoDogs, plan, 3, 101, counters, {});
    ASSERT_TRUE(full.refusal);
    EXPECT_EQ(full.refusal->text,
              "There is no armband number left between 200 and 299.;Armbands were NOT assigned. "
              "Choose 4 digits, or Clear All Numbers first.");
    EXPECT_TRUE(full.assignments.empty());
    // The refusal returns the counters unchanged, so nothing is consumed by a numbering that
    // fails.
    EXPECT_EQ(full.counters.given[2], 99);

    counters.given[2] = 98;
    // 98 given leaves 298 and 299, exactly enough for both dogs. `counters` itself stays at 98,
    // since the plan returns its new counters in the result.
    ArmbandNumbering lastTwo = planArmbands(twoDogs, plan, 3, 101, counters, {});
    ASSERT_FALSE(lastTwo.refusal);
    EXPECT_EQ(lastTwo.assignments[1].armband, "299");

    // In four digits the same group holds 2000 to 2999.
    ArmbandNumbering wide = planArmbands(twoDogs, plan, 4, 101, counters, {});
    // With the counters still at 98, the next two numbers in the four-digit block are 2098 and
    // 2099.
    EXPECT_EQ(wide.assignments[1].armband, "2099");

    const ArmbandPlan sequential = armbandPlan(ArmbandGroupChoice::AgilityOnly, 1);
    // A series from 998 with 998 in use has only 999 left in three digits, one number short for
    // two dogs.
    ArmbandNumbering series = planArmbands(twoDogs, sequential, 3, 998, {}, {998});
    ASSERT_TRUE(series.refusal);
    EXPECT_NE(series.refusal->text.find("between 998 and 999"), std::string::npos);
}

// SetUp opens the show. entry() appends a row to TzDbf1 with its class list, height division,
// armband and a "T"/"F" veteran flag. armbands() lists the arm field of records 1 to recordCount,
// including deleted records.
class ArmbandNumberingTest : public testing::PreparationFixture {
protected:
    void SetUp() override
    {
        PreparationFixture::SetUp();
        openShow();
    }

    uint32_t entry(const char* classSort, const char* division, const char* arm = "",
                   bool veteran = false)
    {
        return appendRow(dmod->TzDbf1, {{"class_sort", classSort},
                                        {"ht_div", division},
                                        {"arm", arm},
                                        {"veteran", veteran ? "T" : "F"}});
    }

    Strings armbands()
    {
        Strings found;
        FieldScan arm(dmod->TzDbf1, "arm");
        // Walking by record number rather than by the table's order makes the list follow record
        // order, whatever index is active.
        for (uint32_t n = 1; n <= arm.recordCount(); ++n)
            found.push_back(arm.text(n));
        return found;
    }

    ArmbandCounters counters;
};

TEST_F(ArmbandNumberingTest, AgilityAndObedienceShowNumbersEachGroupFromItsHundred)
{
    // Expected: 200 and 201V for agility division 2; 400 for NA; 500 and 501 for OB and UA; 600 to
    // 602 for S, GN and FO; 800V for R2A; 100 for A1B division 1.
    entry("A1A,NA", "2");  // numbered by its first class: agility
    entry("A2B", "2", "", true);
    entry("NA", "0");
    entry("OB,UB", "0");
    entry("UA", "0");
    entry("S", "0");
    entry("GN", "0");
    entry("FO", "0");
    entry("WP", "0");             // weight pull only: stays blank
    entry("WP", "0", "777");      // and keeps what it has
    entry("R2A", "0", "", true);  // rally level 2: base 7 + 1
    entry("A1B", "1", "150");     // an old number is replaced
    entry("NB", "0", "999");      // deleted below: passed over, keeps its number
    // Go then DeleteRec marks the thirteenth entry deleted.
    dmod->TzDbf1.Go(13);
    dmod->TzDbf1.DeleteRec();

    const ArmbandPlan plan = armbandPlan(ArmbandGroupChoice::AgilityAndObedienceOrRally, 0);
    ArmbandNumbering done = assignArmbands(dmod->TzDbf1, plan, 3, 101, counters);
    EXPECT_FALSE(done.refusal);
    EXPECT_EQ(armbands(), (Strings{"200", "201V", "400", "500", "501", "600", "601", "602", "",
                                   "777", "800V", "100", "999"}));
    // Numbering leaves the table on its first record.
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 1u);

    // A second numbering goes on after the numbers given; Clear All starts the groups again.
    entry("A3", "2");
    // Every entry with a group is renumbered again. Record 1 gets 202, record 2 gets 203V and the
    // new A3 entry gets 204, because group 2 had already given 200 and 201.
    assignArmbands(dmod->TzDbf1, plan, 3, 101, counters);
    EXPECT_EQ(armbands()[0], "202");
    EXPECT_EQ(armbands()[13], "204");
    // Clearing empties every armband, including the kept 777 and the deleted record's 999, and
    // resets the counters.
    clearAllArmbands(dmod->TzDbf1, counters);
    EXPECT_EQ(armbands(), Strings(14, ""));
    assignArmbands(dmod->TzDbf1, plan, 3, 101, counters);
    EXPECT_EQ(armbands()[0], "200");
}

// Under obedience only: NA is 100, OA 200, UB 300, GO 400 and the veteran S 401V. Sequential
// four-digit numbering then counts up from the first number, 101, across all entries.
TEST_F(ArmbandNumberingTest, ObedienceOnlyAndSequentialNumbering)
{
    entry("NA", "0");
    entry("OA", "0");
    entry("UB", "0");
    entry("GO", "0");
    entry("S", "0", "", true);
    assignArmbands(dmod->TzDbf1, armbandPlan(ArmbandGroupChoice::ObedienceOnly, 0), 3, 101,
                   counters);
    EXPECT_EQ(armbands(), (Strings{"100", "200", "300", "400", "401V"}));

    clearAllArmbands(dmod->TzDbf1, counters);
    assignArmbands(dmod->TzDbf1, armbandPlan(ArmbandGroupChoice::ObedienceOnly, 1), 4, 101,
                   counters);
    EXPECT_EQ(armbands(), (Strings{" 101", " 102", " 103", " 104", "105V"}));
}

// Numbers held by entries that are not renumbered are never given again.
TEST_F(ArmbandNumberingTest, NumbersHeldByPullersAreNotGivenAgain)
{
    // The weight pull entry is not renumbered. Its 200 counts as held, so the agility entries get
    // 201 and 202.
    entry("WP", "0", "200");
    entry("A1A", "2");
    entry("A1A", "2");
    assignArmbands(dmod->TzDbf1, armbandPlan(ArmbandGroupChoice::AgilityOnly, 0), 3, 101, counters);
    EXPECT_EQ(armbands(), (Strings{"200", "201", "202"}));
}

TEST_F(ArmbandNumberingTest, FullGroupLeavesEveryArmbandAsItWas)
{
    // Division 1's block 100 to 199 has room for 100 numbers, one short for 101 entries. The
    // refusal leaves every "5" and the group's counter at 0.
    for (int i = 0; i < 101; ++i)
        entry("A1A", "1", "5");
    ArmbandNumbering done = assignArmbands(
        dmod->TzDbf1, armbandPlan(ArmbandGroupChoice::AgilityOnly, 0), 3, 101, counters);
    ASSERT_TRUE(done.refusal);
    EXPECT_EQ(armbands(), Strings(101, "5"));
    EXPECT_EQ(counters.given[1], 0);
}

// Writing armbands moves entries in the armband order; the numbering still visits each entry
// once, in the order they had when it started.
TEST_F(ArmbandNumberingTest, NumbersInTheArmbandOrderItRewrites)
{
    // Under ARMBAND order, "050" comes first and gets 101, which sorts after "070". The numbering
    // still visits "060" (102) and then "070" (103) only once each.
    entry("A1A", "1", "070");
    entry("A1A", "1", "050");  // numbered first, it moves behind the other two
    entry("A1A", "1", "060");
    dmod->TzDbf1.SetOrderToTag("ARMBAND");
    assignArmbands(dmod->TzDbf1, armbandPlan(ArmbandGroupChoice::AgilityOnly, 1), 3, 101, counters);
    EXPECT_EQ(armbands(), (Strings{"103", "101", "102"}));
}

TEST_F(ArmbandNumberingTest, EntriesWithoutGroupAreReported)
{
    // The entry with no class keeps 55, and agility in division 0 stays blank. Division 3 is
    // numbered 300. The message counts the two entries that had no group.
    entry("", "0", "55");
    entry("A1A", "0");
    entry("A1A", "3");
    ArmbandNumbering done = assignArmbands(
        dmod->TzDbf1, armbandPlan(ArmbandGroupChoice::AgilityOnly, 0), 3, 101, counters);
    EXPECT_EQ(armbands(), (Strings{"55", "", "300"}));
    ASSERT_TRUE(unnumberedMessage(done));
    EXPECT_EQ(unnumberedMessage(done)->text,
              "2 entries have no class or height division to number them by;and kept their "
              "armbands.");
}

}  // namespace
}  // namespace vardel
