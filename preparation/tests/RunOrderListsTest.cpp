/*
 * Tests the running order list helpers: the item text built from trial, class and division and its
 * parse back, moves inside one list, and moves, bulk moves and reversal across a day's lists.
 * Parameterised suites pair each input with its expected list or text. PrintTo gives each case's
 * name to gtest output so that a failure names its case.
 */
#include "RunOrderLists.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

struct ItemCase {
    const char* name;
    std::string trial, className, division;
    std::string text;
    // The division the parse returns: an empty division reads back as a single space, and a blank
    // " " stays " ", as the Obedience and RallyBlankDivision cases show.
    std::string parsedDivision;
};

void PrintTo(const ItemCase& c, std::ostream* os)
{
    *os << c.name;
}

class RunOrderItemTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(RunOrderItemTest, TextAndParseAgree)
{
    const ItemCase& c = GetParam();
    // The expected texts show the shape: "Trial # ", the trial, three spaces, the class name
    // without trailing spaces, then " - " and the division only when the division is not blank, so
    // "Agility III " with "Div 3" gives "Trial # 2   Agility III - Div 3".
    std::string text = runOrderItemText(c.trial, c.className, c.division);
    EXPECT_EQ(text, c.text);
    RunOrderItem item = parseRunOrderItem(text);
    EXPECT_EQ(item.trial, c.trial);
    // The parse returns the class name without trailing spaces; find_last_not_of(' ') + 1 is that
    // trimmed length, so "Agility III " is compared as "Agility III".
    EXPECT_EQ(item.className, c.className.substr(0, c.className.find_last_not_of(' ') + 1));
    EXPECT_EQ(item.division, c.parsedDivision);
}

INSTANTIATE_TEST_SUITE_P(
    Items, RunOrderItemTest,
    ::testing::Values(
        ItemCase{"Agility", "1", "Agility I-A", "Div 1", "Trial # 1   Agility I-A - Div 1",
                 "Div 1"},
        ItemCase{"AgilityThree", "2", "Agility III ", "Div 3", "Trial # 2   Agility III - Div 3",
                 "Div 3"},
        ItemCase{"RallyBlankDivision", "2", "Rally 1-A", " ", "Trial # 2   Rally 1-A", " "},
        ItemCase{"Obedience", "1", "Novice A", "", "Trial # 1   Novice A", " "},
        ItemCase{"HyphenatedName", "1", "Sub-Novice", "", "Trial # 1   Sub-Novice", " "},
        ItemCase{"OtherDivision", "1", "Open B", "X", "Trial # 1   Open B - X", "X"}),
    testing::CaseName());

using List = std::vector<std::string>;

struct WithinCase {
    const char* name;
    List before;
    // `to` is a drop row as RunOrderList::rowAt gives it; -1 and any row past the end both put the
    // item last.
    int from, to;
    List after;
    // What moveWithinList must return; on false the list must be left as it was.
    bool changed;
};

void PrintTo(const WithinCase& c, std::ostream* os)
{
    *os << c.name;
}

class MoveWithinTest : public ::testing::TestWithParam<WithinCase> {};

TEST_P(MoveWithinTest, MovesToTheDropPosition)
{
    const WithinCase& c = GetParam();
    List list = c.before;
    EXPECT_EQ(moveWithinList(list, c.from, c.to), c.changed);
    EXPECT_EQ(list, c.after);
}

// Worked moves: "Up" takes c from row 2 to row 0 for {c, a, b}; "PastEnd" takes b from row 1 to
// row 7, beyond the end, so b goes last; a move onto itself, a lone item moved below the last, and
// a source row out of range all report no change.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveWithinTest,
    ::testing::Values(WithinCase{"Up", {"a", "b", "c"}, 2, 0, {"c", "a", "b"}, true},
                      WithinCase{"Down", {"a", "b", "c"}, 0, 1, {"b", "a", "c"}, true},
                      WithinCase{"BelowLast", {"a", "b", "c"}, 0, -1, {"b", "c", "a"}, true},
                      WithinCase{"PastEnd", {"a", "b", "c"}, 1, 7, {"a", "c", "b"}, true},
                      WithinCase{"OntoItself", {"a", "b"}, 1, 1, {"a", "b"}, false},
                      WithinCase{"SingleItem", {"a"}, 0, -1, {"a"}, false},
                      WithinCase{"BadSource", {"a", "b"}, 5, 0, {"a", "b"}, false}),
    testing::CaseName());

TEST(RunOrderListsTest, DropOnAnotherListAppendsSelectedItemsAndRemovesThem)
{
    DayLists day;
    day.lists[0] = {"u1", "u2", "u3", "u4"};
    day.lists[2] = {"r1"};
    // Rows 3 and 1 are selected, and 9 is past the end; u2 and u4 are appended in their list
    // order, not in the order given, and the out-of-range row is skipped.
    EXPECT_TRUE(moveBetweenLists(day, 0, {3, 1, 9}, 2));
    EXPECT_EQ(day.lists[0], (List{"u1", "u3"}));
    EXPECT_EQ(day.lists[2], (List{"r1", "u2", "u4"}));
    // A drop on the list it came from is refused, and so is a row of the empty list 1 and a target
    // of 3.
    EXPECT_FALSE(moveBetweenLists(day, 2, {0}, 2));
    EXPECT_FALSE(moveBetweenLists(day, 1, {0}, 2));
    EXPECT_FALSE(moveBetweenLists(day, 0, {0}, 3));
}

TEST(RunOrderListsTest, MoveAllAndReverse)
{
    DayLists day;
    day.lists[0] = {"u1", "u2"};
    day.lists[1] = {"r1"};
    // Every item of list 0 goes to the end of ring 1, after the r1 already there; a second call,
    // with list 0 now empty, returns false.
    EXPECT_TRUE(moveAllToRing(day, 1));
    EXPECT_TRUE(day.lists[0].empty());
    EXPECT_EQ(day.lists[1], (List{"r1", "u1", "u2"}));
    EXPECT_FALSE(moveAllToRing(day, 2));
    // Reversal turns the whole ring around in place; it is refused for the empty ring 2 and for
    // list 0.
    EXPECT_TRUE(reverseRing(day, 1));
    EXPECT_EQ(day.lists[1], (List{"u2", "u1", "r1"}));
    EXPECT_FALSE(reverseRing(day, 2));
    EXPECT_FALSE(reverseRing(day, 0));
}

}  // namespace
}  // namespace vardel
