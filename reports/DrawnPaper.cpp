/*
 * Draws papers onto letter pages with the pen position kept in whole printer dots, turning dots
 * into millimetres only when an item is stored. The constructor fixes the line height and the
 * lines per page from the setup; startPage, moveDownMm, nextLine and beginBody move the pen, text
 * and centred place items at it, starting the first page if none exists, and finish adds the page
 * numbers.
 */
#include "DrawnPaper.h"

#include "BandedReport.h"
#include "TextWidths.h"

#include <algorithm>

namespace vardel {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPointsPerInch = 72;

}  // namespace

DrawnPaper::DrawnPaper(DrawnPaperSetup setup) : setup_(std::move(setup))
{
    const int dpi = std::max(setup_.dotsPerInch, 1);
    // Whole dots, as a printer counts them: 10 points at 600 dpi give 6000 / 72, cut to 83 dots.
    const int fontDots = static_cast<int>(setup_.measureFont.points * dpi / kPointsPerInch);
    const int denominator = std::max(setup_.leadingDenominator, 1);
    // The leading adds a fraction of the font height: numerator 1 over 5 turns 83 dots into 83 +
    // 16 = 99. The max calls keep the dpi, the denominator and the line height at least 1, so no
    // division by zero follows.
    lineDots_ = std::max(fontDots + fontDots * setup_.leadingNumerator / denominator, 1);
    const int pageDots = static_cast<int>(kLetterHeightMm / kMmPerInch * dpi);
    // Whole lines that fit the letter height, less the reserved lines, but never fewer than 1.
    usableLines_ = std::max(pageDots / lineDots_ - setup_.reservedLines, 1);
}

double DrawnPaper::dotsToMm(long dots) const
{
    return dots * kMmPerInch / std::max(setup_.dotsPerInch, 1);
}

double DrawnPaper::lineMm() const
{
    return dotsToMm(lineDots_);
}

void DrawnPaper::startPage()
{
    document_.pages.emplace_back();
    penDots_ = static_cast<long>(setup_.topMm / kMmPerInch * setup_.dotsPerInch);
    line_ = 0;
}

void DrawnPaper::moveDownMm(double mm)
{
    penDots_ += static_cast<long>(mm / kMmPerInch * setup_.dotsPerInch);
}

void DrawnPaper::nextLine(int lines)
{
    penDots_ += static_cast<long>(lines) * lineDots_;
    line_ += lines;
}

void DrawnPaper::beginBody()
{
    // One line up, so the first nextLine of the body brings the pen back to where it stood.
    penDots_ -= lineDots_;
    line_ = 0;
}

void DrawnPaper::text(double xMm, const std::string& text, const ReportFont& font, double widthMm)
{
    if (!hasPage())
        startPage();
    // A width of 0 or less runs to the right margin, and is at least 1 when xMm lies past it.
    const double width = widthMm > 0 ? widthMm : std::max(rightEdgeMm() - xMm, 1.0);
    document_.pages.back().items.push_back(ReportText{{xMm, dotsToMm(penDots_), width, lineMm()},
                                                      drawableText(text),
                                                      font,
                                                      TextAlign::left,
                                                      false});
}

void DrawnPaper::centred(const std::string& text, const ReportFont& font)
{
    if (!hasPage())
        startPage();
    document_.pages.back().items.push_back(
        ReportText{{setup_.leftMm, dotsToMm(penDots_), rightEdgeMm() - setup_.leftMm,
                    std::max(lineMm(), font.points * 0.5)},
                   drawableText(text),
                   font,
                   TextAlign::centre,
                   false});
}

ReportDocument DrawnPaper::finish()
{
    if (document_.pages.empty()) {
        document_.notice = kNoDataNotice;
        return std::move(document_);
    }
    // Numbers start at 1 and are added only here, once all pages exist, so each page's number is
    // its place in the document.
    const double top = kLetterHeightMm - 1.5 * lineMm();
    for (std::size_t p = 0; p < document_.pages.size(); ++p)
        document_.pages[p].items.push_back(
            ReportText{{setup_.leftMm, top, rightEdgeMm() - setup_.leftMm, lineMm()},
                       "Page " + std::to_string(p + 1),
                       arialFont(7),
                       TextAlign::centre,
                       false});
    return std::move(document_);
}

}  // namespace vardel
