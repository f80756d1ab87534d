/*
 * Lays text out line by line on the Letter pages of a ReportDocument, with every line one fixed
 * height taken from whole printer dots. The constructor fixes the line height, the lines per page
 * and how many heading lines each page repeats. addText places text on the current line, and
 * advance and newPage move the cursor. A page, with its headings, is started only when text or a
 * move first needs one. finish moves the document out, so it must be the last call.
 */
#include "LineReport.h"

#include "BandedReport.h"

#include <algorithm>
#include <utility>

namespace vardel {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPointsPerInch = 72;
constexpr double kPageNumberPoints = 7;

}  // namespace

// Example with 10 points at 600 dpi and 2/5 leading: 10 × 600 / 72 gives 83 dots, and 83 × 2 / 5
// adds 33, for 116 dots a line. Portrait with a 12.7 mm top and a 0 bottom leaves 266.7 mm, which
// is 6300 dots and holds 54 lines before reservedLines. A zero dpi or denominator is raised to 1.
LineReport::LineReport(LinePageSetup setup) : setup_(std::move(setup))
{
    document_.orientation = setup_.orientation;
    const int dpi = std::max(setup_.dotsPerInch, 1);
    const int fontDots = static_cast<int>(setup_.font.points * dpi / kPointsPerInch);
    const int denominator = std::max(setup_.leadingDenominator, 1);
    lineDots_ = std::max(fontDots + fontDots * setup_.leadingNumerator / denominator, 1);
    const double printableMm = document_.pageHeightMm() - setup_.topMm - setup_.bottomMm;
    const int printableDots = static_cast<int>(printableMm / kMmPerInch * dpi);
    linesPerPage_ = std::max(printableDots / lineDots_ - setup_.reservedLines, 1);
    // Headings are capped so that at least one line stays for body text; with one line per page,
    // no headings print.
    headingLines_ = std::min(static_cast<int>(setup_.headings.size()), linesPerPage_ - 1);
}

double LineReport::lineHeightMm() const
{
    // Converts the whole-dot height back to millimetres, so every line step has the same rounded
    // size.
    return lineDots_ * kMmPerInch / std::max(setup_.dotsPerInch, 1);
}

void LineReport::addText(double xMm, std::string text, const ReportFont& font, TextAlign align,
                         double widthMm)
{
    ensurePage();
    const double left = setup_.leftMm + xMm;
    const double right = document_.pageWidthMm() - setup_.rightMm;
    // A zero or negative width reaches the right margin.
    const double width = widthMm > 0 ? widthMm : right - left;
    document_.pages.back().items.push_back(
        ReportText{{left, setup_.topMm + line_ * lineHeightMm(), width, lineHeightMm()},
                   std::move(text),
                   font,
                   align,
                   false});
}

void LineReport::addLine(std::string text)
{
    addText(0, std::move(text), setup_.font);
    advance();
}

// A full page is closed, but the next one opens here only while lines remain to move. Otherwise it
// waits for the next text, so stepping off the last line leaves no empty page, and line() can
// equal linesPerPage() until then.
void LineReport::advance(int lines)
{
    ensurePage();
    for (int i = 0; i < lines; ++i) {
        ++line_;
        if (line_ >= linesPerPage_)
            pageOpen_ = false;
        if (!pageOpen_ && i + 1 < lines)
            ensurePage();
    }
}

void LineReport::newPage()
{
    // The page closes only once the cursor has moved past the first line after the headings; a
    // page holding only headings stays open.
    if (pageOpen_ && line_ > headingLines_)
        pageOpen_ = false;
}

void LineReport::ensurePage()
{
    if (!pageOpen_)
        startPage();
}

// Each heading takes its own line in its own font and alignment, which leaves line_ on the first
// body line.
void LineReport::startPage()
{
    document_.pages.emplace_back();
    pageOpen_ = true;
    line_ = 0;
    for (int i = 0; i < headingLines_; ++i) {
        const LineHeading& heading = setup_.headings[static_cast<std::size_t>(i)];
        addText(0, heading.text, heading.font, heading.align);
        ++line_;
    }
}

ReportDocument LineReport::finish()
{
    // No text was ever placed, so no page was started.
    if (document_.pages.empty()) {
        document_.notice = kNoDataNotice;
        return std::move(document_);
    }
    if (setup_.pageNumbers) {
        const double width = document_.pageWidthMm() - setup_.leftMm - setup_.rightMm;
        // The number's box sits one and a half lines above the bottom margin, in the body font at
        // 7 points and never bold. Pages count from 1.
        const double top = document_.pageHeightMm() - setup_.bottomMm - 1.5 * lineHeightMm();
        ReportFont font = setup_.font;
        font.points = kPageNumberPoints;
        font.bold = false;
        for (std::size_t p = 0; p < document_.pages.size(); ++p)
            document_.pages[p].items.push_back(
                ReportText{{setup_.leftMm, top, width, lineHeightMm()},
                           "Page " + std::to_string(p + 1),
                           font,
                           TextAlign::centre,
                           false});
    }
    return std::move(document_);
}

}  // namespace vardel
