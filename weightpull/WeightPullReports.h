#pragma once

#include "ReportDocument.h"

#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// The printed papers of the weight pull windows: the two entry lists of a day and the results of
// a class (landscape). The club and date above the title, the column heads repeated on every
// page.

enum class WeightPullList { ByOwner, ByWeightClass };

// The weight class as the lists print it: "30 lbs"; a class beginning with "U" ("Unlimited")
// as stored.
std::string listedWeightClass(const std::string& weightClass);

// The lines of the entry lists from the weight pull label table, from its current row in its
// order to the end.
std::vector<std::vector<std::string>> entryListLines(TTzDbf& labels);
ReportDocument entryListDocument(WeightPullList list,
                                 const std::vector<std::vector<std::string>>& lines,
                                 const std::string& clubName, const std::string& dateText);

// "Weight Pull Results for the  " + the class + "LBS Class" (" Class" for "Unlimited").
std::string resultsTitle(const std::string& classText);
// The lines of the class results from the results table, from its first row in the current
// order and filter to the end; the table is left at its first row.
std::vector<std::vector<std::string>> resultsLines(TTzDbf& results);
ReportDocument resultsDocument(const std::string& classText,
                               const std::vector<std::vector<std::string>>& lines,
                               const std::string& clubName, const std::string& dateText);

}  // namespace vardel
