#pragma once

#include "ReportChoices.h"

#include <vector>

namespace vardel {

class Tdmod;

// The day tabs of the weight pull windows. A two-day show always has its day 1 tab (dated when
// day 1 pulls, otherwise "Day 1 - No Weight Pull Classes") and a day 2 tab only when day 2
// pulls; a one-day show has its tab only when it pulls. A tab's day is its `day`.
std::vector<DayTab> weightPullDayTabs(Tdmod& dmod);

}  // namespace vardel
