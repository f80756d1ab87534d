#pragma once

#include <cstdint>
#include <string>

namespace vardel {

class TTzDbf;

struct DuplicateOutcome {
    bool movedToExisting = false;  // the new entry was abandoned for this record
    uint32_t record = 0;
};

// Asks about every entry of the show (record-number order, deleted ones included) whose
// registration number equals `reg` (right-trimmed, compared without case). "Add_Duplicate" ends
// the check; "Edit_Record" cancels the entry being added and moves to the existing one.
DuplicateOutcome checkDuplicate(TTzDbf& entries, const std::string& reg);

}  // namespace vardel
