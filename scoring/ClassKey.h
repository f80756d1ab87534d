#pragma once

#include "ClassCodes.h"

#include <string>

namespace vardel {

// Whether an agility db_key ("A32", "A3  ") is of level III.
bool agilityLevelThree(const std::string& dbKey);

// A class of one trial as the score windows name it: day + trial + db_key (11A1B2, 12UA  ).
struct ClassKey {
    std::string day;    // "1" or "2"
    std::string trial;  // "1" or "2"
    std::string dbKey;  // blank-padded to 4

    // Splits the text; a short text is blank-padded to six characters first.
    static ClassKey parse(const std::string& text);
    std::string text() const { return day + trial + dbKey; }
    // The class code without the agility height division ("A1B", "A3", "UA", "R1A", "FO").
    std::string classCode(Section section) const;
    // The agility height division digit: the sixth character for levels 1 and 2, the fifth for
    // level 3; empty in the other sections.
    std::string divisionDigit(Section section) const;
    // The entry's class flag field of this class ("d1t1a1b").
    std::string flagField(Section section) const;
};

}  // namespace vardel
