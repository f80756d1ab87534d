#pragma once

#include "LabelPrinter.h"
#include "ReportRows.h"

#include <vector>

namespace vardel {

class TTzDbf;

// The armband labels the handlers wear: one label per dog and show day, in the order of the
// owners' names. Rows carry "dog", "armband" and "owner".

enum class ArmbandDays { day1, day2, both };

struct ArmbandChoices {
    ArmbandDays days = ArmbandDays::both;
    bool callName = false;  // the call name where the entry has one
    bool ownerName = true;
};

// A day counts for an entry when it is entered in an agility, obedience, rally or family
// obedience class of that day in either trial; weight pull does not count.
bool entersDay(const ReportRow& entry, int day);

// The labels of the show's entries, deleted ones left out. Leaves the entries in order NAME.
std::vector<ReportRow> armbandLabelRows(TTzDbf& entries, const ArmbandChoices& choices);

// The layout for the 30-label, 10-label or 4-card sheet.
LabelTemplate armbandTemplate(const LabelSheet& sheet);

}  // namespace vardel
