#pragma once

#include "ClassCodes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// A class the open show's entries are entered in: a day, a trial and a db_key.
struct EnteredClass {
    int day = 1;
    int trial = 1;
    std::string dbKey;  // right-trimmed; an agility key carries the entries' height division
    Section section = Section::Agility;
    std::string caption;  // "Agility I - A Div 2", "Open A"
    int entries = 0;
};

// What one entry is entered in.
struct EntryClasses {
    bool anyClass = false;
    bool agility = false;
    bool jumping = false;  // Open, Utility or Grad Open: the stewards set jumps by its height
};

struct EnteredClassScan {
    // By key: day + trial + db_key ("11A1A2").
    std::map<std::string, EnteredClass> classes;
    // By record number (index 0 unused); deleted entries are entered in nothing.
    std::vector<EntryClasses> entries;
};

// The classes of every entry that is not deleted, from its class flags.
EnteredClassScan scanEnteredClasses(TTzDbf& entries);

// day + trial + db_key, the key of a class in the running order and judge assignments.
std::string classKey(int day, int trial, const std::string& dbKey);

}  // namespace vardel
