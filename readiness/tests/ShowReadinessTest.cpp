/*
 * Checks that the fixture's show passes the readiness check, and that spoiling one field at a time
 * yields exactly the expected problems. Each expected problem is its text, the window that mends
 * it and the record number of its entry. The table-driven test rebuilds the fixture before each
 * case, so spoilings never add up. Whole vectors are compared, so the order of the problems counts
 * as well.
 */
#include "ShowReadiness.h"

#include "ReadinessFixture.h"

#include <functional>

namespace vardel {
namespace {

using ShowReadinessTest = testing::ReadinessFixture;

TEST_F(ShowReadinessTest, AReadyShowHasNoProblems)
{
    // The fixture's show as set up has no fault, so the list must be empty.
    EXPECT_EQ(showReadinessProblems(*dmod), std::vector<ReadinessProblem>{});
}

TEST_F(ShowReadinessTest, EachFaultIsListedWithTheWindowThatMendsIt)
{
    using Fix = ReadinessFix;
    // A case pairs the name printed on failure with the change that spoils the show and the
    // problems expected, in order.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::vector<ReadinessProblem> problems;
    };
    // The prefixes that problem texts put before an entry that has an armband, for entry records 1
    // and 2.
    const std::string ace = "Armband 1, Ace (101): ";
    const std::string bo = "Armband 2, Bo (102): ";
    // In each expected problem the number is the entry's record number, or 0 for a problem of the
    // show itself. One spoiled field can give several problems: a blank agility height division
    // also leaves a division with no entries and a class outside the running order.
    const std::vector<Case> cases = {
        {"no armband",
         [&] { setEntry(1, "arm", ""); },
         {{"Ace (101): no armband number", Fix::ArmbandNumbers, 1}}},
        {"armband twice",
         [&] { setEntry(2, "arm", "1"); },
         {{"Armband 1, Bo (102): armband 1 is also on Armband 1, Ace (101)", Fix::Entry, 2}}},
        {"agility height",
         [&] { setEntry(1, "ht", ""); },
         {{ace + "no height for agility", Fix::Entry, 1}}},
        {"agility height division",
         [&] { setEntry(1, "ht_div", ""); },
         {{"Day 1 Trial 1 Agility I-A Div 2: offered, but no entries", Fix::ShowDates, 0},
          {"Day 1 Trial 1 Agility I - A: entered, but not in the running order", Fix::RunningOrder,
           0},
          {ace + "no height division for agility", Fix::Entry, 1}}},
        {"jump height",
         [&] { setEntry(2, "ht", ""); },
         {{bo + "no height for the jumps of Open, Utility or Grad Open", Fix::Entry, 2}}},
        {"owner missing",
         [&] { setEntry(2, "owner_id", "00009"); },
         {{bo + "owner 00009 is not in the owners table", Fix::Entry, 2}}},
        {"confirmation unsent",
         [&] { setEntry(2, "emailsent", "F"); },
         {{bo + "confirmation not sent and the owner has no e-mail address", Fix::Entry, 2}}},
        {"body weight",
         [&] { setEntry(3, "d1bodywt", ""); },
         {{"Cy (103): no body weight for the weight pull of day 1", Fix::BodyWeights, 3}}},
        {"course time",
         [&] { setCourseTime("t1a12", ""); },
         {{"Day 1 Trial 1 Agility I-A Div 2: no course time", Fix::CourseTimes, 0}}},
        {"yards",
         [&] { setCourseTime("t1a1yds", "0"); },
         {{"Day 1 Trial 1 Agility level 1: no yards", Fix::CourseTimes, 0}}},
        {"judge",
         [&] { set(dmod->ShwJudges, 2, "db_key", "UA"); },
         {{"Day 1 Trial 1 Open A: no judge assigned", Fix::JudgeAssignments, 0}}},
        {"ring 0",
         [&] { set(dmod->RunOrder, 2, "ring", "0"); },
         {{"Day 1 Trial 1 Open A: no ring in the running order", Fix::RunningOrder, 0}}},
        {"offered without entries",
         [&] { addRunOrder("Utility A", "", "UA"); },
         {{"Day 1 Trial 1 Utility A: offered, but no entries", Fix::ShowDates, 0}}},
        {"no running order",
         [&] { dmod->RunOrder.Zap(); },
         {{"The running order has not been made", Fix::RunningOrder, 0}}},
    };
    for (const Case& c : cases) {
        // Resetting the fixture makes each case start from the ready show; without it an earlier
        // case's spoiling would show up in every later list.
        TearDown();
        SetUp();
        c.spoil();
        // The case name tells which row of the table failed.
        EXPECT_EQ(showReadinessProblems(*dmod), c.problems) << c.name;
    }
}

}  // namespace
}  // namespace vardel
