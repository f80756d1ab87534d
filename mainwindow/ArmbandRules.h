#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace vardel {

class TTzDbf;

// The number part of every armband of the show's entries other than record `except` (deleted
// entries included: they keep their armband until packed). Reads the table file directly, so the
// cursor and an entry being edited are left alone.
std::set<int> armbandNumbersInUse(TTzDbf& entries, uint32_t except);

// The automatic armband of a record: 100 + its record number, or the next number above it that
// no other entry has (after a pack, record numbers close up while armbands stay); "V" appended
// for a veteran.
std::string automaticArmband(uint32_t recordNumber, bool veteran, const std::set<int>& inUse);

// A veteran's armband ends in "V": appended to the right-trimmed armband when it has none.
std::string veteranArmband(const std::string& armband);

// The armband an entry is saved with. `recordNumber` is the entry's own number (for a new entry
// the record count + 1).
std::string armbandOnSave(TTzDbf& entries, bool automatic, const std::string& typed, bool veteran,
                          uint32_t recordNumber);

}  // namespace vardel
