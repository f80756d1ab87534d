#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// High Combined: the best total of two classes of one trial, Agility I with Agility II, or Open
// with Utility. Each sport has its own work table (`vagcomb`, `vobcomb`), one row per dog, day
// and trial.
enum class CombinedSport { Agility, Obedience };

// Which classes a dog must be entered in, from the "HiCombinedReports" setting: 'B' (B classes
// only), 'N' (Normal) or 'A' (all). Only the setting's first letter counts, in upper case; any
// other text reads as 'N', the default.
char combinedChoice(const std::string& setting);
// The choice's wording in the preferences window ("Ag-I B   and   Ag-II B", ...).
std::string combinedChoiceCaption(CombinedSport sport, char choice);

// Whether a dog's classes of one day and trial make it eligible. `entered` answers for the end of
// a class flag field ("a1b", "ub"): agility 'B' needs a1b and a2b, 'N' a1b and (a2a or a2b), 'A'
// (a1a or a1b) and (a2a or a2b); obedience 'B' needs ub and ob, 'N' (ua or ub) and ob, 'A'
// (ua or ub) and (oa or ob).
bool combinedEligible(CombinedSport sport, char choice,
                      const std::function<bool(std::string_view classSuffix)>& entered);

// Shared by the results views: whether the open show's results table exists (a view does not
// make an empty one), and the seek of a dog's row of a class with order REGKEY in force,
// passing over rows marked deleted. `dbKey` and `reg` are padded to their field widths here.
bool resultsFileExists(Tdmod& dmod);
bool findResultRow(TTzDbf& results, const std::string& dayTrial, const std::string& dbKey,
                   const std::string& reg);

inline constexpr const char* kNoAgilityCombinedMessage =
    "Sorry. There are NO dogs entered on both Agility I and Agility II";
inline constexpr const char* kNoObedienceCombinedMessage =
    "Sorry. There are NO dogs entered on both Utility and Open";

// "Your database contains a Duplicate Armband # ..." for an armband met twice in a day and trial.
std::string duplicateArmbandMessage(const std::string& armband, char day, char trial);

struct CombinedBuild {
    bool resultsAvailable = false;
    // The messages to show, in order: one per duplicate armband and day and trial, then the
    // empty-table message when no dog is listed.
    std::vector<std::string> messages;
};

// Empties and refills the sport's work table from the open show's entries (deleted ones
// skipped) in armband order: one row per eligible dog, day and trial, with its scores when the
// show's results table exists (the results table is then opened and left in order REGKEY with no
// filter), and the combined score and, in agility, the margin under the course times. Places
// the rows when there are results. Leaves the work table in order `report` on its first row and
// the entries in order ARMBAND at their end.
// REQUIRES: a show is open (currentShowNumber and `TzDbf1`).
CombinedBuild buildHighCombined(Tdmod& dmod, CombinedSport sport);

// Places the rows of the work table per day and trial: highest combined score first, an
// agility tie going to the larger margin, remaining ties to the higher armband text. Every row
// with a combined score above 0 is placed, no limit; the others keep no placement.
void placeHighCombined(TTzDbf& table, CombinedSport sport);

}  // namespace vardel
