/*
 * Checks LineReport, which lays lines of text onto pages from a LinePageSetup and returns a
 * ReportDocument from finish(). A line's height is the font's height in whole dots plus a leading
 * fraction of it. The lines on a page are the whole dots below the top margin divided by that
 * height, less the reserved lines. Pages fill line by line under the setup's headings, with a page
 * number at the foot when asked. A report that printed nothing finishes with no pages and a notice
 * instead.
 */
#include "LineReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vardel {
namespace {

TEST(LineReportTest, LineHeightAndLinesPerPageFollowTheFontInWholeDots)
{
    struct Case {
        const char* name;
        LinePageSetup setup;
        double lineHeightMm;
        int linesPerPage;
    };
    LinePageSetup catalog;  // Arial 10: 83 dots at 600 dpi, 2/5 more: 116
    catalog.leadingNumerator = 2;
    catalog.leadingDenominator = 5;
    catalog.reservedLines = 8;
    LinePageSetup index = catalog;  // 83 + 83 * 4 / 9 = 119
    index.leadingNumerator = 4;
    index.leadingDenominator = 9;
    index.reservedLines = 5;
    LinePageSetup wide;  // Courier 12 at 300 dpi: 50 dots; 195.9 mm are 2313 dots
    wide.font = {"Courier New", 12, true};
    wide.orientation = PageOrientation::landscape;
    wide.topMm = 10;
    wide.bottomMm = 10;
    wide.dotsPerInch = 300;
    // The portrait page below a 12.7 mm top is 10.5 inches: 6300 dots at 600 dpi.
    for (const Case& c : std::vector<Case>{{"catalog", catalog, 116 * 25.4 / 600, 6300 / 116 - 8},
                                           {"index", index, 119 * 25.4 / 600, 6300 / 119 - 5},
                                           {"landscape", wide, 50 * 25.4 / 300, 2313 / 50}}) {
        SCOPED_TRACE(c.name);
        // Each integer division drops the part line: catalog 6300 / 116 is 54, less 8 reserved
        // gives 46; index 6300 / 119 is 52, less 5 gives 47; landscape 2313 / 50 gives 46.
        const LineReport report(c.setup);
        EXPECT_NEAR(report.lineHeightMm(), c.lineHeightMm, 1e-9);
        EXPECT_EQ(report.linesPerPage(), c.linesPerPage);
    }
}

// Arial 10 at 72 dpi is 10 dots a line: 75 lines below a 12.7 mm top, 5 once 70 are reserved.
LinePageSetup fiveLinePages()
{
    LinePageSetup setup;
    setup.dotsPerInch = 72;
    setup.reservedLines = 70;
    // The heading takes the first of the five lines on every page, which leaves four for body
    // text.
    setup.headings = {{"Breeds Entered", {"Arial", 12, true}, TextAlign::centre}};
    setup.pageNumbers = true;
    return setup;
}

// Collects pageTexts for each page in order, so a whole document compares as one nested list.
std::vector<std::vector<std::string>> textsByPage(const ReportDocument& document)
{
    std::vector<std::vector<std::string>> pages;
    for (const ReportPage& page : document.pages)
        pages.push_back(pageTexts(page));
    return pages;
}

TEST(LineReportTest, FullPagesAndExplicitBreaksStartNewPagesUnderTheHeadings)
{
    LineReport report(fiveLinePages());
    ASSERT_EQ(report.linesPerPage(), 5);
    for (int i = 1; i <= 6; ++i)
        report.addLine("line " + std::to_string(i));
    // Six lines put four on page 1 under the heading and two on page 2; the break then opens page
    // 3.
    report.newPage();
    report.newPage();  // nothing printed yet on the new page: no empty page
    report.addLine("after break");
    EXPECT_EQ(report.line(), 2);
    EXPECT_EQ(report.linesLeft(), 3);
    const ReportDocument document = report.finish();
    using Texts = std::vector<std::string>;
    EXPECT_EQ(
        textsByPage(document),
        (std::vector<Texts>{{"Breeds Entered", "line 1", "line 2", "line 3", "line 4", "Page 1"},
                            {"Breeds Entered", "line 5", "line 6", "Page 2"},
                            {"Breeds Entered", "after break", "Page 3"}}));

    const double line = 10 * 25.4 / 72;
    const ReportText* heading = findText(document.pages[1], "Breeds Entered");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font, (ReportFont{"Arial", 12, true}));
    EXPECT_EQ(heading->align, TextAlign::centre);
    EXPECT_DOUBLE_EQ(heading->box.top, 12.7);
    const ReportText* sixth = findText(document.pages[1], "line 6");
    ASSERT_NE(sixth, nullptr);
    EXPECT_DOUBLE_EQ(sixth->box.top, 12.7 + 2 * line);
    EXPECT_DOUBLE_EQ(sixth->box.left, 12.7);
    // Text boxes start at the 12.7 mm left margin and span the 215.9 mm page less both margins:
    // 190.5 mm.
    EXPECT_DOUBLE_EQ(sixth->box.width, 215.9 - 2 * 12.7);
    EXPECT_EQ(sixth->font, (ReportFont{"Arial", 10}));
    const ReportText* number = findText(document.pages[2], "Page 3");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->font.points, 7);
    EXPECT_EQ(number->align, TextAlign::centre);
    // Page numbers are centred in 7-point type, a line and a half above the 279.4 mm foot of the
    // page.
    EXPECT_DOUBLE_EQ(number->box.top, 279.4 - 1.5 * line);
}

TEST(LineReportTest, TextsShareALineInTheirOwnFontsUntilItAdvances)
{
    LineReport report(fiveLinePages());
    // Texts on one line share its top whatever their fonts; left is an offset in millimetres from
    // the margin, and the last argument gives the box width.
    report.addText(0, "_____", {"Arial", 7, true});
    report.addText(12, "101", {"Arial", 9, true}, TextAlign::left, 8);
    report.advance(2);
    report.addLine("next");
    const ReportDocument document = report.finish();
    ASSERT_EQ(document.pages.size(), 1u);
    const ReportText* armband = findText(document.pages[0], "101");
    ASSERT_NE(armband, nullptr);
    EXPECT_DOUBLE_EQ(armband->box.left, 12.7 + 12);
    EXPECT_DOUBLE_EQ(armband->box.width, 8);
    EXPECT_DOUBLE_EQ(armband->box.top, findText(document.pages[0], "_____")->box.top);
    EXPECT_DOUBLE_EQ(findText(document.pages[0], "next")->box.top, 12.7 + 3 * 10 * 25.4 / 72);
}

TEST(LineReportTest, NothingPrintedGivesTheNotice)
{
    LineReport report(fiveLinePages());
    // finish() on an untouched report yields no pages at all, not one empty page.
    const ReportDocument document = report.finish();
    EXPECT_TRUE(document.pages.empty());
    EXPECT_EQ(document.notice, "There is no data to print.");
}

}  // namespace
}  // namespace vardel
