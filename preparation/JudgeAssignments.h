#pragma once

#include "Notes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// One day tab of the judge assignment window: its date and the trials that offer agility,
// obedience, rally or family obedience that day.
struct AssignmentDay {
    int day = 1;
    std::string date;  // weekday, two blanks, "MM/DD/YYYY"
    std::vector<int> trials;
};

// The days of the show (one or two); empty when the show has no show dates row.
std::vector<AssignmentDay> assignmentDays(Tdmod& dmod, int showNumber);

// One class a judge may be given in a day and trial: a row of the candidate table.
struct CandidateClass {
    uint32_t recNo = 0;
    std::string text;  // class name, one blank, division
};

// Remakes the candidate table from the class table (order COMBO) and the sections the show
// offers in each day and trial. Opens the show's assignment table when needed.
void buildCandidateClasses(Tdmod& dmod, int showNumber);
// The candidates of day and trial ('1' or '2'), in the order they were made.
std::vector<CandidateClass> candidateClasses(Tdmod& dmod, char day, char trial);

// The distinct judges of the assignment rows of day and trial, in order JUDGE.
std::vector<std::string> assignedJudges(Tdmod& dmod, char day, char trial);
// "classname div" (each right-trimmed) of the judge's rows of day and trial with a class, in
// order JUDGE.
std::vector<std::string> classesOfJudge(Tdmod& dmod, char day, char trial,
                                        const std::string& judge);
// Every judge of the judges table not marked deleted, as first name, a blank, last name; sorted.
std::vector<std::string> judgeNames(Tdmod& dmod);

// The assignment table's writes. Each returns what the judge id lookup had to tell the
// secretary (a name not in the judges table). The table is flushed after each.

// Appends the judge-only row (no class) of day and trial.
Notes addJudge(Tdmod& dmod, int showNumber, char day, char trial, const std::string& judge);
// Gives every row of day, trial and `oldJudge` the new judge's name and id.
Notes replaceJudge(Tdmod& dmod, char day, char trial, const std::string& oldJudge,
                   const std::string& newJudge);
// Replaces the judge's rows of day and trial by one row per checked candidate (record numbers
// of the candidate table), or by the judge-only row when none is checked.
Notes saveClasses(Tdmod& dmod, int showNumber, char day, char trial, const std::string& judge,
                  const std::vector<uint32_t>& checkedCandidates);
// Removes every row of day, trial and the judge and packs the table.
void deleteJudge(Tdmod& dmod, char day, char trial, const std::string& judge);

inline const Message kNoJudgeChosenMessage{
    {}, 0, "You haven't selected a Judge Name - Try again", {}, false};
inline const Message kDeleteJudgeQuestion{
    "Delete A Judge", '?',
    "This will Remove the Highlighted Judge;and all their assigned classes.;", "Okay Cancel",
    false};

}  // namespace vardel
