#pragma once

#include "RichText.h"

#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// The secretary's check lists of the open show's entries as the main window shows them: in the
// entries' current order, deleted entries included unless they are hidden. The walk starts at the
// first entry and leaves the table at its end (the caller puts it back).

// "Special Notes in Database": every entry with a note, its armband and whether the note prints
// on the slip. A note is shown as typed; tabs in it become blanks so the columns hold.
std::vector<std::string> specialNotesLines(TTzDbf& entries);

// "Amounts Paid Listed in Database": every entry with its amount and how it was paid. An amount
// that is not a number prints blank and is named at the end.
std::vector<std::string> amountsPaidLines(TTzDbf& entries);

// The lines with the title in bold, as the listing window shows them.
RichText listingDocument(const std::vector<std::string>& lines);

}  // namespace vardel
