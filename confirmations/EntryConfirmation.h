#pragma once

#include "Notes.h"

#include <array>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// What one entry is entered in, as every confirmation shows it (the slip, its on-screen view,
// the e-mail and the verify-input listing).

struct TrialClasses {
    std::string heading;               // "Trial # 1" or "Trial # 2" when there are classes
    std::vector<std::string> classes;  // every class entered, in the fixed class order
};

// The day-trials in the order day 1 trial 1, day 1 trial 2, day 2 trial 1, day 2 trial 2.
inline constexpr std::size_t kDayTrials = 4;
constexpr std::size_t dayTrialIndex(int day, int trial)
{
    return static_cast<std::size_t>((day - 1) * 2 + (trial - 1));
}

struct EntryConfirmation {
    // Three-letter weekday, a blank and "MM/DD/YYYY"; day 2 only on a two-day show.
    std::array<std::string, 2> dayHeadings;
    std::array<TrialClasses, kDayTrials> trials;
    bool agilityEntered = false;
    bool obedienceEntered = false;  // regular or non-regular
    bool rally3Entered = false;

    const TrialClasses& trial(int day, int trial) const
    {
        return trials[dayTrialIndex(day, trial)];
    }
    bool twoDays() const { return !dayHeadings[1].empty(); }
};

// A day-trial's classes, as many to a line as it takes to fit them on `lines` lines: one a line
// while they fit, then two, three and so on, joined by ", ". No class is ever left out.
std::vector<std::string> classLines(const std::vector<std::string>& classes, std::size_t lines);

// The summary of the entry the table is positioned on, for the show whose row the show dates
// table is positioned on. Classes missing from the class table are named by the class lookup's
// fallback and noted.
// REQUIRES: the entry table, the show dates table (positioned) and the class table are open.
EntryConfirmation entryConfirmation(Tdmod& dmod, TTzDbf& entry, Notes& notes);

}  // namespace vardel
