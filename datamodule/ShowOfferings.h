#pragma once

#include <string>

namespace vardel {

class Tdmod;

// What the open show's row of the show dates table offers. The answers read the row the table
// is positioned on; positionOnShow puts it there.
bool positionOnShow(Tdmod& dmod, int showNumber);

bool agilityOffered(Tdmod& dmod);
bool obedienceOffered(Tdmod& dmod);  // regular obedience on some day and trial
bool rallyOffered(Tdmod& dmod);
bool familyObedienceOffered(Tdmod& dmod);
bool weightPullOffered(Tdmod& dmod);

// The date of day '1' or '2' of the current show as "MM/DD/YYYY" (day 2 is the next calendar
// day); empty when the show has no row.
std::string dateOfDay(Tdmod& dmod, char day);

}  // namespace vardel
