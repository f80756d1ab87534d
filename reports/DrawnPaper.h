#pragma once

#include "ReportDocument.h"

#include <functional>
#include <string>

namespace vardel {

// The papers drawn line by line onto printer pages (the mini catalog and the exhibitor index):
// positions worked out in whole printer dots as a printer does, so that the lines per page are
// what the papers were laid out for, then kept as a document in millimetres.

struct DrawnPaperSetup {
    int dotsPerInch = 600;
    ReportFont measureFont = arialFont(10);
    // The space between lines as a fraction of the font's height.
    int leadingNumerator = 0;
    int leadingDenominator = 1;
    double leftMm = 12.7;
    double rightMm = 12.7;
    double topMm = 12.7;
    // Usable lines = the page's height in lines less these.
    int reservedLines = 0;
};

// Asked before each row while a paper is drawn; true stops the drawing.
using StopCheck = std::function<bool()>;

// A drawn paper and whether it was stopped before its end.
struct DrawnResult {
    ReportDocument document;
    bool stopped = false;
};

class DrawnPaper {
public:
    explicit DrawnPaper(DrawnPaperSetup setup);

    double lineMm() const;
    int usableLines() const { return usableLines_; }
    double leftMm() const { return setup_.leftMm; }
    double rightEdgeMm() const { return kLetterWidthMm - setup_.rightMm; }
    bool hasPage() const { return !document_.pages.empty(); }
    int pageCount() const { return static_cast<int>(document_.pages.size()); }

    // A new page, the pen at the top offset and the line counter at 0.
    void startPage();
    // Moves the pen down, the line counter unchanged (the page headers).
    void moveDownMm(double mm);
    // Moves the pen down `lines` lines and counts them.
    void nextLine(int lines = 1);
    // The line counter back to 0, the pen one line above the next line: every line of the
    // body moves down before it is drawn.
    void beginBody();
    int line() const { return line_; }
    int linesLeft() const { return usableLines_ - line_; }

    // A text on the pen's line, `xMm` from the paper's left edge; a width of 0 reaches the right
    // margin.
    void text(double xMm, const std::string& text, const ReportFont& font, double widthMm = 0);
    // A text centred between the margins.
    void centred(const std::string& text, const ReportFont& font);

    // "Page " + n on every page, 7 point, centred one and a half lines above the page's end.
    // Nothing drawn: no pages and the no-data notice.
    ReportDocument finish();

private:
    double dotsToMm(long dots) const;

    DrawnPaperSetup setup_;
    int lineDots_ = 1;
    int usableLines_ = 1;
    long penDots_ = 0;
    int line_ = 0;
    ReportDocument document_;
};

}  // namespace vardel
