#pragma once

#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// The judges' address list: the text lines the list window shows and how they fall on printed
// pages.

inline constexpr const char* kJudgeListHeading = "Judge's Address List";

// The list line of the judges table's current record: name, phone, address and e-mail separated
// by tabs, every field right-trimmed.
std::string judgeListLine(TTzDbf& judges);

// One line holding a blank, then one line per judge not marked deleted, in the table's current
// order. The table's data-aware controls are suspended meanwhile; the table is left on the first
// record of that order.
std::vector<std::string> judgeListLines(TTzDbf& judges);

// Printer measures of the list, all in printer pixels except `unit`.
struct JudgeListMetrics {
    int lineHeight = 1;    // font height plus 40 %
    int linesPerPage = 0;  // printable page height / line height
    int unit = 1;          // horizontal resolution / 300, rounded

    int headingX() const;
    int lineX() const;
    int y(int row) const { return row * lineHeight; }
};

// `fontHeight` and `pageHeight` in printer pixels, `dpiX` the horizontal resolution.
JudgeListMetrics judgeListMetrics(int fontHeight, int pageHeight, int dpiX);

// One printed page: the heading on row 3 and the lines on the rows given (row n stands n line
// heights below the top of the printable area).
struct JudgeListPage {
    struct Line {
        int row = 0;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    static constexpr int kHeadingRow = 3;
    std::string heading = kJudgeListHeading;
    std::vector<Line> lines;
};

// The pages of `lines`: the first page's lines begin on row 5, a later page's on row 4, and a new
// page begins before a line when the row count reached lines per page minus 5. Always at least
// one page.
std::vector<JudgeListPage> judgeListPages(const std::vector<std::string>& lines, int linesPerPage);

}  // namespace vardel
