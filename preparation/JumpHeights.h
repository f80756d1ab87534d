#pragma once

#include "Notes.h"
#include "ReportDocument.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The obedience stewards' jump heights: the high and broad jump of each dog from its shoulder
// height, class by class.

// The high jump in inches for a shoulder height (0 for a blank height): " 8" to "24", from the
// veteran chart for a veteran.
std::string highJump(double shoulderHeight, bool veteran);
// The broad jump in inches: "16" to "56" (twice the shoulder height, in two-inch steps), from the
// veteran chart for a veteran; "16" for a blank height.
std::string broadJump(double shoulderHeight, bool veteran);
// Open classes (Open A, Open B, Grad Open) print the broad jump: "O" first or second in db_key.
bool printsBroadJump(const std::string& dbKey);

inline constexpr const char* kNoClassesSelected = "No Classes have been selected";

// Empties the jump height work table and appends, class by class (day + trial + db_key), a row
// per entry of the open show in its current order (deleted entries skipped) entered in the class.
// Class names, divisions and sort codes come from the class table (notes for missing ones).
// Returns the number of rows. REQUIRES: a show is open in `TzDbf1`.
int fillJumpHeights(Tdmod& dmod, const std::vector<std::string>& classKeys, Notes& notes);

// The report of the work table as filled: one group per class on its own pages.
ReportDocument jumpHeightsDocument(Tdmod& dmod, const std::string& clubName, int trial,
                                   const std::string& dateText);

}  // namespace vardel
