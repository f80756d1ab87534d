#pragma once

#include <cstdint>
#include <string>

namespace vardel {

// The window where the secretary mends a problem of the open show.
enum class ReadinessFix {
    Entry,             // the entry itself, in the main window's entry panel
    ArmbandNumbers,    // Tasks / Assign Armband Numbers
    CourseTimes,       // Databases / SCT Info for Current Show (Agility Only)
    JudgeAssignments,  // Tasks / Specify Judge Assignments
    RunningOrder,      // Tasks / Define Running Order
    ShowDates,         // Databases / Show Dates
    BodyWeights,       // Tasks / Input Weight Pull Data / Body Weights
};

struct ReadinessProblem {
    std::string text;
    ReadinessFix fix = ReadinessFix::Entry;
    uint32_t entryRecNo = 0;  // the entry it is about; 0 for a problem of a class or the show

    bool operator==(const ReadinessProblem&) const = default;
};

// The menu path of the window that mends a problem, as the list shows it.
std::string fixPlace(ReadinessFix fix);

}  // namespace vardel
