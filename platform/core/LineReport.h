#pragma once

#include "ReportDocument.h"

#include <string>
#include <vector>

namespace vardel {

// The printing path of the listings and the mini catalog: text drawn line by line onto pages in
// the font the user chose, with no bands. The line height is worked out the way a printer does
// it, in whole printer dots, so the number of lines on a page is what the papers were laid out
// for.

struct LineHeading {
    std::string text;
    ReportFont font;
    TextAlign align = TextAlign::left;
};

struct LinePageSetup {
    ReportFont font{"Arial", 10};
    PageOrientation orientation = PageOrientation::portrait;
    double topMm = 12.7;
    double bottomMm = 0;
    double leftMm = 12.7;
    double rightMm = 12.7;
    // Space between lines as a fraction of the font's height (2/5, 4/9), in whole dots.
    int leadingNumerator = 0;
    int leadingDenominator = 1;
    // Lines per page are the printable height in lines less these.
    int reservedLines = 0;
    int dotsPerInch = 600;
    // Printed on the first lines of every page.
    std::vector<LineHeading> headings;
    // "Page " + n, 7 point, centred one and a half lines above the bottom of the printable height.
    bool pageNumbers = false;
};

class LineReport {
public:
    explicit LineReport(LinePageSetup setup);

    // The font's height in whole dots (points x dots per inch / 72) plus the leading.
    double lineHeightMm() const;
    // Lines of a page, headings included. At least 1.
    int linesPerPage() const { return linesPerPage_; }
    // The line the next text goes on (from 0) and the lines still free on the page.
    int line() const { return line_; }
    int linesLeft() const { return linesPerPage_ - line_; }
    int pageCount() const { return static_cast<int>(document_.pages.size()); }

    // Text on the current line, x millimetres from the left margin, in its own font; a width of
    // 0 reaches the right margin. The line does not advance.
    void addText(double xMm, std::string text, const ReportFont& font,
                 TextAlign align = TextAlign::left, double widthMm = 0);
    // A whole line in the setup's font, then the next line.
    void addLine(std::string text);
    // Moves on n lines; a full page goes on to the next one, with its headings.
    void advance(int lines = 1);
    // The next text goes on a new page (after the headings); nothing happens at the top of an
    // empty page.
    void newPage();

    // The pages with their page numbers. Nothing printed: no pages and the no-data notice.
    ReportDocument finish();

private:
    void ensurePage();
    void startPage();

    LinePageSetup setup_;
    int lineDots_ = 1;
    int linesPerPage_ = 1;
    int line_ = 0;
    int headingLines_ = 0;
    bool pageOpen_ = false;
    ReportDocument document_;
};

}  // namespace vardel
