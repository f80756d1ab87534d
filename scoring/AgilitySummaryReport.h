#pragma once

#include "AgilitySummary.h"
#include "ReportDocument.h"

#include <map>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The printed agility judge's summary of one trial.

struct SummaryHeading {
    std::string clubName;
    std::string clubId;
    std::string date;  // the day's date, "MM/DD/YYYY"
    std::string location;
    int trial = 1;
    // "(Assigned  Course Time 38 / 40 / 42 Seconds)" by class code ("A1A", "A3 ").
    std::map<std::string, std::string> courseTimes;
};

// The course time line of every summary class from the show's course times of the day and
// trial. Opens the show's course time table.
std::map<std::string, std::string> summaryCourseTimes(Tdmod& dmod, int day, int trial);

// The form: the heading and the rule on the first page with the five class winner blocks, a
// block of four places per class (kept on one page) and High In Trial at the foot of the first
// page. `rows` are the trial's summary rows in print order; empty winners print a blank form.
ReportDocument agilitySummaryReport(const SummaryHeading& heading,
                                    const std::vector<ReportRow>& rows,
                                    const SummaryWinners& winners);

}  // namespace vardel
