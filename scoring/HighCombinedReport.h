#pragma once

#include "HighCombined.h"
#include "ReportDocument.h"

namespace vardel {

class Tdmod;

// The High Combined report of the sport's work table, as built by buildHighCombined: read in
// order `report` from its first row, one group of pages per day and trial headed with the trial,
// the day, its date and the club name.
ReportDocument highCombinedReport(Tdmod& dmod, CombinedSport sport);

}  // namespace vardel
