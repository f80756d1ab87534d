#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vardel {

// The sports whose classes are entered through class flag fields of the show entry table. Weight
// pull is kept in the entry's own day fields and is listed as "WP".
enum class Section { Agility, Obedience, Rally, FamObed };

inline constexpr std::array<Section, 4> kFlagSections = {Section::Agility, Section::Obedience,
                                                         Section::Rally, Section::FamObed};

struct ClassCode {
    std::string_view code;     // upper case, "A1A"
    std::string_view caption;  // the class's caption on the entry form
    std::string_view suffix;   // the end of its flag field names, "a1a"
};

// The word stored in `section` fields: "Agility", "Obedience", "Rally", "FamObed".
std::string_view sectionName(Section section);
// The end of the show dates table's flags that offer the section on a day and trial ("ag" of
// d1t1ag; "ob", "ro", "fo").
const char* offeredFlagSuffix(Section section);
// Sub-Novice, Grad Novice and Grad Open ("S", "GN", "GO"): obedience classes outside the
// regular ones, each offered by its own flag.
bool nonRegularObedience(std::string_view code);
// The section's classes in the order of their flag fields within one day and trial.
std::span<const ClassCode> classCodes(Section section);

// Positions (counting fields from 1) of a section's flag fields in the show entry table: one block
// per day and trial, in the order day 1 trial 1, day 1 trial 2, day 2 trial 1, day 2 trial 2.
struct FieldRange {
    int first;
    int last;
};
FieldRange flagFieldRange(Section section);
// REQUIRES: day and trial 1 or 2, `index` below the section's class count.
int flagFieldPosition(Section section, int day, int trial, std::size_t index);
// "d" + day + "t" + trial + suffix, as the field list spells it (d1t1a1a).
// REQUIRES: day and trial 1 or 2.
std::string flagFieldName(int day, int trial, const ClassCode& code);

// The class code of a flag field: its name without the "DnTn" in front, right-trimmed.
std::string classCodeOfFlagField(std::string_view flagField);
// The db_key of a flag field for an entry: the name's characters 5 to 7, right-trimmed; agility
// codes (starting with "A") get the entry's height division appended; blank-padded to 4.
std::string dbKeyOfFlagField(std::string_view flagField, std::string_view heightDivision);
// Groups agility classes of one level and division regardless of A or B: A1B2 gives A12, A31
// gives A31. Keys whose level is not "1" or "2" give their first three characters.
std::string levelDivisionCode(std::string_view dbKey);

}  // namespace vardel
