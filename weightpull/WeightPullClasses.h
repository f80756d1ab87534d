#pragma once

#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// The classes of one day: class texts ("Reg  50       ") of the entries pulling that day,
// sorted without regard to case, with texts that differ only in case listed once.
struct DayClasses {
    std::vector<std::string> classes;
    // Some entry pulling that day has neither a class section nor a weight class: no results can
    // be taken for the day until every body weight is in.
    bool missingBodyWeight = false;
};

DayClasses dayClasses(TTzDbf& entries, int day);

// The message shown instead of the classes of a day with `missingBodyWeight`.
std::string missingBodyWeightMessage(int day);

struct LoadOutcome {
    bool loaded = false;
    std::string message;  // "No Entries for this class" when nothing was loaded
    int appended = 0;     // rows created for entries not loaded before
    int refreshed = 0;    // rows of earlier loads brought up to date
};

// Loads class `text` of `day` into the results table: every row without a weight pulled (any day,
// any class) is removed first; each entry of the class gets its row, created or refreshed (a row
// keeps its section, weight class and result); the table is then filtered to the class, in owner
// order at its first row. Sections are compared without regard to case, so an entry whose section
// is "GrCh" is loaded with "GrCH".
LoadOutcome loadClass(TTzDbf& entries, TTzDbf& results, int day, const std::string& text);

}  // namespace vardel
