#pragma once

#include "BandCanvas.h"
#include "BandedLayout.h"
#include "ReportDocument.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vardel {

// The banded report engine every printed form with a preview goes through (judge's books, gate
// sheets, check-in lists): rows supplied by the caller, grouped on a key, each group on its own
// pages with its own page numbers, bands built in code. Row is any type; for a work table read
// its rows with readReportRows (ReportRows.h) and use BandedReport<ReportRow>.
//
// Page layout, top to bottom: page header at the top margin; the title on the first page; the
// group header (on the group's first page, and on every page of it with repeatGroupHeader); the
// detail lines, down the first column and then the next (at columnOffset to the right) before a
// new page; the group footer below the last line; the summary after the last group; the page
// footer at the bottom margin.

inline constexpr const char* kNoDataNotice = "There is no data to print.";

struct ReportMargins {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

// What a band knows while it draws.
struct BandContext {
    // "Page n of m": the page within its group and the group's page count when numbering
    // restarts per group, else within the document.
    int page = 0;
    int pageCount = 0;
    int documentPage = 0;
    int documentPageCount = 0;
    std::string groupKey;
    std::size_t groupIndex = 0;  // 0 for the first group
    std::size_t rowIndex = 0;    // of the row the band prints, in the rows given
    int column = 0;              // detail bands: 0 is the first column
    int line = 0;                // detail bands: 0-based line within its column on the page
};

template <class Row>
class BandedReport {
public:
    using Draw =
        std::function<void(const Row& row, const BandContext& context, BandCanvas& canvas)>;

    // A band exists when it has a height or a draw function.
    struct Band {
        double height = 0;
        Draw draw;
        bool exists() const { return height > 0 || draw != nullptr; }
    };

    std::string name = "Report";
    PageOrientation orientation = PageOrientation::portrait;
    ReportMargins margins;

    Band pageHeader;
    Band title;  // first page only
    Band groupHeader;
    Band detail;  // REQUIRES: a height above 0
    Band groupFooter;
    Band pageFooter;
    Band summary;

    // The group of a row; consecutive rows with equal keys form a group. None: one group.
    std::function<std::string(const Row&)> groupKey;
    // Called once per group with its first row, before anything of the group is drawn (before
    // the page header of its first page), so a report can set what the group's bands print.
    std::function<void(const Row& first, const BandContext& context)> beforeGroup;

    bool newPagePerGroup = true;
    bool restartPageNumbers = true;
    bool repeatGroupHeader = false;
    // Without newPagePerGroup: a group that does not fit in the rest of a page starts a new one.
    bool keepGroupTogether = false;
    int linesPerPage = 0;  // detail lines per column and page; 0: as many as fit
    int columns = 1;
    double columnOffset = 0;  // x of column k is k * columnOffset from the left margin
    std::string noDataNotice = kNoDataNotice;

    // Lays the rows out. No rows: no pages and the no-data notice.
    // Throws std::logic_error when the detail band has no height or does not fit on a page.
    ReportDocument layout(std::span<const Row> rows) const
    {
        ReportDocument document;
        document.name = name;
        document.orientation = orientation;
        if (rows.empty()) {
            document.notice = noDataNotice;
            return document;
        }
        std::vector<std::string> keys;
        std::vector<std::size_t> sizes;
        for (const Row& row : rows) {
            std::string key = groupKey ? groupKey(row) : std::string();
            if (keys.empty() || key != keys.back()) {
                keys.push_back(std::move(key));
                sizes.push_back(0);
            }
            ++sizes.back();
        }
        const BandPlan plan = planBandedPages(planSettings(document), sizes);
        drawPages(document, plan, rows, keys);
        return document;
    }

    ReportDocument layout(const std::vector<Row>& rows) const
    {
        return layout(std::span<const Row>(rows));
    }

private:
    BandPlanSettings planSettings(const ReportDocument& document) const
    {
        BandPlanSettings s;
        s.bodyTop = margins.top;
        s.bodyBottom = document.pageHeightMm() - margins.bottom;
        s.pageHeader = pageHeader.height;
        s.title = title.height;
        s.groupHeader = groupHeader.height;
        s.detail = detail.height;
        s.groupFooter = groupFooter.height;
        s.pageFooter = pageFooter.height;
        s.summary = summary.height;
        s.hasPageHeader = pageHeader.exists();
        s.hasTitle = title.exists();
        s.hasGroupHeader = groupHeader.exists();
        s.hasGroupFooter = groupFooter.exists();
        s.hasPageFooter = pageFooter.exists();
        s.hasSummary = summary.exists();
        s.linesPerPage = linesPerPage;
        s.columns = columns;
        s.newPagePerGroup = newPagePerGroup;
        s.repeatGroupHeader = repeatGroupHeader;
        s.keepGroupTogether = keepGroupTogether;
        return s;
    }

    const Band& bandOf(BandKind kind) const
    {
        switch (kind) {
        case BandKind::pageHeader: return pageHeader;
        case BandKind::title: return title;
        case BandKind::groupHeader: return groupHeader;
        case BandKind::detail: return detail;
        case BandKind::groupFooter: return groupFooter;
        case BandKind::pageFooter: return pageFooter;
        case BandKind::summary: return summary;
        }
        return detail;
    }

    void drawPages(ReportDocument& document, const BandPlan& plan, std::span<const Row> rows,
                   const std::vector<std::string>& keys) const
    {
        const double bodyWidth = document.pageWidthMm() - margins.left - margins.right;
        const double columnWidth = columns > 1 ? columnOffset : bodyWidth;
        const int documentPages = static_cast<int>(plan.pages.size());
        // Groups only follow one another, and a group's first band prints its first row.
        std::size_t nextGroup = 0;
        document.pages.reserve(plan.pages.size());
        for (std::size_t p = 0; p < plan.pages.size(); ++p) {
            const PlannedPage& planned = plan.pages[p];
            ReportPage& page = document.pages.emplace_back();
            BandContext context;
            context.documentPage = static_cast<int>(p) + 1;
            context.documentPageCount = documentPages;
            context.page = restartPageNumbers ? planned.pageInGroup : context.documentPage;
            context.pageCount =
                restartPageNumbers ? plan.groupPageCounts[planned.group] : documentPages;
            for (const PlacedBand& placed : planned.bands) {
                context.groupIndex = placed.group;
                context.groupKey = keys[placed.group];
                context.rowIndex = placed.row;
                context.column = placed.column;
                context.line = placed.line;
                if (placed.group >= nextGroup) {
                    nextGroup = placed.group + 1;
                    if (beforeGroup)
                        beforeGroup(rows[placed.row], context);
                }
                const Band& band = bandOf(placed.kind);
                if (!band.draw)
                    continue;
                const bool inColumn = placed.kind == BandKind::detail;
                BandCanvas canvas(page,
                                  margins.left + (inColumn ? placed.column * columnOffset : 0),
                                  placed.top, inColumn ? columnWidth : bodyWidth, band.height);
                band.draw(rows[placed.row], context, canvas);
            }
        }
    }
};

}  // namespace vardel
