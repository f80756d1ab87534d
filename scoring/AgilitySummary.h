#pragma once

#include "ReportRows.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The agility judge's summary: for each trial the first four places of every agility class by
// height division, each class's division winner and the agility High In Trial.

// The summary's classes in print order: code, printed name, print order key, the name High In
// Trial gives it, and the heading of its winner block.
struct SummaryClass {
    const char* code;  // "A1A", "A3 "
    const char* name;  // "AGILITY I CLASS A"
    const char* sortKey;
    const char* hitName;  // "Agility I-A"
    const char* block;    // "AGI-A"
};
const std::array<SummaryClass, 5>& summaryClasses();

// Makes the show's summary table again and fills it: for every show day and both trials four
// place rows per class, then every placed agility row of the results (deleted ones skipped) in
// its class, place and division. Opens the show's results when closed.
// REQUIRES: a show is open.
void fillAgilitySummary(Tdmod& dmod, int days);

// Whether the results hold an agility row of the day and trial.
bool trialHasAgilityScores(Tdmod& dmod, int day, int trial);

// The summary rows of one trial in print order.
std::vector<ReportRow> summaryRows(Tdmod& dmod, int day, int trial);

// One division's dog at the top of its class.
struct ClassWinner {
    std::string classCode;
    int division = 0;
    std::string armband;  // as printed, "(H)" or "(G)" included
    std::string act;
    std::string runtime;
    double score = 0;
    double difference = 0;  // course time less run time
    int tieMarks = 0;

    // "Difference", seven characters with two decimals.
    std::string differenceText() const;
};

// What the summary prints under "High Scoring Dog in Trial", or why it prints nothing.
struct SummaryWinners {
    std::vector<ClassWinner> classes;        // classes with a placed dog, in block order
    std::optional<std::size_t> highInTrial;  // into `classes`; none on a run-off or no dog
    std::string message;                     // the run-off to hold, or a tie too wide to report

    // The class's winner, or nullptr.
    const ClassWinner* winnerOf(const std::string& classCode) const;
};

// The class division winners from the place-1 rows among `rows` (any order), then High In Trial
// over them in the order I A, I B, II A, II B, III: a higher score, then a greater difference,
// then more run-off marks wins; a full tie asks for a run-off.
SummaryWinners summaryWinners(const std::vector<ReportRow>& rows);

// The class a High In Trial winner is named by ("Agility II-B").
std::string summaryHitClass(const std::string& classCode);

}  // namespace vardel
