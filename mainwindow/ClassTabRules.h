#pragma once

#include "ClassCodes.h"

#include <string_view>

namespace vardel {

class TTzDbf;

// The group number (tag) of a class check-box of the entry panel: agility 1-4, obedience
// regular 11-14, Sub-Novice/Grad Novice/Grad Open 15-18, rally levels 1 and 2 21-24, level 3
// 25-28, family obedience 31-34; `dayTrial` 0 to 3.
int classBoxTag(Section section, int dayTrial, std::string_view code);

// Whether the show dates row (positioned on the show) enables the box of a class of the section
// on `dayTrial` (0 to 3): only that day-trial's own offered flags count.
bool classBoxEnabled(TTzDbf& dates, Section section, int dayTrial, std::string_view code);

// Whether the row offers the section (any day-trial) / weight pull on day 1 or 2.
bool sectionOffered(TTzDbf& dates, Section section);
bool weightPullOnDay(TTzDbf& dates, int day);

// Whether the day-trial (0 to 3) offers the section.
bool dayTrialOffers(TTzDbf& dates, Section section, int dayTrial);

}  // namespace vardel
