#pragma once

#include "Notes.h"

#include <string>

namespace vardel {

class Tdmod;
class TTzDbf;

// The builds of the per-show work tables that expand each entry of the open show (`TzDbf1`) into
// one row per class. Entries are visited in the entry table's current order (the weight pull
// labels: order NAME); deleted entries add no rows. Class names, divisions and sort codes come
// from the class table lookups, with their fallbacks and information boxes.

// Copies `score`, `tie`, `nq`, `runtime`, `place`, `srt_score`, `srt_time`, `sct_act` and
// `srt_tie` of the results row day + trial + db_key (blank-padded to 4) + reg into the record
// buffer of the catalog. Selects order REGKEY on the results. False (catalog untouched) when the
// row is missing. REQUIRES: both tables open; the catalog in a record-building state.
bool copyResultsIntoCatalogRow(TTzDbf& results, TTzDbf& catalog, const std::string& day,
                               const std::string& trial, const std::string& dbKey,
                               const std::string& reg);

// Deletes the show's catalog, opens a fresh copy of the template and fills it with one row per
// dog and class of the section ("Agility", "Obedience", "Rally", "FamObed"; recognised by its
// first letter, stored as passed) on that day and trial ("1" or "2"), results merged. Opens the
// show's results when needed; their filter is lifted and their order restored afterwards.
// Classes missing from the class table are noted once per row in `notes`.
// REQUIRES: a show is open in `TzDbf1`.
void buildCatalog(Tdmod& dmod, int showNumber, const std::string& day, const std::string& trial,
                  const std::string& section, Notes& notes);

// Empties the open mini catalog and fills it with one row per dog and class entered on at least
// one day and trial, classes in flag field order, with the four day-trial flags; classes missing
// from the class table are noted in `notes`. REQUIRES: `MinCat` open; a show open in `TzDbf1`.
void buildMiniCatalog(Tdmod& dmod, Notes& notes);

// Opens and empties the weight pull label table and fills it with the entries pulling on that
// day ("1" or "2"); with `dayOfShowOnly` only those with the day's day-of-show flag. Leaves the
// entries in order NAME and the labels on their first row. REQUIRES: a show open in `TzDbf1`.
void buildWeightPullLabels(Tdmod& dmod, const std::string& day, bool dayOfShowOnly);

}  // namespace vardel
