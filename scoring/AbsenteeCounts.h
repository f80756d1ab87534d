#pragma once

#include "ReportChoices.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// Absent dogs of one day and trial per section, from the show's results table: a row counts when
// it is not deleted, belongs to the day and trial, and holds the status word in the field its
// section keeps it in (agility and rally `runtime`, the others `score`).
struct AbsenteeCounts {
    int agility = 0;              // db_key "A..."
    int regularObedience = 0;     // "N...", "O...", "U..."
    int nonRegularObedience = 0;  // "G...", "S..."
    int rally = 0;                // "R..."
    int familyObedience = 0;      // "F..."
    int deleted = 0;              // rows marked deleted, of every day and trial
};

// Reads the rows straight from the file: the table's position, order and filter stay as they are.
AbsenteeCounts countAbsentees(TTzDbf& results, char day, char trial);

// The sections the show offers, as the counts text needs them.
struct OfferedSections {
    bool agility = false;
    bool obedience = false;
    bool rally = false;
    bool familyObedience = false;
};
OfferedSections offeredSections(Tdmod& dmod);

// The window's text: a " " line, then a line per offered section (both obedience lines when
// obedience is offered), each count right-aligned in three characters after its label, and the
// deleted rows when there are any.
std::vector<std::string> absenteeLines(const AbsenteeCounts& counts,
                                       const OfferedSections& offered);

// The window's day tabs: "Day 1 - " + weekday + two blanks + date for each day of the show
// (likewise "Day 2 - "), whatever the day offers; none without a dates row.
std::vector<DayTab> absenteeDayTabs(Tdmod& dmod);
// The trials (1, 2) of the day that offer any section.
std::vector<int> absenteeTrials(Tdmod& dmod, int day);

inline constexpr const char* kNoResultsMessage = "No Results have been entered!";

}  // namespace vardel
