#pragma once

#include "ClassCodes.h"
#include "Notes.h"
#include "ReportChoices.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The gate sheets' work table `Vgate`: one row per dog and class of a ring, read in order RunKey
// (day, ring, run key, armband) so that a ring's classes follow the running order and a class's
// dogs their armbands.

inline constexpr const char* kNoClassesForRing = "No Classes for this ring";

// The rings the sheets offer: 1, and 2 as well when the show's running order puts a class in
// ring 2 or higher. Opens the running order.
int gateRingCount(Tdmod& dmod);

// Which order the class list reads the running order in: RingKEY (the full-page sheets) or
// CATKEY (the rally two-column sheet, trial before ring).
enum class GateClassOrder { byRing, byTrial };

// The section's classes of the day in `ring`: "Trial # 1  Agility I-A - Div 1" with the key
// run key + day + trial + db_key. None: the single item "No Classes for this ring" with an empty
// key. Deleted running order rows are skipped. Opens the running order.
std::vector<ClassChoice> gateClasses(Tdmod& dmod, Section section, int day, int ring,
                                     GateClassOrder order);

// Empties `Vgate` and fills it from every entry that is not deleted and every class flag of the
// section (agility or family obedience) that is set; ring, class name, division and run key come
// from the running order. A class the running order lacks is noted ("Key [..] not found in
// RunOrder") and its row keeps a blank ring, so no sheet prints it.
// REQUIRES: `Vgate` and the show entry table open.
void fillGateByFlags(Tdmod& dmod, Section section, Notes& notes);

// Empties `Vgate` and fills it for the checked classes of a ring, in the order of `keys` (as
// gateClasses gives them). Agility: the entries whose flag is set and whose height division is
// the class's; rally: every entry whose flag is set, with "Div n" only for Rally 3. Class names
// come from the class table (a missing one is noted).
// REQUIRES: `Vgate`, the class table and the show entry table open.
void fillGateForClasses(Tdmod& dmod, Section section, int day, int ring,
                        const std::vector<std::string>& keys, Notes& notes);

// The rows of `Vgate` of the day and ring in order RunKey; the table is left restricted to them.
std::vector<ReportRow> gateRows(Tdmod& dmod, int day, int ring);

}  // namespace vardel
