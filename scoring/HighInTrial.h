#pragma once

#include "ClassCodes.h"
#include "Message.h"
#include "Notes.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// High In Trial of one section (Agility, Obedience or Rally), day and trial: the catalog rebuilt
// with the results merged, ordered so that the candidate comes first, checked for missing scores
// and ties, and the chosen row kept in the winners table `HIT`.

// One order of the catalog the windows offer.
struct HitOrder {
    std::string item;      // Index menu caption
    std::string tag;       // catalog tag
    std::string status;    // "Current Index = ..."
    std::string subtitle;  // the report's order name, after "Sorted By "
};

// The orders of the section, the High In Trial order first.
std::vector<HitOrder> highInTrialOrders(Section section);

// The catalog's High In Trial tag of the section: AGHIT, OBHIT, RALLYHIT.
std::string highInTrialTag(Section section);

// Whether the section keeps a run time that takes part in the order and the score text.
bool timedSection(Section section);

// Rebuilds the show's catalog for the section, day and trial (1 or 2) with the results merged,
// selects the High In Trial order and goes to its first row. The open show's entries keep their
// record and their controls hear nothing of the walk. Lookup notes go to `notes`.
// REQUIRES: a show is open (currentShowNumber and `TzDbf1`).
void rebuildHighInTrialCatalog(Tdmod& dmod, Section section, int day, int trial, Notes& notes);

// The catalog's current row as the check compares it: `score` right-trimmed, followed in the
// timed sections by `runtime` right-trimmed.
std::string hitScoreText(TTzDbf& catalog, Section section);

inline constexpr const char* kAllScoresIn = "All Scores are inputted";
inline constexpr const char* kScoresMissing = "Scores NOT inputted for all records";
inline constexpr const char* kSomeScoresMissing = "Missing Scores for some records";
inline constexpr const char* kMayNeedRunOff =
    "More than One dog with the High Score and Run Time - May Need Run-Off";
inline constexpr const char* kNoRunOff = "No Run-Off Needed";

struct ScoringCheck {
    bool missing = false;  // some row has no score text
    bool runOff = false;   // another row has the top row's score text
    std::string label1;
    std::string label2;
};

// Goes over the rows not marked deleted in the High In Trial order; the top row is the first of
// them. The catalog keeps its order and record.
ScoringCheck checkScoring(TTzDbf& catalog, Section section);

inline constexpr const char* kNotAValidScore = "Not a Valid Score - Aborting Transfer";

struct HitTransfer {
    bool transferred = false;
    Notes notes;      // the judge lookups' messages, shown first
    Message message;  // the outcome
};

// Keeps the catalog's current row as the winner of its day and trial: the row of the current
// show and the section in `HIT` (opened when needed) is found or made, the fields of prefix
// "d" + day + "t" + trial are written with the judge of the row's class and that judge's id,
// and posted or appended. A row without a score text writes nothing.
// REQUIRES: a show is open; the catalog on the row to keep.
HitTransfer transferToHighInTrial(Tdmod& dmod, Section section);

}  // namespace vardel
