/*
 * Tests the weight pull list reports: how a stored weight class and a class key are printed, how a
 * long entry list is split over pages with its titles and column heads repeated, and how
 * resultsLines turns WpResults rows into printable columns. resultsLines follows the table's
 * current index order. The first three tests need no data module; the last uses the weight pull
 * fixture.
 */
#include "WeightPullReports.h"
#include "TextRules.h"
#include "WeightPullFixture.h"

#include <algorithm>

namespace vardel {
namespace {

using testing::WeightPullFixture;

TEST(WeightPullReportsTest, WeightClassesPrintWithPoundsUnlessUnlimited)
{
    // Trailing blanks are trimmed, and " lbs" is appended unless the value is exactly "Unlimited".
    // Lower-case "unlimited" is left as it is with no lbs, and an empty class still gets " lbs".
    const std::pair<const char*, const char*> cases[] = {{"30       ", "30 lbs"},
                                                         {"100", "100 lbs"},
                                                         {"Unlimited", "Unlimited"},
                                                         {"unlimited", "unlimited"},
                                                         {"", " lbs"}};
    for (const auto& [stored, printed] : cases)
        EXPECT_EQ(listedWeightClass(stored), printed) << stored;
}

TEST(WeightPullReportsTest, ResultsTitleNamesTheClassInCapitals)
{
    // The key is upper-cased with its inner spaces kept, and trailing blanks are dropped before
    // "LBS", which follows the number with no space. An Unlimited class gets no LBS.
    EXPECT_EQ(resultsTitle("Reg  50       "), "Weight Pull Results for the  REG  50LBS Class");
    EXPECT_EQ(resultsTitle("GrCH Unlimited"), "Weight Pull Results for the  GRCH UNLIMITED Class");
}

// Every page repeats the titles and heads; no line is lost or printed twice over a page break.
TEST(WeightPullReportsTest, LongListsGoOnOverPagesWithTheirHeads)
{
    std::vector<std::vector<std::string>> lines;
    // 80 lines is more than one page holds, so the list must break at least once.
    for (int i = 0; i < 80; ++i)
        lines.push_back({"Owner" + std::to_string(i), "Call", "50", "Reg", "1", "50 lbs", "R"});
    const ReportDocument document =
        entryListDocument(WeightPullList::ByOwner, lines, "Husky Club", "03/08/2026");
    ASSERT_GE(document.pages.size(), 2U);
    int printed = 0;
    for (const ReportPage& page : document.pages) {
        const std::vector<std::string> texts = pageTexts(page);
        EXPECT_EQ(texts.at(0), "Husky Club   03/08/2026");
        EXPECT_EQ(texts.at(1), "Weight Pull Entries by Owner's Name");
        EXPECT_NE(findText(page, "Owner's Name"), nullptr);
        EXPECT_NE(findText(page, "QRB #"), nullptr);
        for (const std::string& t : texts) {
            // Counts body lines by their Owner prefix, leaving out the "Owner's Name" heading, so
            // a total of 80 means no line was dropped or printed twice.
            if (t.rfind("Owner", 0) == 0 && t != "Owner's Name")
                ++printed;
        }
    }
    EXPECT_EQ(printed, 80);
    // Owner0 belongs only on the first page.
    EXPECT_EQ(findText(document.pages[1], "Owner0"), nullptr);
}

class WeightPullReportsTableTest : public WeightPullFixture {};

// The class results read the loaded rows in the table's order, owner first as "last, first".
TEST_F(WeightPullReportsTableTest, ResultsLinesFollowTheTablesOrder)
{
    appendRow(dmod->WpResults, {{"day", "2"},
                                {"reg", "R9"},
                                {"last", "Zorn"},
                                {"first", "Eva"},
                                {"callname", "Rex"},
                                {"bodywt", "50"},
                                {"maxpulled", "750"},
                                {"wtperbod", "15.00"},
                                {"place", "1"},
                                {"runtime", "65.23"},
                                {"juniorid", "J123"}});
    // R8 carries only its name fields, so its other columns are left blank.
    appendRow(dmod->WpResults, {{"day", "2"}, {"reg", "R8"}, {"last", "Abel"}, {"first", "Tom"}});
    dmod->WpResults.SetOrderToTag("NAME");
    // NAME order puts Abel before Zorn, even though Zorn was appended first.
    const auto lines = resultsLines(dmod->WpResults);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0][0], "Abel, Tom");
    EXPECT_EQ(trimmed(lines[1][0]), "Zorn, Eva");
    // Column order: owner, call name, reg, body weight, weight pulled, weight per body weight,
    // place, run time and junior id.
    const std::vector<std::string> expected = {"Zorn, Eva", "Rex", "R9",    "50",  "750",
                                               "15.00",     "1",   "65.23", "J123"};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(trimmed(lines[1][i]), expected[i]) << i;
    // resultsLines leaves the cursor back on the first row in NAME order.
    EXPECT_EQ(trimmed(dmod->WpResults.GetFieldString("reg")), "R8");  // back at the first row
}

}  // namespace
}  // namespace vardel
