#pragma once

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// English weekday name of a "MM/DD/YYYY" date text; empty for an invalid date.
std::string weekdayName(const std::string& dateText);

// "Day 1 - " + weekday + two blanks + date, one caption per day of the show (1 or 2 days).
// Positions the show dates table on the show; empty when the show has no row.
std::vector<std::string> showDayCaptions(Tdmod& dmod, int showNumber);

// The agility windows' day tabs: a one-day show gets its tab only when day 1 offers agility; a
// two-day show always gets two, a day without agility reading "Day N - No Agility Classes".
std::vector<std::string> agilityDayCaptions(Tdmod& dmod, int showNumber);

}  // namespace vardel
