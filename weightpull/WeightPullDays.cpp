#include "WeightPullDays.h"

#include "TTzDbf.h"

#include <algorithm>
#include <string>

namespace vardel {

std::vector<DayTab> weightPullDayTabs(Tdmod& dmod)
{
    // Weight pull is entered per day: trial 1 stands for the day.
    const TrialOffers pulls = [](TTzDbf& dates, int day, int trial) {
        return trial == 1 && dates.GetFieldBool("d" + std::to_string(day) + "wp");
    };
    std::vector<DayTab> tabs = showDayTabs(dmod, pulls, "No Weight Pull Classes");
    std::erase_if(tabs, [](const DayTab& tab) { return tab.day == 2 && !tab.offered; });
    return tabs;
}

}  // namespace vardel
