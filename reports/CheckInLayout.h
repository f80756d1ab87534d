#pragma once

#include "CheckInLists.h"
#include "ReportDocument.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The printed check-in lists. Every owner's dogs (in the class list every class's dogs) stay
// together on one page unless they fill more than a page.

// The day's list by owner, landscape: rows of the check-in table in its order, a gap before each
// owner, the trial marks as the boxes ask. `dayText` is the weekday, two blanks and the date.
ReportDocument checkInByDayDocument(const std::vector<ReportRow>& rows, const std::string& clubName,
                                    const std::string& dayText, CheckInTrials trials);

// The lists of the whole show from mini catalog rows in the order they print: by class
// (portrait, a heading per class) or by owner (landscape, with the class column).
ReportDocument multiDayCheckInDocument(MultiDayList list, const std::vector<ReportRow>& rows,
                                       const std::string& clubName, const std::string& showDates);

// The print steps of the windows, from the tables to the document.
// The day's list: fills the check-in table, restricts it to the day and trials and lays it out.
// REQUIRES: the check-in table open.
ReportDocument printCheckInByDay(Tdmod& dmod, int day, const std::string& dayText,
                                 CheckInTrials trials, Notes& notes);
// The lists of the whole show: opens and rebuilds the show's mini catalog, orders it by SKEYLAST
// (by class) or OWNER (by owner) and lays it out.
ReportDocument printMultiDayCheckIn(Tdmod& dmod, MultiDayList list, Notes& notes);

}  // namespace vardel
