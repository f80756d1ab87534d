/*
 * Gives the menu path shown for each fix, as a readiness list presents it; a value outside the
 * enumeration gives an empty string.
 */
#include "ReadinessProblem.h"

namespace vardel {

std::string fixPlace(ReadinessFix fix)
{
    switch (fix) {
    case ReadinessFix::Entry: return "Entry";
    case ReadinessFix::ArmbandNumbers: return "Tasks / Assign Armband Numbers";
    case ReadinessFix::CourseTimes: return "Databases / SCT Info for Current Show";
    case ReadinessFix::JudgeAssignments: return "Tasks / Specify Judge Assignments";
    case ReadinessFix::RunningOrder: return "Tasks / Define Running Order";
    case ReadinessFix::ShowDates: return "Databases / Show Dates";
    case ReadinessFix::BodyWeights: return "Tasks / Input Weight Pull Data / Body Weights";
    }
    return std::string();
}

}  // namespace vardel
