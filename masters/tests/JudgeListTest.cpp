/*
 * Tests the judges' address list: one tab-separated line per judge, the list built in the table's
 * current order without deleted judges, the printed metrics derived from font, page and
 * resolution, and the split of lines into pages. The fixture opens the judges table before each
 * test.
 */
#include "JudgeList.h"

#include "DataModuleFixture.h"

namespace vardel {
namespace {

class JudgeListTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        dmod->openJudges();
    }

    // Returns the new judge's record number, so a test can go back to that judge.
    uint32_t addJudge(const std::string& first, const std::string& last, const std::string& state,
                      const std::string& city)
    {
        return appendRow(dmod->Judges, {{"first", first},
                                        {"last", last},
                                        {"address", "1 Main St"},
                                        {"city", city},
                                        {"state", state},
                                        {"zip", "12345"},
                                        {"phone", "555-123-4567"},
                                        {"email", first + "@example.org"}});
    }
};

TEST_F(JudgeListTest, LineJoinsTrimmedFieldsWithTabs)
{
    addJudge("Ann", "Baker", "OH", "Akron");
    dmod->Judges.First();
    // The name and the street are each followed by two blanks, and the four groups are joined by
    // tabs.
    EXPECT_EQ(judgeListLine(dmod->Judges),
              "Ann Baker  \t555-123-4567\t1 Main St  Akron, OH  12345\tAnn@example.org");
}

TEST_F(JudgeListTest, ListFollowsCurrentOrderAndLeavesOutDeletedJudges)
{
    addJudge("Carl", "Young", "TX", "Austin");
    const uint32_t gone = addJudge("Dora", "Adams", "AZ", "Mesa");
    addJudge("Bea", "Stone", "OH", "Dayton");
    addJudge("Al", "Stone", "OH", "Dayton");
    addJudge("Eve", "King", "OH", "Akron");
    TTzDbf& judges = dmod->Judges;
    // Deleting the AZ judge, who sorts first in STATE order, checks both that deleted judges are
    // left out and where the record pointer ends.
    judges.Go(gone);
    judges.DeleteRec();
    judges.SetOrderToTag("STATE");

    std::vector<std::string> lines = judgeListLines(judges);
    ASSERT_EQ(lines.size(), 5u);
    // The list opens with a single-blank line, so four judges give five lines.
    EXPECT_EQ(lines[0], " ");
    // State, city, last name, first name.
    const char* expected[] = {"Eve King", "Al Stone", "Bea Stone", "Carl Young"};
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_EQ(lines[n + 1].substr(0, lines[n + 1].find("  ")), expected[n]) << n;
    // Left on the first judge of the order, even though it is the deleted one.
    EXPECT_EQ(judges.RecNo(), gone);

    // NAME order sorts by last name, so King comes first and Young last.
    judges.SetOrderToTag("NAME");
    lines = judgeListLines(judges);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].substr(0, 10), "Eve King  ");
    EXPECT_EQ(lines[4].substr(0, 12), "Carl Young  ");
}

TEST_F(JudgeListTest, EmptyTableGivesTheBlankLineOnly)
{
    EXPECT_EQ(judgeListLines(dmod->Judges), std::vector<std::string>{" "});
}

TEST(JudgeListMetricsTest, LineHeightPageLinesAndUnit)
{
    struct Case {
        int fontHeight, pageHeight, dpiX;
        int lineHeight, linesPerPage, unit;
    };
    const Case cases[] = {
        {50, 10000, 600, 70, 142, 2},
        {13, 1000, 300, 18, 55, 1},  // 40 % of 13 is 5 in whole numbers
        {100, 13000, 1200, 140, 92, 4},
        {10, 700, 450, 14, 50, 2},  // 1.5 units round up
    };
    for (const Case& c : cases) {
        JudgeListMetrics m = judgeListMetrics(c.fontHeight, c.pageHeight, c.dpiX);
        EXPECT_EQ(m.lineHeight, c.lineHeight) << c.fontHeight;
        EXPECT_EQ(m.linesPerPage, c.linesPerPage) << c.fontHeight;
        EXPECT_EQ(m.unit, c.unit) << c.fontHeight;
        // Both x positions scale with the unit.
        EXPECT_EQ(m.headingX(), 250 * c.unit);
        EXPECT_EQ(m.lineX(), 150 * c.unit);
    }
}

std::vector<std::string> numbered(int count)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n)
        lines.push_back("line " + std::to_string(n));
    return lines;
}

TEST(JudgeListPagesTest, FirstPageStartsOnRowFiveLaterPagesOnRowFour)
{
    // 20 lines per page: rows run up to 15, so page 1 holds 11 lines and later pages 12.
    std::vector<JudgeListPage> pages = judgeListPages(numbered(30), 20);
    // The 30 lines fill 11 and then 12 on the first two pages, leaving 7 on the third, on rows 4
    // to 10.
    ASSERT_EQ(pages.size(), 3u);
    const std::size_t counts[] = {11, 12, 7};
    const int firstRows[] = {5, 4, 4};
    const int lastRows[] = {15, 15, 10};
    int number = 1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const JudgeListPage& page = pages[p];
        EXPECT_EQ(page.heading, "Judge's Address List");
        EXPECT_EQ(JudgeListPage::kHeadingRow, 3);
        ASSERT_EQ(page.lines.size(), counts[p]) << p;
        EXPECT_EQ(page.lines.front().row, firstRows[p]) << p;
        EXPECT_EQ(page.lines.back().row, lastRows[p]) << p;
        for (std::size_t n = 0; n < page.lines.size(); ++n) {
            // Rows are consecutive within a page, and the text keeps one numbering across all
            // pages.
            EXPECT_EQ(page.lines[n].row, firstRows[p] + static_cast<int>(n));
            EXPECT_EQ(page.lines[n].text, "line " + std::to_string(number++));
        }
    }
}

TEST(JudgeListPagesTest, ExactlyFullFirstPageNeedsNoSecondPage)
{
    EXPECT_EQ(judgeListPages(numbered(11), 20).size(), 1u);
    // The twelfth line overflows the first page's 11 rows.
    EXPECT_EQ(judgeListPages(numbered(12), 20).size(), 2u);
    std::vector<JudgeListPage> empty = judgeListPages({}, 20);
    // No lines still give one page, holding a heading and nothing else.
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty.front().lines.empty());
}

}  // namespace
}  // namespace vardel
