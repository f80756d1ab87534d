#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// Entries per day-trial (day 1 trial 1, day 1 trial 2, day 2 trial 1, day 2 trial 2) of each
// section, over the entries not marked deleted: the true class flag fields of the day-trial
// (obedience: the seven regular classes only), weight pull per day in the first two places.
struct EntryCounts {
    enum Line { Agility, Obedience, Rally, FamObed, WeightPull, LineCount };
    std::array<std::array<int, 4>, LineCount> counts{};
    // The "(Non-Reg)" line: the Sub-Novice, Grad Novice and Grad Open flags of each day-trial.
    std::array<int, 4> nonRegular{};

    int at(Line line, int dayTrial) const
    {
        return counts[static_cast<std::size_t>(line)][static_cast<std::size_t>(dayTrial)];
    }
    bool operator==(const EntryCounts&) const = default;
};

// Positions in the record of the fields counted for one line and day-trial.
struct CountedFields {
    std::array<std::array<std::vector<int>, 4>, EntryCounts::LineCount> offsets;
    std::array<std::vector<int>, 4> nonRegularOffsets;
};
CountedFields countedFields(TTzDbf& entries);

// Counts by walking the table in record-number order. The table must be browsing; its order,
// record and the hide-deleted switch are kept, and its listeners see one move at the end.
EntryCounts countEntries(TTzDbf& entries);

// The text of a count label: the plain number; the non-regular line in parentheses.
std::string countText(int count);
std::string nonRegularText(int count);

}  // namespace vardel
