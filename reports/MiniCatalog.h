#pragma once

#include "DrawnPaper.h"
#include "Notes.h"
#include "ReportRows.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The mini catalog: every class of the show with its dogs, for the exhibitors, drawn line by line
// from the mini catalog table in order of class sort code and armband.

// What the catalog's header and marks need of the show.
struct CatalogShow {
    std::string clubName;
    // "Saturday March 7, 2026" or "March 7, 2026 - March 8, 2026".
    std::string datesText;
    int numDays = 1;
    // Three-letter weekdays of the days ("Sat", "Sun").
    std::string weekday1;
    std::string weekday2;
    // By section word ("Agility", "Obedience", "Rally", "FamObed"): offered on day 1 trial 1,
    // day 1 trial 2, day 2 trial 1, day 2 trial 2.
    std::map<std::string, std::array<bool, 4>> offered;
};

// The legend above the first class and the marks before each dog, both decided by the section
// of the catalog's first row.
struct CatalogMarks {
    std::vector<std::string> legend;  // no, one or two lines
    std::string marks;                // the same before every dog
    bool perDog = false;              // the marks come from the dog's day and trial flags

    // The marks printed before the row's dog.
    std::string marksFor(const ReportRow& row) const;
};
CatalogMarks catalogMarks(const CatalogShow& show, const std::string& firstSection);

// The heading of the row's class: "Agility I-A Div 1 Class".
std::string catalogClassHeading(const ReportRow& row);
// What follows the dog's name: "  [ R101 ].     Collie  [Ht=18.5]  Owner:  Pat Adams".
std::string catalogDogDetails(const ReportRow& row);

// The catalog of `rows` in the order they print. `stop` is asked before each row.
DrawnResult miniCatalogDocument(const std::vector<ReportRow>& rows, const CatalogShow& show,
                                const StopCheck& stop = {});

// The show's side of the header and marks: club name from the settings, dates and offerings
// from the open show's show dates row.
CatalogShow catalogShow(Tdmod& dmod);

// The print step: rebuilds the show's mini catalog (classes missing from the class table are
// noted), orders it by SRTKEYARM and draws it; the running order, when open, is put back in
// order CATKEY. REQUIRES: a show open.
DrawnResult printMiniCatalog(Tdmod& dmod, Notes& notes, const StopCheck& stop = {});

}  // namespace vardel
