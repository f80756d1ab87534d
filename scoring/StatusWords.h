#pragma once

#include "ClassCodes.h"

#include <optional>
#include <string>

namespace vardel {

struct ScoreLine;

// The words stored in place of a score (Obedience, FamObed) or a run time (Agility, Rally) for a
// dog that did not complete its run.

// Whether the section keeps the status word in `runtime` (Agility, Rally) rather than `score`.
bool statusInRunTime(Section section);

// The stored status word for a typed abbreviation ("A", "AB", "ABS", "E", "EX", "EXC", "D", "DQ",
// any case, trailing blanks ignored). A word already stored ("ABSENT", "EXC", "DQ",
// "Disqualified" or its eight-character cut "Disquali") is recognised too, so that posting a row
// again keeps its status. Disqualified is "Disquali" in `runtime` sections and "DQ" otherwise.
// Anything else gives nothing.
std::optional<std::string> statusWordOf(Section section, const std::string& typed);

// Whether `text` is a status word as stored or typed, for any section.
bool isStatusText(const std::string& text);

// Makes the line a status row: the word into `runtime` with `score` "0" (Agility, Rally, also
// `srt_time` 0) or into `score` (Obedience, FamObed); `srt_score` 0, `nq` and `place` blank.
void putStatus(ScoreLine& line, Section section, const std::string& word);

}  // namespace vardel
