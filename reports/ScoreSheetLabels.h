#pragma once

#include "ClassCodes.h"
#include "LabelPrinter.h"
#include "Notes.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The score sheet labels: one label per dog of the ticked classes of a day and ring (three for
// the three-page obedience and family obedience sheets), in running order and then armband
// order. Rows carry the score sheet label work table's fields: section, day, trial, ring,
// runkey, db_key, armband, breed, reg, classdiv, judge, shldr_ht, vet, deepch, giant, jmpsort,
// crawl.

struct ScoreSheetLabels {
    std::vector<ReportRow> rows;
    Notes notes;  // lookups that found nothing
};

// The rows for the class keys of the ring's class list (run key + day + trial + db_key), in the
// order given, from the show's entries in their current order, deleted ones left out. With
// `dayOfShowOnly` only the entries marked for the day of show of the class's day count; an
// agility class takes only the entries of its height division.
// REQUIRES: a show is open with its entries and the class table.
ScoreSheetLabels scoreSheetLabelRows(Tdmod& dmod, Section section, int ring, bool dayOfShowOnly,
                                     const std::vector<std::string>& keys);

// Labels per row: three for the obedience sheets, one for the agility and rally sheets.
int scoreSheetLabelsPerRow(Section section);

// The obedience layout (obedience, family obedience) or the agility one (agility, rally) with
// the day's date, the club name and number; the marks show as the section and the row say.
LabelTemplate scoreSheetTemplate(Section section, const std::string& dateText,
                                 const std::string& clubName, const std::string& clubNumber);

}  // namespace vardel
