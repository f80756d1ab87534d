/*
 * Tests jump heights: the chart's high and broad jumps for a shoulder height with or without the
 * veteran chart, which classes print a broad jump, and the printed report built from the dogs of
 * the chosen classes. SetUp makes a one-day obedience show, creates and opens a show table with
 * Show's structure, and makes show 38 current. addDog appends a TzDbf1 row with the armband,
 * derived registration and call name, a height and extra class flags.
 */
#include "JumpHeights.h"
#include "PreparationFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(JumpHeightsChartTest, HighAndBroadJumpsFromTheShoulderHeight)
{
    struct Case {
        double height;
        bool veteran;
        const char* high;
        const char* broad;
    };
    // A height of 15.5 gives 14 and 30, and on the veteran chart 10 and 22. A height of 0 gives 24
    // and 16 on either chart. One-digit highs get a leading space. The high jump tops out at 24
    // (28 still gives 24), while the broad jump reaches 56. On the veteran chart 13.4 gives 8 and
    // 13.5 gives 10.
    const Case cases[] = {
        {15.5, false, "14", "30"}, {15.5, true, "10", "22"}, {0, false, "24", "16"},
        {0, true, "24", "16"},     {9.9, false, " 8", "18"}, {10, false, "10", "20"},
        {8.5, false, " 8", "16"},  {24, false, "24", "48"},  {28, false, "24", "56"},
        {13.4, true, " 8", "18"},  {13.5, true, "10", "20"}, {32, true, "24", "48"},
        {37.5, true, "24", "56"},  {31.9, true, "22", "46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + (c.veteran ? " veteran" : ""));
        EXPECT_EQ(highJump(c.height, c.veteran), c.high);
        EXPECT_EQ(broadJump(c.height, c.veteran), c.broad);
    }
    // Class codes come padded with spaces. Only the Open classes OA and GO print a broad jump.
    EXPECT_TRUE(printsBroadJump("OA  "));
    EXPECT_TRUE(printsBroadJump("GO  "));
    EXPECT_FALSE(printsBroadJump("NA  "));
    EXPECT_FALSE(printsBroadJump("UB  "));
}

class JumpHeightsTest : public testing::PreparationFixture {
protected:
    void SetUp() override
    {
        PreparationFixture::SetUp();
        addShow(1, {"d1t1ob"});
        // The show table is created from the Show structure before opening, so the fill has a
        // table to read the dogs from.
        std::filesystem::path file = root / "shows" / "QRB-00038-03-08-2025.dbf";
        dmod->Show.CopyStruTo(file.string());
        dmod->openShowTable(file);
        dmod->currentShowNumber = 38;
    }
    void addDog(const std::string& armband, const std::string& height, Row more)
    {
        Row row = {{"arm", armband},
                   {"reg", "R" + armband},
                   {"breed", "Collie"},
                   {"callname", "Call" + armband},
                   {"ht", height}};
        row.insert(row.end(), more.begin(), more.end());
        appendRow(dmod->TzDbf1, row);
    }
};

// Each class on its own pages; the broad jump only for Open classes; a veteran marked.
TEST_F(JumpHeightsTest, EachClassPrintsItsDogsWithTheirJumps)
{
    addDog("101", "15.5", {{"d1t1na", "T"}});
    addDog("102", "15.5", {{"d1t1go", "T"}, {"veteran", "T"}});
    addDog("103", "", {{"d1t1go", "T"}});
    addDog("104", "20", {{"d1t1ua", "T"}});  // a class not chosen
    Notes notes;
    // Only dogs in the chosen classes 11NA and 11GO count, so 3 dogs; dog 104, entered only in UA,
    // is left out.
    EXPECT_EQ(fillJumpHeights(*dmod, {"11NA", "11GO"}, notes), 3);

    ReportDocument document = jumpHeightsDocument(*dmod, "Valley Dog Club", 1, "03/08/2025");
    // There is one page per class. Only the Grad Open page has the broad jump column and the
    // veteran legend. The veteran's broad jump of 22 comes from the veteran chart, and the dog
    // with no height still prints.
    ASSERT_EQ(document.pages.size(), 2u);
    const ReportPage& novice = document.pages[0];
    const ReportPage& gradOpen = document.pages[1];
    EXPECT_NE(findText(novice, "Valley Dog Club"), nullptr);
    EXPECT_NE(findText(novice, "Trial # 1 - Jump Heights - 03/08/2025"), nullptr);
    EXPECT_EQ(findText(novice, "Broad Jump"), nullptr);
    EXPECT_NE(findText(novice, "14"), nullptr);
    EXPECT_EQ(findText(novice, "102"), nullptr);
    EXPECT_NE(findText(gradOpen, "Broad Jump"), nullptr);
    EXPECT_NE(findText(gradOpen, "(If 'VET' shown uses VETERAN CHART)"), nullptr);
    EXPECT_NE(findText(gradOpen, "VET"), nullptr);
    EXPECT_NE(findText(gradOpen, "22"), nullptr);  // the veteran's broad jump
    EXPECT_NE(findText(gradOpen, "Call103"), nullptr);
    EXPECT_EQ(findText(gradOpen, "104"), nullptr);
}

TEST_F(JumpHeightsTest, NoDogsGivesTheNoDataNotice)
{
    Notes notes;
    // With no dogs the fill returns 0, and the document has no pages, only its notice.
    EXPECT_EQ(fillJumpHeights(*dmod, {"11NA"}, notes), 0);
    ReportDocument document = jumpHeightsDocument(*dmod, "Club", 1, "03/08/2025");
    EXPECT_TRUE(document.pages.empty());
    EXPECT_EQ(document.notice, "There is no data to print.");
}

}  // namespace
}  // namespace vardel
