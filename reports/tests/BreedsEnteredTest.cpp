/*
 * Checks the breeds-entered report. Breeds are counted under the text before any parenthesis,
 * deleted rows are reported apart from the counts, and the plain lines document repeats its title
 * on each page and places text at tab stops. The last check reads the list from the show's entries
 * in breed order.
 */
#include "BreedsEntered.h"

#include "BookFixture.h"
#include "DrawnLines.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

// The name list is static, so every row made here shares it. Each row holds a single "breed" field
// and record number 1.
ReportRow breedRow(const char* breed, bool deleted = false)
{
    static const auto names =
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"breed"});
    return ReportRow(names, {breed}, 1, deleted);
}

TEST(BreedsEnteredTest, EachBreedIsCountedUnderTheTextBeforeItsParenthesis)
{
    // "Poodle", "Poodle (Std)" and the live "Poodle (Toy)" add up to 3 under "Poodle". The deleted
    // Toy is not counted and appears only in the "with 1 deleted entries" line, and the total of 5
    // is 1 + 3 + 1. The tab in the pug's breed becomes a blank, while its markup stays as written.
    const std::vector<std::string> lines = breedsEnteredLines({
        breedRow("Collie"),
        breedRow("Poodle"),
        breedRow("Poodle (Std)"),
        breedRow("Poodle (Toy)", true),
        breedRow("Poodle (Toy)"),
        breedRow("Pug\t<b>&amp;</b>"),
    });
    // The breed is padded to 30 columns, and the count is right-aligned in 3 after a tab.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Breed                         \tNumber of Entries",
                         "Collie                        \t  1",
                         "Poodle                        \t  3",
                         "Pug <b>&amp;</b>              \t  1",
                         "",
                         "Total Entries =   5",
                         "",
                         "with 1 deleted entries",
                     }));
    // Without entries the list still ends in its total, and says nothing of deletions.
    EXPECT_EQ(breedsEnteredLines({}),
              (std::vector<std::string>{"Breed                         \tNumber of Entries", "",
                                        "Total Entries =   0", ""}));
}

// The 100 lines and the header go over two pages. The title is repeated on the second page, and
// every listed line appears exactly once, as the size sum shows.
TEST(BreedsEnteredTest, PlainLinesPrintUnderTheTitleOnEveryPageWithTabStops)
{
    std::vector<std::string> lines = {"Breed\tNumber of Entries"};
    for (int i = 0; i < 100; ++i)
        lines.push_back("Line " + std::to_string(i));
    const ReportDocument document = plainLinesDocument("Breeds Entered", lines);
    ASSERT_EQ(document.pages.size(), 2u);
    const std::vector<std::string> first = testing::drawnLines(document.pages[0]);
    const std::vector<std::string> second = testing::drawnLines(document.pages[1]);
    EXPECT_EQ(first[0], "Breeds Entered");
    EXPECT_EQ(first[1], "Breed | Number of Entries");
    EXPECT_EQ(second[0], "Breeds Entered");
    EXPECT_EQ(first.size() - 1 + second.size() - 1, lines.size());
    // The title on the first line, the listing from the fourth; the tab goes to the next stop.
    const ReportPage& page = document.pages[0];
    // One line pitch is measured between two consecutive listing lines; the header lies three
    // pitches below the title.
    const double line = findText(page, "Line 1")->box.top - findText(page, "Line 0")->box.top;
    EXPECT_NEAR(findText(page, "Breed")->box.top - findText(page, "Breeds Entered")->box.top,
                3 * line, 1e-9);
    // With no stops given, the tab moves to the next half-inch stop, 12.7 mm.
    EXPECT_NEAR(findText(page, "Number of Entries")->box.left - findText(page, "Breed")->box.left,
                12.7, 1e-9);
    // Given stops come first: a column whatever the text's length; past them, half inches.
    const ReportDocument columns = plainLinesDocument(
        "Breeds Entered", {"Breed  \t3", "Mixed Breed\t12", "Mixed Breed\tlong text\tmore"}, {70});
    const ReportPage& table = columns.pages.at(0);
    EXPECT_NEAR(findText(table, "3")->box.left - findText(table, "Breed")->box.left, 70, 1e-9);
    EXPECT_NEAR(findText(table, "12")->box.left - findText(table, "Breed")->box.left, 70, 1e-9);
    EXPECT_NEAR(findText(table, "more")->box.left - findText(table, "Breed")->box.left, 88.9, 1e-9);
}

class BreedsEnteredTableTest : public testing::BookFixture {};

// Record 2 is the Collie, which is deleted. The seven lines are the heading, Beagle 1, Sheltie 2,
// a blank, the total, a blank and the deletion count. The list leaves the entries on the BREEDNAME
// tag.
TEST_F(BreedsEnteredTableTest, TheListReadsTheEntriesInBreedOrder)
{
    for (const char* breed : {"Sheltie", "Collie", "Sheltie", "Beagle"})
        appendRow(dmod->TzDbf1, {{"breed", breed}});
    dmod->TzDbf1.Go(2);
    dmod->TzDbf1.DeleteRec();
    const std::vector<std::string> lines = listBreedsEntered(*dmod);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "Beagle                        \t  1");
    EXPECT_EQ(lines[2], "Sheltie                       \t  2");
    EXPECT_EQ(lines[6], "with 1 deleted entries");
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "BREEDNAME");
}

}  // namespace
}  // namespace vardel
