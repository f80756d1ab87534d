/*
 * Paginates a banded report in one pass over the group sizes. Planner walks a vertical position
 * down each page, placing the page header, title, group headers, detail lines in columns, group
 * footers and the summary. It starts a new page whenever the next band would cross the body limit
 * above the page footer. finishPages then fills in page footers and the rows page headers print,
 * once each page's content is known. planBandedPages checks the settings and runs a fresh Planner,
 * whose plan is moved out, so each Planner serves a single run.
 */
#include "BandedLayout.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace vardel {

namespace {

// Rounding of millimetre sums must not push the last of a page's fixed lines off it.
constexpr double kFitToleranceMm = 1e-6;

class Planner {
public:
    explicit Planner(const BandPlanSettings& settings) : s_(settings) {}

    BandPlan run(std::span<const std::size_t> groupSizes)
    {
        // Groups follow one another, so a group's first row is the sum of the sizes before it:
        // sizes {3, 2} give first rows 0 and 3.
        std::size_t firstRow = 0;
        for (std::size_t group = 0; group < groupSizes.size(); ++group) {
            placeGroup(group, firstRow, groupSizes[group]);
            firstRow += groupSizes[group];
        }
        // The summary prints the last row, since firstRow - 1 is the last index. It moves to a new
        // page only when it does not fit and the page already holds more than its top bands. That
        // page counts in the last page's group and does not repeat the group header.
        if (!plan_.pages.empty() && s_.hasSummary) {
            if (!fits(s_.summary) && !pageIsFresh())
                startPage(plan_.pages.back().group, firstRow - 1, false);
            place(BandKind::summary, firstRow - 1, currentGroup_, s_.summary);
        }
        finishPages();
        return std::move(plan_);
    }

private:
    // The lowest position a body band may reach: the bottom margin, less the page footer's height
    // when a page footer exists.
    double bodyLimit() const { return s_.bodyBottom - (s_.hasPageFooter ? s_.pageFooter : 0); }
    bool fits(double height) const { return y_ + height <= bodyLimit() + kFitToleranceMm; }
    // True while only the page's top bands have been placed, when a new page would gain nothing;
    // the exact comparison holds because freshY_ is copied from y_.
    bool pageIsFresh() const { return y_ == freshY_; }

    void placeGroup(std::size_t group, std::size_t firstRow, std::size_t size)
    {
        currentGroup_ = group;
        groupFirstRow_ = firstRow;
        const double headerHeight = s_.hasGroupHeader ? s_.groupHeader : 0;
        // A new page starts for the first group and, when newPagePerGroup is set, for every group.
        // It also starts when the group header plus one detail line would not fit, so a header
        // never sits alone at the bottom. With keepGroupTogether it starts too when the whole
        // group does not fit on a page that already has content.
        if (plan_.pages.empty() || s_.newPagePerGroup || !fits(headerHeight + s_.detail) ||
            (s_.keepGroupTogether && !pageIsFresh() && !fits(wholeGroupHeight(size))))
            startPage(group, firstRow, false);
        if (s_.hasGroupHeader)
            place(BandKind::groupHeader, firstRow, group, s_.groupHeader);
        beginDetail();
        for (std::size_t row = firstRow; row < firstRow + size; ++row)
            placeDetail(group, row);
        // After the lines, y is the bottom of the tallest column on the current page. A column
        // break keeps detailTop_, while a page break resets it.
        y_ = detailTop_ + linesUsed() * s_.detail;
        if (s_.hasGroupFooter) {
            // A footer that does not fit moves to a new page as a continuation, so a repeated
            // group header prints above it; the footer prints the group's last row.
            if (!fits(s_.groupFooter) && !pageIsFresh())
                startPage(group, firstRow + size - 1, true);
            place(BandKind::groupFooter, firstRow + size - 1, group, s_.groupFooter);
        }
    }

    // A group's header, lines and footer on one page.
    double wholeGroupHeight(std::size_t size) const
    {
        const auto columns = static_cast<std::size_t>(s_.columns);
        // The group's rows are spread over the columns and rounded up, so 7 rows in 2 columns take
        // 4 lines.
        const auto lines = static_cast<double>((size + columns - 1) / columns);
        if (s_.linesPerPage > 0 && lines > s_.linesPerPage)
            return bodyLimit() - s_.bodyTop + 1;  // more than any page holds
        return (s_.hasGroupHeader ? s_.groupHeader : 0) + lines * s_.detail +
               (s_.hasGroupFooter ? s_.groupFooter : 0);
    }

