#pragma once

#include "EntryMarkers.h"

#include <string>

namespace vardel {

class TTzDbf;

// Leaving a day's body weight (day 1 or 2): remembers it and writes the day's division.
void bodyWeightExit(TTzDbf& entries, EntryMarkers& markers, int day, const std::string& weight);

// Leaving a day's class section group: item 1 "Regular" gives "Reg", 2 "Grand Champ" "GrCh",
// 0 keeps the remembered section; writes the section and the day's weight class.
void classSectionExit(TTzDbf& entries, EntryMarkers& markers, int day, int item);

// The class section item of a `dNwpsec` text: "G..." 2, "R..." 1, otherwise 0.
int classSectionItem(const std::string& section);

}  // namespace vardel
