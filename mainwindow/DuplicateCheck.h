#pragma once

#include "Message.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// The question asked for each entry of the show with the registration number of a new entry:
// "Edit_Record" (E) goes to that entry, "Add_Duplicate" (A) goes on with the new one, any other
// answer asks about the next match.
extern const Message kDuplicateQuestion;
// Shown before going to the existing entry.
extern const Message kGoingToExistingNotice;

// The entries of the show (record-number order, deleted ones included) whose registration
// number equals `reg` (right-trimmed, compared without case). Reads the file only: the cursor,
// order and state stay as they are.
std::vector<uint32_t> entriesWithRegistration(TTzDbf& entries, const std::string& reg);

// Drops the entry being added and moves to entry `record`.
void goToExistingEntry(TTzDbf& entries, uint32_t record);

}  // namespace vardel