    void placeDetail(std::size_t group, std::size_t row)
    {
        // A column is full once it holds linesPerPage lines or when the next line would cross the
        // body limit.
        const bool full = (s_.linesPerPage > 0 && line_ >= s_.linesPerPage) ||
                          detailTop_ + (line_ + 1) * s_.detail > bodyLimit() + kFitToleranceMm;
        if (full) {
            // Columns fill left to right on the same page, each starting again at detailTop_.
            // After the last column the page breaks as a continuation of the group.
            if (column_ + 1 < s_.columns) {
                ++column_;
                line_ = 0;
            } else {
                startPage(group, row, true);
                beginDetail();
            }
            // Checked only after moving to a new column or page: if even one line cannot fit
            // there, no layout exists and planning stops.
            if (detailTop_ + s_.detail > bodyLimit() + kFitToleranceMm)
                throw std::logic_error("banded report: a detail band does not fit on a page");
        }
        PlacedBand band{BandKind::detail, row,  group, detailTop_ + line_ * s_.detail,
                        column_,          line_};
        page().bands.push_back(band);
        ++line_;
        // maxLine_ remembers the longest column, so the height used is that of the tallest column
        // rather than the last one.
        maxLine_ = std::max(maxLine_, line_);
    }

    // With one column the current line count is the height used; with more columns the tallest one
    // decides.
    int linesUsed() const { return column_ > 0 ? maxLine_ : line_; }

    void beginDetail()
    {
        detailTop_ = y_;
        column_ = 0;
        line_ = 0;
        maxLine_ = 0;
    }

    void startPage(std::size_t group, std::size_t row, bool continuing)
    {
        PlannedPage next;
        next.group = group;
        // Numbering within a group counts on only when the previous page belongs to the same
        // group; otherwise the new page stays at 1.
        if (!plan_.pages.empty() && plan_.pages.back().group == group)
            next.pageInGroup = plan_.pages.back().pageInGroup + 1;
        plan_.pages.push_back(std::move(next));
        y_ = s_.bodyTop;
        if (s_.hasPageHeader)
            place(BandKind::pageHeader, row, group, s_.pageHeader);
        // The title appears only on the document's first page, below the page header.
        if (s_.hasTitle && plan_.pages.size() == 1)
            place(BandKind::title, row, group, s_.title);
        // A repeated header prints the group's first row, not the row the page continues with.
        if (continuing && s_.repeatGroupHeader && s_.hasGroupHeader)
            place(BandKind::groupHeader, groupFirstRow_, group, s_.groupHeader);
        // freshY_ marks the end of the page's top bands, which is the position pageIsFresh
        // compares against.
        freshY_ = y_;
    }

    void place(BandKind kind, std::size_t row, std::size_t group, double height)
    {
        page().bands.push_back(PlacedBand{kind, row, group, y_, 0, 0});
        y_ += height;
    }

    // Page headers print the first row the page shows and page footers the last, which are only
    // known once the page is full.
    void finishPages()
    {
        // Groups are numbered from 0 in page order, so the last page's group plus one counts them
        // all.
        plan_.groupPageCounts.assign(plan_.pages.empty() ? 0 : plan_.pages.back().group + 1, 0);
        for (PlannedPage& planned : plan_.pages) {
            ++plan_.groupPageCounts[planned.group];
            auto firstDetail =
                std::ranges::find(planned.bands, BandKind::detail, &PlacedBand::kind);
            auto lastDetail = std::ranges::find(planned.bands | std::views::reverse,
                                                BandKind::detail, &PlacedBand::kind);
            // A page header prints the first detail row on its page. On a page without details it
            // keeps the row it was placed with.
            for (PlacedBand& band : planned.bands)
                if (band.kind == BandKind::pageHeader && firstDetail != planned.bands.end())
                    band.row = firstDetail->row;
            // bands.back() needs a band on the page, and with groups of at least one row each new
            // page is followed by a placement. The footer's row is the last detail row on the
            // page, or else the row of the page's last band.
            std::size_t lastRow = planned.bands.back().row;
            if (lastDetail != planned.bands.rend())
                lastRow = lastDetail->row;
            // The footer belongs to the group the page ends with.
            if (s_.hasPageFooter)
                planned.bands.push_back(PlacedBand{BandKind::pageFooter, lastRow,
                                                   planned.bands.back().group,
                                                   s_.bodyBottom - s_.pageFooter, 0, 0});
        }
    }

    PlannedPage& page() { return plan_.pages.back(); }

    // Held by reference, so the settings must outlive the Planner, which planBandedPages uses for
    // one call.
    const BandPlanSettings& s_;
    BandPlan plan_;
    // y_ is the next free position on the page, detailTop_ is the top of the current detail block,
    // and column_, line_ and maxLine_ track the position within that block.
    double y_ = 0;
    double freshY_ = 0;
    double detailTop_ = 0;
    int column_ = 0;
    int line_ = 0;
    int maxLine_ = 0;
    std::size_t currentGroup_ = 0;
    std::size_t groupFirstRow_ = 0;
};

}  // namespace

BandPlan planBandedPages(const BandPlanSettings& settings, std::span<const std::size_t> groupSizes)
{
    // Checked before planning: zero columns would make the line count in wholeGroupHeight divide
    // by zero.
    if (settings.detail <= 0 || settings.columns < 1)
        throw std::logic_error("banded report: detail height and columns must be positive");
    return Planner(settings).run(groupSizes);
}

}  // namespace vardel
