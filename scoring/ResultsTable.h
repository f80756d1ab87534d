#pragma once

#include "ClassCodes.h"

#include <cstddef>
#include <string>

namespace vardel {

class Tdmod;
class TTzDbf;

// Operations on the show's results table used by the score windows, one section at a time.

inline constexpr const char* kNoEntriesMessage = "No Entries for this class";

// `text` as a string literal of the table's expression language. Text holding a double quote is
// written as literals joined with "+" (the quote itself inside single quotes), so no typed
// character can end the literal early or add to the expression.
std::string expressionLiteral(const std::string& text);

// The filter that shows only one class: day + trial + db_key== followed by the quoted key.
std::string classFilterExpression(const std::string& classKey);

// Marks deleted every record (physical order, all classes) whose right-trimmed `score` and
// `runtime` are both empty, so a typed time is never lost; packs the table when any was marked.
// Returns the number marked. Lifts the table's filter.
std::size_t purgeUnscoredRows(TTzDbf& results);

// Creates or refreshes the rows of the class from the open show's entries (deleted entries
// skipped; agility entries only in their height division), in the entries' current order. Found
// rows (order REGKEY) get `dog`, `breed`, `armband` and the section's entry fields and are
// posted; missing ones are appended and posted. Lifts the results' filter; the entries' position
// is restored.
void createOrRefreshClassRows(Tdmod& dmod, const std::string& classKey, Section section);

// Order DBKEY, first row of the class. When the class has rows, sets the class filter and
// returns true; otherwise returns false and leaves the table unfiltered.
bool showOnlyClass(TTzDbf& results, const std::string& classKey);

// Load class rows: opens the current show's results (a missing table is created), purges
// unscored rows, creates or refreshes the class's rows and shows only the class. False when the
// class has no rows: the caller shows kNoEntriesMessage and disables its Load button.
// REQUIRES: a show is open (currentShowNumber and `TzDbf1`).
bool loadClassRows(Tdmod& dmod, const std::string& classKey, Section section);

// Marks the current row deleted.
void deleteHighlightedRow(TTzDbf& results);

}  // namespace vardel
