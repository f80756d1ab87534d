#pragma once

#include "Notes.h"

#include <string>

namespace vardel {

class Tdmod;

// Lookups in the class table (`ShowClasses`). Each seeks a partial key, leaves the table in the
// order it used (DBKEY, or NAME for the lookup by name) and never fails: a class that is not in
// the table gets a note for the standard information box and the fallback value is returned.
// Flag field names are given in upper case as the table header holds them (D1T1A1A); the name
// may also carry a db_key in place of the bare code (D1T1A1A2). Texts found are right-trimmed.
// REQUIRES: the class table is open.

// `classname` of the first row whose db_key starts with the class code of the flag field
// (the name without its first four characters); "UNKNOWN " when there is none.
std::string className(Tdmod& dmod, const std::string& flagField, Notes& notes);

// `div` of the first row whose db_key starts with the name's characters 5 to 8; one blank when
// there is none.
std::string classDivision(Tdmod& dmod, const std::string& flagField, Notes& notes);

// `srtcode` of the first row whose db_key starts with the name's characters 5 to 7 (right-trimmed)
// followed, for agility codes, by the fifth character of the division text ("Div 2" gives 2);
// 99 when there is none.
int classSortCode(Tdmod& dmod, const std::string& flagField, const std::string& divisionText,
                  Notes& notes);

// The 4-character `db_key` of the first row whose class name and division begin with the class
// name blank-padded to 12 followed by the division text, compared as stored (case counts);
// "9999" when there is none.
std::string dbKeyByName(Tdmod& dmod, const std::string& className, const std::string& divisionText,
                        Notes& notes);

// A sort code as the two-digit sort key of work tables (7 gives "07").
std::string sortKeyText(int sortCode);

}  // namespace vardel
