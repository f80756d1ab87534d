/*
 * Builds the judges' address list from the judges table and lays it out for printing.
 * judgeListLines walks the table to produce the text lines. judgeListMetrics turns the printer
 * font, page height and resolution into a line height, a count of lines per page and a horizontal
 * unit. judgeListPages gives each line a page and a row, and headingX, lineX and y turn rows and
 * columns into printer positions.
 */
#include "JudgeList.h"

#include "ControlsSuspended.h"
#include "TTzDbf.h"

#include <algorithm>
#include <cmath>

namespace vardel {

namespace {
// Column positions are stated at 300 dpi and multiplied by the metrics' unit.
constexpr int kHeadingColumn = 250;  // units from the left edge
constexpr int kLineColumn = 150;
constexpr int kFirstRow = 4;  // the row counter's start on every page
constexpr int kBottomRows = 5;
constexpr int kUnitDpi = 300;

}  // namespace

std::string judgeListLine(TTzDbf& judges)
{
    auto field = [&](const char* name) { return judges.GetFieldString(name); };
    return field("first") + " " + field("last") + "  " + "\t" + field("phone") + "\t" +
           field("address") + "  " + field("city") + ", " + field("state") + "  " + field("zip") +
           "\t" + field("email");
}

std::vector<std::string> judgeListLines(TTzDbf& judges)
{
    ControlsSuspended suspended(judges);
    // The list opens with a blank line, which takes a row like any other line.
    std::vector<std::string> lines{" "};
    for (judges.First(); !judges.Eof(); judges.Next()) {
        if (!judges.Deleted())
            lines.push_back(judgeListLine(judges));
    }
    // Rewinds so the table ends on the first record of its order instead of at end of file.
    judges.First();
    return lines;
}

int JudgeListMetrics::headingX() const
{
    return kHeadingColumn * unit;
}

int JudgeListMetrics::lineX() const
{
    return kLineColumn * unit;
}

JudgeListMetrics judgeListMetrics(int fontHeight, int pageHeight, int dpiX)
{
    JudgeListMetrics metrics;
    // Integer 40 %: a 50-pixel font gives 50 + 20 = 70. The max keeps the height at least 1, so
    // the following division never divides by zero.
    metrics.lineHeight = std::max(1, fontHeight + fontHeight * 40 / 100);
    metrics.linesPerPage = pageHeight / metrics.lineHeight;
    // Rounds to the nearest whole number: 600 dpi gives 2, 450 dpi gives 2 because 1.5 rounds up,
    // and below 150 dpi the unit is 0.
    metrics.unit = static_cast<int>(std::lround(static_cast<double>(dpiX) / kUnitDpi));
    return metrics;
}

std::vector<JudgeListPage> judgeListPages(const std::vector<std::string>& lines, int linesPerPage)
{
    std::vector<JudgeListPage> pages(1);
    int row = kFirstRow;
    for (const std::string& line : lines) {
        // The counter starts at 4 and is raised before the first line is placed, so page one
        // begins on row 5, while the line that starts a new page goes on row 4. With 20 lines per
        // page, a break comes when the row reaches 15.
        if (row == linesPerPage - kBottomRows) {
            pages.emplace_back();
            row = kFirstRow;
        } else {
            ++row;
        }
        pages.back().lines.push_back({row, line});
    }
    return pages;
}

}  // namespace vardel
