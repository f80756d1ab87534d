#pragma once

#include "Notes.h"
#include "ReportChoices.h"

#include <string>

namespace vardel {

class DbfDate;
class Tdmod;

// The check-in lists: the day's list by owner from the check-in work table, and the two lists of
// the whole show from the mini catalog.

// The trials the day's list covers, as its two check boxes say.
struct CheckInTrials {
    bool trial1 = true;
    bool trial2 = true;
};

// A trial offers something the check-in table lists: obedience, agility, rally or family
// obedience.
TrialOffers checkInOffers();

// Empties the check-in table (its restriction lifted first) and fills it from the open show's
// entries, from the first in the entries' current order, deleted ones skipped: per entry and
// class one row for each day on which the dog is entered in the class in either trial, with
// the two trial flags of that day. Missing classes are noted in `notes`.
// REQUIRES: the check-in table open; a show open.
void fillCheckInTable(Tdmod& dmod, Notes& notes);

// Orders the check-in table by owner and restricts it to the rows of `day` the trials cover:
// both trials all of them, trial 1 alone those entered in trial 1, otherwise those entered in
// trial 2 (no trial at all reads as trial 2 alone).
void restrictCheckInTable(Tdmod& dmod, int day, CheckInTrials trials);

// "Check-In List By Owners (All Classes - Trials #1 & #2) for " and its "#1 Only" and "#2 Only"
// forms.
std::string checkInDayTitle(CheckInTrials trials);

// The "Trial #" column of the day's list for a row entered in trial 1 (`t1`) and trial 2 (`t2`).
std::string checkInTrialMarks(CheckInTrials trials, bool t1, bool t2);

// The day and trial marks of the lists of the whole show, "x" entered, "-" not, in the order
// day 1 trial 1, day 1 trial 2, day 2 trial 1, day 2 trial 2. The owner list leaves more room
// between the days.
enum class MultiDayList { byClass, byOwner };
std::string multiDayMarks(MultiDayList list, bool d1t1, bool d1t2, bool d2t1, bool d2t2);

// "March 7, 2026"; empty for the empty date.
std::string longDateText(const DbfDate& date);

// The show's dates as the lists of the whole show print them: a one-day show "Saturday March 7,
// 2026", a two-day show "March 7, 2026 - March 8, 2026". Empty when the show has no dates row.
std::string showDatesText(Tdmod& dmod);

}  // namespace vardel
