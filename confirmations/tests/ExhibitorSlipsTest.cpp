/*
 * Tests exhibitor slip rows from slipRows, their paging through LabelPrinter with slipTemplate on
 * kSlipSheet, the owner and dog choices, and classLines' packing of many classes into few lines.
 * rows() clears the fixture's notes before each call, so assertions see only that call's notes.
 */
#include "ExhibitorSlips.h"

#include "ConfirmationFixture.h"
#include "EntryConfirmation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vardel {
namespace {

using testing::ConfirmationFixture;

class ExhibitorSlipsTest : public ConfirmationFixture {
protected:
    std::vector<ReportRow> rows(const SlipChoice& choice = {})
    {
        notes.clear();
        return slipRows(*dmod, choice, sender(), notes);
    }

    static std::vector<std::string> regs(const std::vector<ReportRow>& slips)
    {
        std::vector<std::string> texts;
        for (const ReportRow& slip : slips)
            texts.push_back(slip.text("reg"));
        return texts;
    }

    Notes notes;
};

// Each slip prints the "Dog's Registered Name" caption once, so counting it per page counts slips:
// seven rows fill sheets of three as 3, 3 and 1.
TEST_F(ExhibitorSlipsTest, SevenEntriesPrintThreePagesOfThreeThreeAndOne)
{
    addOwner("00001", "pat@example.com");
    for (int i = 1; i <= 7; ++i)
        addEntry(("R" + std::to_string(i)).c_str(), "00001");
    const std::vector<ReportRow> slips = rows();
    ASSERT_EQ(slips.size(), 7u);
    MemoryRowSource source(slips);
    LabelPrinter printer;
    printer.setDataSource(&source);
    const LabelRun run = printer.print(slipTemplate(), kSlipSheet, {});
    ASSERT_EQ(run.document.pages.size(), 3u);
    std::vector<int> perPage;
    for (const ReportPage& page : run.document.pages) {
        perPage.push_back(
            static_cast<int>(std::ranges::count_if(page.items, [](const ReportItem& item) {
                const auto* text = std::get_if<ReportText>(&item);
                return text && text->text == "Dog's Registered Name";
            })));
    }
    EXPECT_EQ(perPage, (std::vector<int>{3, 3, 1}));
    // The third slip of a page sits two slips and two gaps below the first.
    std::vector<double> tops;
    for (const ReportItem& item : run.document.pages[0].items) {
        const auto* text = std::get_if<ReportText>(&item);
        if (text && text->text == "Dog's Registered Name")
            tops.push_back(text->box.top);
    }
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_NEAR(tops[0], 7.6 + 9.8, 1e-9);
    EXPECT_NEAR(tops[2] - tops[0], 2 * (87.6 + 1.3), 1e-9);
}

// The owner choice gives that owner's three live entries in REGNUM order, with the deleted R5 left
// out. The dog choice gives both R1 entries. The all choice skips the entry whose owner is missing
// and adds one note for it.
TEST_F(ExhibitorSlipsTest, OwnerAndDogChoicesAndMissingOwners)
{
    addOwner("00001", "pat@example.com");
    addOwner("00002", "al@example.com", "Able");
    addEntry("R1", "00001");
    addEntry("R2", "00002", {}, "Able");
    addEntry("R3", "00001");
    addEntry("R4", "00009", {}, "Ghost");
    const uint32_t deleted = addEntry("R5", "00001");
    addEntry("R1", "00001", {{"arm", "150"}});
    dmod->TzDbf1.Go(deleted);
    dmod->TzDbf1.DeleteRec();
    dmod->TzDbf1.SetOrderToTag("REGNUM");

    EXPECT_EQ(regs(rows({SlipsFor::Owner, "00001", {}})),
              (std::vector<std::string>{"R1", "R1", "R3"}));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(regs(rows({SlipsFor::Dog, {}, "R1"})), (std::vector<std::string>{"R1", "R1"}));
    EXPECT_EQ(regs(rows()), (std::vector<std::string>{"R1", "R1", "R2", "R3"}));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text, "Owner ID of [00009];;NOT FOUND in Owners Database - skipping record");
}

// Six classes in day 1, trial 1 leave the class1_ fields empty and fill dense1_1 to dense1_3 two
// to a line. Slots run per day and trial: day 2, trial 2 is slot 4 and day 1, trial 2 (slot 2)
// stays empty.
TEST_F(ExhibitorSlipsTest, SlipTextsAndADenseTrial)
{
    addOwner("00001", "pat@example.com");
    addEntry("R1", "00001",
             {{"titles", "CH"},
              {"D1T1A1A", "T"},
              {"D1T1UA", "T"},
              {"D1T1GN", "T"},
              {"D1T1R1A", "T"},
              {"D1T1R3A", "T"},
              {"D1T1FO", "T"},
              {"D2T2NA", "T"},
              {"notes", "Crate & chair"},
              {"printit", "T"}});
    const std::vector<ReportRow> slips = rows();
    ASSERT_EQ(slips.size(), 1u);
    const ReportRow& slip = slips[0];
    EXPECT_EQ(slip.text("dogname"), "CH Dog R1");
    EXPECT_EQ(slip.text("height"), "Height Division = 2");
    EXPECT_EQ(slip.text("email"), "Email: pat@example.com");
    EXPECT_EQ(slip.text("note"), "Crate & chair");
    EXPECT_EQ(slip.text("citystate"), "Xenia, OH     45385");
    EXPECT_EQ(slip.text("line1"),
              "Any Errors?  Please CONTACT the Show Secretary  as soon as possible.");
    EXPECT_EQ(slip.text("secretary"),
              "Sam Lee   sam@example.org   555-0100   1 Elm St,  Dayton, OH  45402");
    EXPECT_EQ(slip.text("day1"), "Sat 03/07/2026");
    EXPECT_EQ(slip.text("day2"), "Sun 03/08/2026");
    // Six classes in day 1 trial 1: two to a line in the smaller font, none left off.
    EXPECT_EQ(slip.text("trial1"), "Trial # 1");
    EXPECT_EQ(slip.text("class1_1"), "");
    EXPECT_EQ(slip.text("dense1_1"), "Agility I-A, Utility A");
    EXPECT_EQ(slip.text("dense1_3"), "Rally 3-A, Family Obed");
    EXPECT_EQ(slip.text("dense1_4"), "");
    EXPECT_EQ(slip.text("trial2"), "");
    EXPECT_EQ(slip.text("trial4"), "Trial # 2");
    EXPECT_EQ(slip.text("class4_1"), "Novice A");
}

// Classes keep one to a line while they fit the limit, here 5. Otherwise each line takes the
// fewest that fit: six go two to a line as three lines, and eleven go three to a line as four
// lines ending "x, x".
TEST(ClassLinesTest, ClassesShareLinesOnlyWhenTheyDoNotFit)
{
    const std::vector<std::string> six = {"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(classLines({"a", "b"}, 5), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(classLines(six, 5), (std::vector<std::string>{"a, b", "c, d", "e, f"}));
    std::vector<std::string> eleven(11, "x");
    const std::vector<std::string> lines = classLines(eleven, 5);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "x, x");
    EXPECT_TRUE(classLines({}, 5).empty());
}

}  // namespace
}  // namespace vardel
