#pragma once

#include "DbfDate.h"
#include "LabelPrinter.h"

#include <string>

namespace vardel {

class Tdmod;

// The ribbon labels of a weight pull class, in placement order.

struct WeightPullRibbonChoices {
    bool twoPerPlacement = false;  // a label for the placement ribbon and one for the Q ribbon
    bool qualifyingToo = false;    // also a label for every other dog that pulled a weight
};

// "Reg Unlimited" for an unlimited weight class, otherwise "Reg 50 lbs"; cut to 20.
std::string weightPullFullClass(const std::string& section, const std::string& weightClass);
// "1st" to "4th" by the first character of `place`, otherwise a blank.
std::string weightPullPlaceText(const std::string& place);

// Empties the ribbon label table and fills it from the results table's rows in its current order
// and filter (the loaded class), from the first: rows not marked deleted that pulled a weight,
// one label for a placed dog (two when asked) and, when asked, one for each other dog that
// pulled. `showDate` is the date of day 1. Answers the number of labels; the table is left on
// its first row. REQUIRES: the results table open.
int fillWeightPullRibbons(Tdmod& dmod, const WeightPullRibbonChoices& choices,
                          const std::string& clubName, DbfDate showDate);

// The label: date and club, class, dog, place, QRB #, weight per body weight, owner, body
// weight, call name, most weight pulled and time.
LabelTemplate weightPullRibbonTemplate();

}  // namespace vardel
