#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace vardel {

// Where the bands of a banded report go, worked out from band heights and group sizes alone,
// before any band draws. Because the bands have fixed heights the whole pagination is known up
// front, so a band can print "Page n of m" with m counted for its group without drawing twice.

enum class BandKind { pageHeader, title, groupHeader, detail, groupFooter, pageFooter, summary };

struct BandPlanSettings {
    // The body of a page in page millimetres: from the top margin to the bottom margin.
    double bodyTop = 0;
    double bodyBottom = 0;
    double pageHeader = 0;
    double title = 0;  // first page only, below the page header
    double groupHeader = 0;
    double detail = 0;
    double groupFooter = 0;
    double pageFooter = 0;  // at the bottom of the body
    double summary = 0;
    // Which bands exist; a band of height 0 that exists still gets a place (and may draw).
    bool hasPageHeader = false, hasTitle = false, hasGroupHeader = false, hasGroupFooter = false,
         hasPageFooter = false, hasSummary = false;
    // Detail lines per column on a page; 0: as many as fit. A page never holds more than fit.
    int linesPerPage = 0;
    int columns = 1;
    bool newPagePerGroup = true;
    // The group header again at the top of every further page of its group.
    bool repeatGroupHeader = false;
    // Without a new page per group: a group that does not fit in the rest of a page starts on
    // the next one (a group longer than a whole page still runs over).
    bool keepGroupTogether = false;
};

struct PlacedBand {
    BandKind kind = BandKind::detail;
    std::size_t row = 0;    // index of the row the band prints
    std::size_t group = 0;  // index of the group the band belongs to
    double top = 0;         // page millimetres
    int column = 0;         // detail bands: 0 is the first column
    int line = 0;           // detail bands: 0-based line within the column
};

struct PlannedPage {
    std::size_t group = 0;  // the group the page's numbering counts in
    int pageInGroup = 1;
    std::vector<PlacedBand> bands;
};

struct BandPlan {
    std::vector<PlannedPage> pages;
    std::vector<int> groupPageCounts;
};

// Lays out consecutive groups of the given sizes (each at least 1). No groups: no pages.
// Throws std::logic_error when a detail band cannot fit even on an empty page.
BandPlan planBandedPages(const BandPlanSettings& settings, std::span<const std::size_t> groupSizes);

}  // namespace vardel
