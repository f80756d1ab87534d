#pragma once

#include <string>

namespace vardel {

class TTzDbf;

// Rules of the junior handler windows.

// The status text of the juniors table's order, from the first letter of its tag: "Current
// Index = " + "Name" (N), "Jr ID #" (J) or "Input Order" (no tag).
std::string juniorOrderText(const std::string& tag);

// What the find box asks for in that order: "Last Name" (N), "Jr ID #" (J) or "Record #".
std::string juniorFindSubject(const std::string& tag);

// Starts a new junior record, blank but for `jrnum` = `id`, for the junior name dialog. The
// record is stored only when the caller posts it.
void beginNewJunior(TTzDbf& juniors, const std::string& id);

// Ends the dialog's record: posts it when `save`, else cancels it. Does nothing unless the
// table is inserting or editing. Returns the stored record's `jrnum` without trailing blanks
// (the id as the secretary left it), or empty when nothing was stored.
std::string finishNewJunior(TTzDbf& juniors, bool save);

}  // namespace vardel
