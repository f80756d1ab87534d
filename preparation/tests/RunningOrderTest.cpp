/*
 * Tests running order preparation against the fixture's database. addShow writes a show with a set
 * of offering flags, prepareRunOrder builds the RunOrder rows for a show number, runOrderDay reads
 * one day's rows back as lists of item texts, and saveRunOrderDay writes edited lists back with
 * their ring and run position. Most tests follow that sequence: prepare, read a day, edit the
 * lists with the list helpers, save, then read again. Notes collects the messages passed back by
 * those calls. The last tests cover runOrderProblem's warnings and the choice of the show by
 * number.
 */
#include "RunningOrder.h"
#include "PreparationFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vardel {
namespace {

using List = std::vector<std::string>;

class RunningOrderTest : public testing::PreparationFixture {
protected:
    // Filled by prepareRunOrder and saveRunOrderDay; it is never cleared, so a check on it covers
    // every call made so far in the test.
    Notes notes;  // what the lookups had to tell

    int count(const List& texts, const std::string& value)
    {
        return static_cast<int>(std::count(texts.begin(), texts.end(), value));
    }
    // True when any note so far reports a class with no known DBKey, the case in which a save
    // falls back to 9999.
    bool unknownKeyReported()
    {
        for (const Message& note : notes) {
            if (note.text.find("Unknown DBKey") != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(RunningOrderTest, AgilityInBothTrialsOfDayOneGivesThirtyNumberedRows)
{
    addShow(2, {"d1t1ag", "d1t2ag"});
    // Show 38 is the one addShow writes; 41 has no show row and 39 is refused as a choice further
    // down.
    ASSERT_TRUE(prepareRunOrder(*dmod, 38, notes));
    // Run positions are two digits with a leading zero and run 01 to 30 across both trials of the
    // day.
    List positions = runOrderColumn("run_key");
    ASSERT_EQ(positions.size(), 30u);
    EXPECT_EQ(positions.front(), "01");
    EXPECT_EQ(positions.back(), "30");
    EXPECT_EQ(count(runOrderColumn("day_num"), "1"), 30);
    EXPECT_EQ(count(runOrderColumn("trial_num"), "2"), 15);
    // Prepared rows start in ring 0, the list of classes not yet placed in a ring.
    EXPECT_EQ(count(runOrderColumn("ring"), "0"), 30);
    EXPECT_EQ(count(runOrderColumn("section"), "Agility"), 30);
    // No row may carry the fallback key 9999, which a class name without a known key receives on
    // save.
    EXPECT_EQ(count(runOrderColumn("db_key"), "9999"), 0);
    EXPECT_FALSE(unknownKeyReported());
    List names = runOrderColumn("classname");
    List divisions = runOrderColumn("div");
    // Row 5, the sixth, holds Agility I-A of Div 2, and row 14 holds Agility III of Div 3, with
    // the class name stored without a trailing space.
    EXPECT_EQ(names[5], "Agility I-A");
    EXPECT_EQ(divisions[5], "Div 2");
    EXPECT_EQ(names[14], "Agility III");
    EXPECT_EQ(divisions[14], "Div 3");
}

TEST_F(RunningOrderTest, EveryOtherOfferingCreatesItsClassesInOrderAcrossDays)
{
    addShow(2, {"d1t1ob", "d1t2sub", "d2t1gn", "d2t1go", "d2t2ro", "d2t2fo"});
    ASSERT_TRUE(prepareRunOrder(*dmod, 38, notes));
    List names = runOrderColumn("classname");
    // Classes come out offering by offering in the order of the flags, so Family Obed, the last
    // offering, is row 16 and gets run_key 17.
    EXPECT_EQ(names,
              (List{"Novice A", "Novice B", "Novice C", "Open A", "Open B", "Utility A",
                    "Utility B", "Sub-Novice", "Grad Novice", "Grad Open", "Rally 1-A", "Rally 1-B",
                    "Rally 2-A", "Rally 2-B", "Rally 3-A", "Rally 3-B", "Family Obed"}));
    List sections = runOrderColumn("section");
    EXPECT_EQ(sections[0], "Obedience");
    EXPECT_EQ(sections[10], "Rally");
    EXPECT_EQ(sections[16], "FamObed");
    // Row 8, "Grad Novice", is the first class of day 2.
    EXPECT_EQ(runOrderColumn("day_num")[8], "2");
    EXPECT_EQ(runOrderColumn("run_key")[16], "17");
    EXPECT_EQ(count(runOrderColumn("db_key"), "9999"), 0);
    EXPECT_FALSE(unknownKeyReported());
    dmod->RunOrder.Go(11);
    // A class without a division stores five blanks in div, which GetFieldText returns as they
    // are.
    EXPECT_EQ(dmod->RunOrder.GetFieldText("div"), "     ");
}

TEST_F(RunningOrderTest, OneDayShowIgnoresDayTwoFlagsAndNoShowRowPreparesNothing)
{
    addShow(1, {"d1t1fo", "d2t1ob"});
    ASSERT_TRUE(prepareRunOrder(*dmod, 38, notes));
    // The show has one day, so the day-2 flag d2t1ob adds nothing and only day 1's Family Obed is
    // created.
    EXPECT_EQ(runOrderColumn("classname"), (List{"Family Obed"}));
    EXPECT_FALSE(prepareRunOrder(*dmod, 41, notes));
}

TEST_F(RunningOrderTest, DayListsAndSaveOfADroppedItem)
{
    addShow(2, {"d1t1ob", "d2t1fo"});
    ASSERT_TRUE(prepareRunOrder(*dmod, 38, notes));
    // The day is given as a character; list 0 holds the unplaced classes as item texts, the seven
    // obedience classes of day 1 here.
    DayLists day = runOrderDay(*dmod, '1');
    ASSERT_EQ(day.lists[0].size(), 7u);
    EXPECT_EQ(day.lists[0][0], "Trial # 1   Novice A");
    EXPECT_TRUE(day.lists[1].empty());
    EXPECT_TRUE(moveBetweenLists(day, 0, {0}, 2));
    // The save covers only day 1; day 2's row must come through unchanged.
    saveRunOrderDay(*dmod, 38, '1', day, notes);

    DayLists again = runOrderDay(*dmod, '1');
    // A save followed by a read gives back the same lists.
    EXPECT_EQ(again, day);
    EXPECT_EQ(runOrderDay(*dmod, '2').lists[0], (List{"Trial # 1   Family Obed"}));
    // An empty tag reads the table in record order, so every row is visited.
    dmod->RunOrder.SetOrderToTag("");
    bool found = false;
    for (dmod->RunOrder.First(); !dmod->RunOrder.Eof(); dmod->RunOrder.Next()) {
        if (dmod->RunOrder.GetFieldString("classname") != "Novice A")
            continue;
        found = true;
        EXPECT_EQ(dmod->RunOrder.GetFieldString("ring"), "2");
        // Novice A is now the first class of ring 2, so its run position restarts at 01.
        EXPECT_EQ(dmod->RunOrder.GetFieldString("run_key"), "01");
        EXPECT_EQ(dmod->RunOrder.GetFieldString("section"), "Obedience");
        EXPECT_NE(dmod->RunOrder.GetFieldString("db_key"), "9999");
    }
    EXPECT_TRUE(found);
    // Eight rows: the seven of day 1 and the one of day 2; saving moved a row and neither added
    // nor dropped any.
    EXPECT_EQ(dmod->RunOrder.RecordCount(), 8u);
}

TEST_F(RunningOrderTest, ReversedRingIsRenumberedFromOne)
{
    addShow(1, {"d1t1ob"});
    ASSERT_TRUE(prepareRunOrder(*dmod, 38, notes));
    DayLists day = runOrderDay(*dmod, '1');
    moveAllToRing(day, 1);
    reverseRing(day, 1);
    saveRunOrderDay(*dmod, 38, '1', day, notes);
    DayLists again = runOrderDay(*dmod, '1');
    // All seven classes went to ring 1 and were reversed, so Utility B, which was last, is now
    // first with run position 01 and Novice A last with 07.
    ASSERT_EQ(again.lists[1].size(), 7u);
    EXPECT_EQ(again.lists[1].front(), "Trial # 1   Utility B");
    EXPECT_EQ(runOrderColumn("classname").front(), "Utility B");
    EXPECT_EQ(runOrderColumn("run_key").front(), "01");
    EXPECT_EQ(runOrderColumn("run_key").back(), "07");
    EXPECT_EQ(runOrderColumn("classname").back(), "Novice A");
}

TEST_F(RunningOrderTest, RefreshKeepsPlacedClassesAddsNewOnesAndDropsWithdrawnOnes)
{
    addShow(2, {"d1t1ob", "d1t1gn"});
    ASSERT_TRUE(prepareRunOrder(*dmod, 38, notes));
    DayLists day = runOrderDay(*dmod, '1');
    moveAllToRing(day, 2);
    reverseRing(day, 2);
    saveRunOrderDay(*dmod, 38, '1', day, notes);
    // With every class placed in a ring there is nothing to report.
    ASSERT_FALSE(runOrderProblem(*dmod));

    setFlags({"d1t1gn"}, false);
    setFlags({"d2t1ro"}, true);
    // Preparing again over saved rows: the day-1 obedience classes keep ring 2 and their reversed
    // order, the withdrawn Grad Novice classes are removed, and the six new Rally classes of day 2
    // arrive unplaced in list 0.
    ASSERT_TRUE(prepareRunOrder(*dmod, 38, notes));
    DayLists first = runOrderDay(*dmod, '1');
    EXPECT_TRUE(first.lists[0].empty());
    ASSERT_EQ(first.lists[2].size(), 7u);
    EXPECT_EQ(first.lists[2].front(), "Trial # 1   Utility B");
    EXPECT_EQ(first.lists[2].back(), "Trial # 1   Novice A");
    DayLists second = runOrderDay(*dmod, '2');
    EXPECT_EQ(second.lists[0].size(), 6u);
    EXPECT_EQ(second.lists[0].front(), "Trial # 1   Rally 1-A");
    // Thirteen rows: seven obedience classes plus six rally classes.
    EXPECT_EQ(dmod->RunOrder.RecordCount(), 13u);
    EXPECT_FALSE(dmod->vRunOrd.Active());
    auto problem = runOrderProblem(*dmod);
    // The unplaced rally classes on day 2 are what raises this warning.
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem,
              "You have some UnAssigned Classes in the Running Order.;Please correct under "
              "Tasks/Define Running Order");
}

TEST_F(RunningOrderTest, CheckWithoutRowsAndUnknownClassKey)
{
    addShow(1, {});
    // With no running order rows at all, the check reports that no running order has been given.
    dmod->openRunOrder(38);
    auto problem = runOrderProblem(*dmod);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem,
              "You have not specified the Running Order for the classes.;Please correct under "
              "Tasks/Define Running Order");

    DayLists day;
    day.lists[1] = {"Trial # 1   Mystery"};
    // "Mystery" matches no class, so its row gets db_key 9999 and a note naming the padded class
    // name.
    saveRunOrderDay(*dmod, 38, '1', day, notes);
    EXPECT_EQ(runOrderColumn("db_key"), (List{"9999"}));
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().text, "Unknown DBKey for [Mystery      ] - Using    9999");
    // Once a row exists and none is unplaced, the unknown key alone raises no problem.
    EXPECT_FALSE(runOrderProblem(*dmod));
}

TEST_F(RunningOrderTest, ChoosingTheShow)
{
    addShow(1, {"d1t1ob"});
    EXPECT_EQ(runOrderShow(*dmod, 38).show, 38);
    EXPECT_FALSE(runOrderShow(*dmod, 38).refusal);

    // Show 0 means that no show is open, so the choice asks for a number and holds no show.
    RunOrderShowChoice none = runOrderShow(*dmod, 0);
    EXPECT_TRUE(none.askNumber);
    EXPECT_EQ(none.show, 0);
    EXPECT_EQ(kWhichShowQuestion,
              (Message{"Which Show", '?', "Enter the Show Number:", "&OK &Cancel"}));
    EXPECT_EQ(runOrderShowTyped(*dmod, "38").show, 38);

    // Typed text is parsed as the show number; a number without a show row is refused, and so is
    // text that is not a number.
    RunOrderShowChoice unknown = runOrderShowTyped(*dmod, "12");
    EXPECT_EQ(unknown.show, 0);
    EXPECT_EQ(unknown.refusal->text, "That Show hasn't been defined - check the number");
    EXPECT_EQ(runOrderShowTyped(*dmod, "x").refusal, kShowNotDefined);
}

TEST_F(RunningOrderTest, TheOpenShowWithoutShowDatesIsRefused)
{
    addShow(1, {"d1t1ob"});
    // Show 39 is refused with the same '!' message as a show that does not exist.
    RunOrderShowChoice choice = runOrderShow(*dmod, 39);
    EXPECT_EQ(choice.show, 0);
    ASSERT_TRUE(choice.refusal);
    EXPECT_EQ(choice.refusal->kind, '!');
    EXPECT_EQ(choice.refusal->text, "That Show hasn't been defined - check the number");
}

}  // namespace
}  // namespace vardel
