#pragma once

#include "Notes.h"

#include <string>

namespace vardel {

class Tdmod;

// Judge lookups of the open show. The assignment lookups first open the judge assignment table
// of `currentShowNumber` (a show must be open: no show number raises EDataModuleError), lift any
// while range on it and seek in order DAYKEY. Nothing found is not an error: the fallback is
// returned, with a note for the message dialog (no caption, no icon) where one is named.

// The judge assigned to a class key (day + trial + db_key, right-trimmed for the seek; an agility
// key without its division digit finds the first division). "Unknown" after the Get_Judge
// message when the class has no assignment.
std::string judgeName(Tdmod& dmod, const std::string& classKey, Notes& notes);

// The judge id stored with that assignment; one blank, silently, when there is none.
std::string assignedJudgeId(Tdmod& dmod, const std::string& classKey);

// `judge_id` of the first row of the judges table, in physical order and deleted rows included,
// whose upper-cased first name, a blank and upper-cased last name (each right-trimmed) equal the
// upper-cased right-trimmed name. One blank after the Get_Judge_ID message when none does; one
// blank without a message for "UNKNOWN" in any case. Opens the judges table when closed.
std::string judgeIdByName(Tdmod& dmod, const std::string& judgeName, Notes& notes);

}  // namespace vardel
