#pragma once

#include "ReportDocument.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The breeds entered list: one line per breed with its number of entries.

// The listing of entry rows read in breed order, deleted ones among them: a breed is the text
// before its first "(" (the whole text without one), and consecutive entries of one breed count
// together; deleted entries are only counted apart.
std::vector<std::string> breedsEnteredLines(const std::vector<ReportRow>& entries);

// The show's entries in order BREEDNAME; the entry table is left in that order.
// REQUIRES: a show open.
std::vector<std::string> listBreedsEntered(Tdmod& dmod);

// Lines printed as plain lines: Arial 10, `title` on the first line of every page, the lines
// from the fourth line down, a new page when the lines reach the page's lines less five. A tab
// moves on to the first of `tabStopsMm` past the text before it, else to the next half-inch stop.
ReportDocument plainLinesDocument(const std::string& title, const std::vector<std::string>& lines,
                                  const std::vector<double>& tabStopsMm = {});

// The breeds entered list's tab stop: its counts stand in one column.
inline constexpr double kBreedsCountStopMm = 70;

}  // namespace vardel
