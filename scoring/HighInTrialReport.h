#pragma once

#include "ClassCodes.h"
#include "ReportDocument.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

// "Report by Current Index" of the High In Trial windows: the catalog rows in the order shown.

struct HitReportHeading {
    std::string dayDate;  // the chosen day's date, "MM/DD/YYYY"
    int trial = 1;
    std::string orderName;  // the current order's report name ("H.I.T. Order")
};

// The "Delta" of a row as the grid and the report show it, two decimals: in Agility the time
// key less 100 (seconds under the course time), in Rally the time key itself.
std::string hitDeltaText(Section section, double srtTime);

// One detail line per row (catalog fields), under the heading and the column titles on every
// page; "Page n of m" at the foot.
ReportDocument highInTrialReport(Section section, const HitReportHeading& heading,
                                 const std::vector<ReportRow>& rows);

}  // namespace vardel
