#pragma once

#include "ReportDocument.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The check-in list of a day's weight pull dogs: the steward writes each dog's weight and ticks
// its class section.

enum class WeightPullEntries { preEntries, dayOfShow };

// Empties the check-in table (its restriction lifted first) and fills it with one row per entry
// pulling on `day` whose day-of-show flag matches `which`, walking the open show's entries in
// their current order from the first, deleted ones skipped. Leaves the table in order WtPull at
// its first row. REQUIRES: the check-in table open; a show open.
void fillWeightPullCheckIn(Tdmod& dmod, int day, WeightPullEntries which);

// "CHECK-IN LIST FOR PRE-ENTRIES ONLY" / "CHECK-IN LIST FOR DAY OF SHOW ENTRIES ONLY".
std::string weightPullCheckInTitle(WeightPullEntries which);

// The printed list from check-in rows in the order they print: the club name and the day's date,
// the title, the instruction, and per dog the owner, QRB #, names, an empty WEIGHT box and the
// two section boxes.
ReportDocument weightPullCheckInDocument(const std::vector<ReportRow>& rows,
                                         const std::string& clubName, const std::string& dateText,
                                         WeightPullEntries which);

// The print step of the window: fills the table and lays the list out.
ReportDocument printWeightPullCheckIn(Tdmod& dmod, int day, const std::string& dateText,
                                      WeightPullEntries which);

}  // namespace vardel
