#pragma once

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// Lookups of dogs, owners, course lengths and rings used by several windows. None of them fails
// for a missing row; each returns the fallback named below. Texts found are right-trimmed.

// `callname` of the dog master row of the registration number (order REGNUM, seek with the
// right-trimmed number); one blank when not found. The dog master's order is restored.
std::string callNameByReg(Tdmod& dmod, const std::string& reg);

// `dog` of the dog master row; when not found and a show is open, `dog` of the last entry of the
// show in physical order whose right-trimmed `reg` equals the right-trimmed number; otherwise the
// number as given. The dog master's order is restored; the show's position is not touched.
std::string dogNameByReg(Tdmod& dmod, const std::string& reg);

// `last` + ", " + `first` of the open show's entry of the number (order REGNUM); empty when not
// found or no show is open. The entry table's order and record are restored.
std::string ownerNameByReg(Tdmod& dmod, const std::string& reg);

// `email` of the owner with that id (order OWNERID, left in that order); empty when not found.
std::string ownerEmail(Tdmod& dmod, const std::string& ownerId);

// The largest owner id over all owner rows (deleted ones included, read with ownerIdFromText,
// which does not stop at 32767) plus 1, as five digits with leading zeros; "00001" for an empty
// table.
std::string nextOwnerId(Tdmod& dmod);
// The same over the owner rows and the ids an import is about to add.
std::string nextOwnerId(Tdmod& dmod, const std::vector<std::string>& alsoTaken);

// The course length in yards of the show's course time row of the day ("1" or "2") for the
// trial ("1" or "2") and the level digit (second character) of the db_key; empty when the day
// has no row. Opens the course time table of the current show unless it is open on that
// show's file.
std::string courseYards(Tdmod& dmod, const std::string& day, const std::string& trial,
                        const std::string& dbKey);

// The largest `ring` over all rows of the current show's running order (0 when it has none);
// opens the running order when it is not open on that show.
int highestRing(Tdmod& dmod);

}  // namespace vardel
