#pragma once

#include "JudgeBookKind.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// Fills a judge's book's work tables, class by class in the order given: a line per dog entered
// in the class (the show entry table read from its first row in its current order, deleted
// entries skipped), with its results when asked, then the class's count row, then blank lines
// (armband "99999") up to a whole number of pages. A class without dogs gets its count row only,
// and so no page. `classKeys` are day + trial + db_key (Rally 3 with the division appended).
// Opens and empties the book's tables; with results, opens the show's results (and for agility
// its course times). Returns the number of dog lines.
int fillJudgeBook(Tdmod& dmod, BookKind kind, const std::vector<std::string>& classKeys,
                  bool includeResults);

// One page of blank lines, for the blank book.
void fillBlankBook(Tdmod& dmod, BookKind kind);

// The class a score window loaded: the caller has emptied the line table and appended the class's
// result rows; this adds the count row (entered = the number of lines) and the blank lines, as a
// book filled here has them. Nothing when the line table is empty.
void completeLoadedClass(Tdmod& dmod, BookKind kind);

// The blank line marker of the armband field.
inline constexpr const char* kBlankLineArmband = "99999";

}  // namespace vardel
