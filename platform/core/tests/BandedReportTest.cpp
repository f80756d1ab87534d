/*
 * Checks how BandedReport<T>::layout turns a vector of rows into a ReportDocument of pages holding
 * positioned texts. Each test sets the report's public fields: margins, lines per page, group key
 * and bands, where a band is a height in millimetres plus a draw callback. It then lays out rows
 * built by linesOf and finds the drawn texts with findText or pageTexts to compare their boxes.
 * bookReport supplies the landscape, 19-lines-a-page setup that most tests start from and then
 * alter. The tests cover pagination, how bands stack, page numbers counted per group, columns,
 * summaries, group footers, keeping groups together and layout errors.
 */
#include "BandedReport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vardel {
namespace {

// Row type for the tests. key is what groupKey returns, and number is a running number starting at
// 1 across all groups, set by linesOf.
struct Line {
    std::string key;
    int number = 0;
};

// Expands (key, count) pairs into consecutive rows whose numbering carries on across groups. For
// example, {{"A1A1", 39}, {"A1B1", 19}} gives A1A1 rows 1..39 and A1B1 rows 40..58, which is why a
// later test expects "dog 40" as the first row of A1B1.
std::vector<Line> linesOf(std::initializer_list<std::pair<std::string, int>> groups)
{
    std::vector<Line> lines;
    // Pre-incremented below, so the first row gets 1.
    int number = 0;
    for (const auto& [key, count] : groups)
        for (int i = 0; i < count; ++i)
            lines.push_back({key, ++number});
    return lines;
}

// Text drawn by each detail band. detailTexts picks detail lines out by its "dog " prefix, so
// texts from other bands must not begin that way.
std::string lineText(int number)
{
    return "dog " + std::to_string(number);
}

// A judge's-book-like report: landscape, 12.7 mm margins, 19 lines of 6.1 mm a page, a class
// header repeated on every page of the class and "Page n of m" in the page header.
BandedReport<Line> bookReport()
{
    BandedReport<Line> report;
    report.orientation = PageOrientation::landscape;
    report.margins = {12.7, 12.7, 12.7, 12.7};
    report.linesPerPage = 19;
    report.repeatGroupHeader = true;
    report.groupKey = [](const Line& line) { return line.key; };
    // The box left of 200 is measured from the band's left edge. With the default numbering, page
    // and pageCount count within the current group, as
    // PageNumbersRestartPerGroupAndCountTheGroupsPages shows.
    report.pageHeader = {20, [](const Line&, const BandContext& c, BandCanvas& canvas) {
                             canvas.text({200, 0, 40, 5}, "Page " + std::to_string(c.page) +
                                                              " of " + std::to_string(c.pageCount));
                         }};
    // 25 mm tall. Because repeatGroupHeader is set, it is drawn on every page of a group and not
    // only the first.
    report.groupHeader = {25, [](const Line&, const BandContext& c, BandCanvas& canvas) {
                              canvas.text({0, 0, 60, 5}, "Class " + c.groupKey);
                          }};
    // The box left of 30 is relative to the band, so on the page it lands at 12.7 + 30 = 42.7.
    report.detail = {6.1, [](const Line& line, const BandContext&, BandCanvas& canvas) {
                         canvas.text({30, 0, 50, 6.1}, lineText(line.number));
                     }};
    // Drawn with the last row placed on its page, so the footer of page 1 reads "footer A1A1 dog
    // 19".
    report.pageFooter = {
        25, [](const Line& line, const BandContext& c, BandCanvas& canvas) {
            canvas.text({0, 0, 80, 5}, "footer " + c.groupKey + " " + lineText(line.number));
        }};
    return report;
}

// Keeps only detail lines. The page number, class header and footer texts begin otherwise and so
// drop out of the counts.
std::vector<std::string> detailTexts(const ReportPage& page)
{
    std::vector<std::string> texts;
    for (const std::string& text : pageTexts(page))
        if (text.starts_with("dog "))
            texts.push_back(text);
    return texts;
}

// With fixed lines per page, each page holds 19 rows and the page count is the rows divided by 19,
// rounded up. For example, 39 rows give pages of 19, 19 and 1.
TEST(BandedReportTest, FixedLinesPerPageDecideThePages)
{
    struct Case {
        int lines;
        std::vector<int> perPage;
    };
    // 19 and 38 are exact multiples and must not produce an empty trailing page.
    for (const Case& c : std::vector<Case>{
             {1, {1}}, {19, {19}}, {20, {19, 1}}, {38, {19, 19}}, {39, {19, 19, 1}}}) {
        SCOPED_TRACE(c.lines);
        const ReportDocument document = bookReport().layout(linesOf({{"A1A1", c.lines}}));
        ASSERT_EQ(document.pages.size(), c.perPage.size());
        for (std::size_t p = 0; p < c.perPage.size(); ++p) {
            const ReportPage& page = document.pages[p];
            EXPECT_EQ(static_cast<int>(detailTexts(page).size()), c.perPage[p]);
            EXPECT_NE(findText(page, "Class A1A1"), nullptr) << "class header on every page";
        }
        EXPECT_EQ(document.orientation, PageOrientation::landscape);
        // The notice is only filled in when there are no rows.
        EXPECT_TRUE(document.notice.empty());
    }
}

TEST(BandedReportTest, DetailLinesStackBelowTheHeadersAndFooterSitsOnTheBottomMargin)
{
    const ReportDocument document = bookReport().layout(linesOf({{"A1A1", 20}}));
    ASSERT_EQ(document.pages.size(), 2u);
    // Page header 12.7..32.7, class header 32.7..57.7, then the lines of 6.1 mm.
    for (int line : {1, 2, 19}) {
        const ReportText* text = findText(document.pages[0], lineText(line));
        ASSERT_NE(text, nullptr);
        // 12.7 top margin + 20 page header + 25 class header = 57.7, so row 19 starts at 57.7 + 18
        // * 6.1 = 167.5.
        EXPECT_NEAR(text->box.top, 57.7 + (line - 1) * 6.1, 1e-9) << line;
        EXPECT_NEAR(text->box.left, 12.7 + 30, 1e-9);
        EXPECT_EQ(text->box.width, 50);
    }
    const ReportText* second = findText(document.pages[1], lineText(20));
    ASSERT_NE(second, nullptr);
    // The class header repeats on the second page, so row 20 starts at the same 57.7.
    EXPECT_NEAR(second->box.top, 57.7, 1e-9);
    // Footer: bottom of the landscape page less the margin and its own height; it prints the
    // last line of its page.
    const ReportText* footer = findText(document.pages[0], "footer A1A1 dog 19");
    ASSERT_NE(footer, nullptr);
    // 215.9 is the sheet's short side, which is the height in landscape: 215.9 - 12.7 - 25 =
    // 178.2.
    EXPECT_NEAR(footer->box.top, 215.9 - 12.7 - 25, 1e-9);
    EXPECT_NE(findText(document.pages[1], "footer A1A1 dog 20"), nullptr);
}

TEST(BandedReportTest, PageNumbersRestartPerGroupAndCountTheGroupsPages)
{
    BandedReport<Line> report = bookReport();
    std::vector<std::string> calls;
    // Receives the first row of the group and the context of the group's first page.
    report.beforeGroup = [&](const Line& first, const BandContext& c) {
        calls.push_back("before " + first.key + " " + lineText(first.number) + " page " +
                        std::to_string(c.page) + " of " + std::to_string(c.pageCount));
    };
    // Wraps the existing draw so that the order of calls is recorded while the page number text is
    // still drawn.
    const auto headerDraw = report.pageHeader.draw;
    report.pageHeader.draw = [&](const Line& line, const BandContext& c, BandCanvas& canvas) {
        calls.push_back("header " + line.key);
        headerDraw(line, c, canvas);
    };
    // 39 A1A1 rows take three pages (19, 19, 1) and 19 A1B1 rows take one, four pages in all.
    const ReportDocument document = report.layout(linesOf({{"A1A1", 39}, {"A1B1", 19}}));
    ASSERT_EQ(document.pages.size(), 4u);
    const std::vector<std::string> numbers = {"Page 1 of 3", "Page 2 of 3", "Page 3 of 3",
                                              "Page 1 of 1"};
    for (std::size_t p = 0; p < numbers.size(); ++p)
        EXPECT_NE(findText(document.pages[p], numbers[p]), nullptr) << numbers[p];
    EXPECT_NE(findText(document.pages[3], "Class A1B1"), nullptr);
    EXPECT_EQ(findText(document.pages[3], "Class A1A1"), nullptr);
    // Once per group, with its first row, before its first page header.
    EXPECT_EQ(calls, (std::vector<std::string>{"before A1A1 dog 1 page 1 of 3", "header A1A1",
                                               "header A1A1", "header A1A1",
                                               "before A1B1 dog 40 page 1 of 1", "header A1B1"}));

    // With restart off, numbering runs over the whole document: page 2 of 4, and so on up to 4 of
    // 4.
    report.restartPageNumbers = false;
    const ReportDocument running = report.layout(linesOf({{"A1A1", 39}, {"A1B1", 19}}));
    EXPECT_NE(findText(running.pages[1], "Page 2 of 4"), nullptr);
    EXPECT_NE(findText(running.pages[3], "Page 4 of 4"), nullptr);
}

TEST(BandedReportTest, NoRowsGiveTheNoticeAndNoPage)
{
    BandedReport<Line> report = bookReport();
    bool called = false;
    report.beforeGroup = [&](const Line&, const BandContext&) { called = true; };
    // An empty row vector produces no page, only the notice text, and the beforeGroup hook is
    // never called.
    const ReportDocument document = report.layout(std::vector<Line>{});
    EXPECT_TRUE(document.pages.empty());
    EXPECT_EQ(document.notice, "There is no data to print.");
    EXPECT_FALSE(called);
}

TEST(BandedReportTest, TwoColumnsFillTheFirstColumnThenTheSecondBeforeANewPage)
{
    // A default report with no groupKey, so all 25 rows form one group. The expected positions
    // show the 10s acting as the top and bottom margins and the 8s as the left and right ones.
    BandedReport<Line> report;
    report.margins = {10, 10, 8, 8};
    // Ten rows per column. Rows 1-10 fill column 1 of page 1, rows 11-20 fill column 2, and rows
    // 21-25 go to column 1 of page 2.
    report.linesPerPage = 10;
    report.columns = 2;
    // Column 2 begins 100 mm right of column 1, so its text left is 8 + 100 + 5 = 113. The detail
    // canvas is also 100 wide.
    report.columnOffset = 100;
    std::vector<double> widths;
    report.detail = {7, [&](const Line& line, const BandContext& c, BandCanvas& canvas) {
                         widths.push_back(canvas.width());
                         // The offsets 5 and 1 are band-relative. Row 1 lands at left 8 + 5 = 13
                         // and top 10 + 1 = 11, and row 10 at top 11 + 9 * 7 = 74.
                         canvas.text({5, 1, 60, 5}, lineText(line.number));
                         canvas.text({70, 1, 20, 5}, "col " + std::to_string(c.column));
                     }};
    report.groupFooter = {8, [](const Line&, const BandContext&, BandCanvas& canvas) {
                              canvas.text({0, 0, canvas.width(), 8}, "group total");
                          }};
    const ReportDocument document = report.layout(linesOf({{"", 25}}));
    ASSERT_EQ(document.pages.size(), 2u);
    struct Where {
        int line;
        std::size_t page;
        double left;
        double top;
    };
    for (const Where& w : std::vector<Where>{{1, 0, 13, 11},
                                             {10, 0, 13, 11 + 9 * 7},
                                             {11, 0, 113, 11},
                                             {20, 0, 113, 11 + 9 * 7},
                                             {21, 1, 13, 11},
                                             {25, 1, 13, 11 + 4 * 7}}) {
        SCOPED_TRACE(w.line);
        const ReportText* text = findText(document.pages[w.page], lineText(w.line));
        ASSERT_NE(text, nullptr);
        EXPECT_DOUBLE_EQ(text->box.left, w.left);
        EXPECT_DOUBLE_EQ(text->box.top, w.top);
        EXPECT_EQ(text->box.width, 60) << "the band gives the box its width";
    }
    // The canvas width passed to the detail band is the columnOffset, not the body width.
    EXPECT_EQ(widths.front(), 100) << "a column is as wide as the column offset";
    // The group footer follows the last line on the body's full width.
    const ReportText* total = findText(document.pages[1], "group total");
    ASSERT_NE(total, nullptr);
    // Row 25 is the fifth row in its column, so the footer starts at 10 + 5 * 7 = 45 in the left
    // margin, not in a column.
    EXPECT_DOUBLE_EQ(total->box.top, 10 + 5 * 7);
    EXPECT_DOUBLE_EQ(total->box.left, 8);
    // The full portrait body width: 215.9 - 8 - 8.
    EXPECT_DOUBLE_EQ(total->box.width, 215.9 - 16);
}

TEST(BandedReportTest, SummaryFollowsTheLastGroupOrTakesANewPageWhenItDoesNotFit)
{
    struct Case {
        const char* name;
        int lines;
        double summaryHeight;
        std::size_t pages;
        double summaryTop;
    };
    // Portrait body 10..269.4, page footer 20: lines may reach 249.4.
    for (const Case& c :
         std::vector<Case>{{"fits", 3, 30, 1, 10 + 15 + 3 * 10}, {"new page", 20, 30, 2, 10}}) {
        // In the "fits" case, 3 rows end at 10 + 15 + 30 = 55, and 55 + 30 = 85 ≤ 249.4, so the
        // summary follows directly. In the "new page" case, 20 rows end at 225 and 225 + 30 = 255
        // > 249.4, so the summary moves to the top (10) of page 2. linesPerPage is not set here,
        // so the rows fill by height.
        SCOPED_TRACE(c.name);
        BandedReport<Line> report;
        report.margins = {10, 10, 10, 10};
        report.groupKey = [](const Line& line) { return line.key; };
        // A band with no draw callback still takes its 15 mm of height.
        report.groupHeader = {15, {}};
        // Draws nothing; only its 10 mm height matters to the layout.
        report.detail = {10, [](const Line&, const BandContext&, BandCanvas&) {}};
        // The footer prints the page numbers so the test can check that the summary page is
        // counted as "Page 2 of 2".
        report.pageFooter = {20, [](const Line&, const BandContext& at, BandCanvas& canvas) {
                                 canvas.text({0, 0, 50, 5}, "Page " + std::to_string(at.page) +
                                                                " of " +
                                                                std::to_string(at.pageCount));
                             }};
        // Drawn with the last row of the report.
        report.summary = {c.summaryHeight,
                          [](const Line& last, const BandContext&, BandCanvas& canvas) {
                              canvas.text({0, 0, 50, 5}, "summary after " + lineText(last.number));
                          }};
        const ReportDocument document = report.layout(linesOf({{"A", c.lines}}));
        ASSERT_EQ(document.pages.size(), c.pages);
        const ReportText* summary =
            findText(document.pages.back(), "summary after " + lineText(c.lines));
        ASSERT_NE(summary, nullptr);
        EXPECT_DOUBLE_EQ(summary->box.top, c.summaryTop);
        // A summary page counts with the last group.
        const std::string last =
            "Page " + std::to_string(c.pages) + " of " + std::to_string(c.pages);
        EXPECT_NE(findText(document.pages.back(), last), nullptr);
    }
}

TEST(BandedReportTest, AGroupFooterThatDoesNotFitMovesToAPageOfItsGroup)
{
    struct Case {
        int lines;
        std::size_t pages;
        double footerTop;
    };
    // Lines start at 57.7; the page footer leaves the body down to 178.2.
    for (const Case& c : std::vector<Case>{{5, 1, 57.7 + 5 * 6.1}, {19, 2, 57.7}}) {
        // With 5 rows, they end at 57.7 + 30.5 = 88.2, and the 40 mm footer ends at 128.2 ≤ 178.2,
        // so it fits on the page. With 19 rows, they end at 173.6 and 173.6 + 40 = 213.6 > 178.2,
        // so the footer goes to a second page, right below the repeated headers at 57.7.
        SCOPED_TRACE(c.lines);
        BandedReport<Line> report = bookReport();
        report.groupFooter = {
            40, [](const Line& last, const BandContext&, BandCanvas& canvas) {
                canvas.text({0, 0, 50, 5}, "total after " + lineText(last.number));
            }};
        const ReportDocument document = report.layout(linesOf({{"A1A1", c.lines}}));
        ASSERT_EQ(document.pages.size(), c.pages);
        const ReportPage& last = document.pages.back();
        const ReportText* total = findText(last, "total after " + lineText(c.lines));
        ASSERT_NE(total, nullptr);
        EXPECT_NEAR(total->box.top, c.footerTop, 1e-9);
        // The footer's new page still belongs to the group: it carries the class header and is
        // numbered "Page 2 of 2".
        EXPECT_NE(findText(last, "Class A1A1"), nullptr);
        const std::string number =
            "Page " + std::to_string(c.pages) + " of " + std::to_string(c.pages);
        EXPECT_NE(findText(last, number), nullptr);
    }
}

TEST(BandedReportTest, GroupsRunOnWithoutANewPagePerGroup)
{
    BandedReport<Line> report;
    report.margins = {10, 10, 10, 10};
    // Group B carries on straight after A on the same page instead of starting a new one.
    report.newPagePerGroup = false;
    report.restartPageNumbers = false;
    report.groupKey = [](const Line& line) { return line.key; };
    report.groupHeader = {20, [](const Line&, const BandContext& c, BandCanvas& canvas) {
                              canvas.text({0, 0, 50, 5}, "heading " + c.groupKey);
                          }};
    report.detail = {10, [](const Line& line, const BandContext&, BandCanvas& canvas) {
                         canvas.text({0, 0, 50, 5}, lineText(line.number));
                     }};
    // Body 259.4: A takes 20 + 100, B starts at 130 and its header and 11 lines fill up to 260.
    const ReportDocument document = report.layout(linesOf({{"A", 10}, {"B", 13}}));
    ASSERT_EQ(document.pages.size(), 2u);
    const ReportText* heading = findText(document.pages[0], "heading B");
    ASSERT_NE(heading, nullptr);
    EXPECT_DOUBLE_EQ(heading->box.top, 130);
    EXPECT_EQ(detailTexts(document.pages[0]).size(), 10u + 11u);
    // This report leaves repeatGroupHeader unset, so B's continuation page has no heading. Its
    // last two rows, 22 and 23, are the ones that did not fit on page 1.
    EXPECT_EQ(findText(document.pages[1], "heading B"), nullptr);
    EXPECT_EQ(detailTexts(document.pages[1]), (std::vector<std::string>{"dog 22", "dog 23"}));
}

TEST(BandedReportTest, AGroupKeptTogetherStartsANewPageWhenTheRestOfThePageIsTooShort)
{
    BandedReport<Line> report;
    report.margins = {10, 10, 10, 10};
    report.newPagePerGroup = false;
    report.keepGroupTogether = true;
    report.groupKey = [](const Line& line) { return line.key; };
    report.groupHeader = {20, [](const Line&, const BandContext& c, BandCanvas& canvas) {
                              canvas.text({0, 0, 50, 5}, "heading " + c.groupKey);
                          }};
    report.detail = {10, [](const Line& line, const BandContext&, BandCanvas& canvas) {
                         canvas.text({0, 0, 50, 5}, lineText(line.number));
                     }};
    // Body 259.4 from 10: A ends at 130, B (20 + 130) no longer fits there, C (20 + 10) fits
    // below B; D is longer than a page and runs over from the top of a new one.
    const ReportDocument document =
        report.layout(linesOf({{"A", 10}, {"B", 13}, {"C", 1}, {"D", 30}}));
    // Page 1 has 10 rows and ends at 130; B needs 150 but only 139.4 is left, so it starts page 2
    // at 10 and ends at 160. C (30) ends at 190. D needs 20 + 300, more than the whole 259.4 body,
    // so it starts page 3 and runs onto page 4.
    ASSERT_EQ(document.pages.size(), 4u);
    EXPECT_EQ(detailTexts(document.pages[0]).size(), 10u);
    EXPECT_EQ(detailTexts(document.pages[1]).size(), 13u + 1u);
    const ReportText* heading = findText(document.pages[1], "heading B");
    ASSERT_NE(heading, nullptr);
    EXPECT_DOUBLE_EQ(heading->box.top, 10);
    ASSERT_NE(findText(document.pages[1], "heading C"), nullptr);
    ASSERT_NE(findText(document.pages[2], "heading D"), nullptr);
    EXPECT_DOUBLE_EQ(findText(document.pages[2], "heading D")->box.top, 10);
    EXPECT_EQ(detailTexts(document.pages[2]).size() + detailTexts(document.pages[3]).size(), 30u);
}

TEST(BandedReportTest, ADetailBandThatCannotFitIsALayoutError)
{
    BandedReport<Line> report;
    report.margins = {10, 10, 10, 10};
    // 200 of page header plus a 100 detail band exceeds the 259.4 portrait body, so not even one
    // row can be placed.
    report.pageHeader = {200, {}};
    report.detail = {100, {}};
    EXPECT_THROW(report.layout(linesOf({{"A", 1}})), std::logic_error);
    // A default-constructed detail band is rejected with the same exception.
    report.detail = {};
    EXPECT_THROW(report.layout(linesOf({{"A", 1}})), std::logic_error);
}

}  // namespace
}  // namespace vardel
