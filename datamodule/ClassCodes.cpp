/*
 * Holds each flag section's class codes and the arithmetic that maps a section, day, trial and
 * class index to a flag field's position and name in the show entry table. firstPosition gives
 * each section's first field. Each day-trial block holds as many fields as the section has
 * classes, so Agility's 5 classes fill positions 15 to 34. The remaining functions read class
 * codes and db_keys out of flag field names by skipping the four-letter DnTn prefix.
 */
#include "ClassCodes.h"

#include "TextRules.h"

namespace vardel {

namespace {

constexpr std::array<ClassCode, 5> kAgility = {{
    {"A1A", "Agility I - A", "a1a"},
    {"A1B", "Agility I - B", "a1b"},
    {"A2A", "Agility II - A", "a2a"},
    {"A2B", "Agility II - B", "a2b"},
    {"A3", "Agility III", "a3"},
}};

constexpr std::array<ClassCode, 10> kObedience = {{
    {"UA", "Utility A", "ua"},
    {"UB", "Utility B", "ub"},
    {"OA", "Open A", "oa"},
    {"OB", "Open B", "ob"},
    {"NA", "Novice A", "na"},
    {"NB", "Novice B", "nb"},
    {"NC", "Novice C", "nc"},
    {"S", "Sub-Novice", "s"},
    {"GN", "Grad Novice", "gn"},
    {"GO", "Grad Open", "go"},
}};

constexpr std::array<ClassCode, 6> kRally = {{
    {"R1A", "Rally 1 - A", "r1a"},
    {"R1B", "Rally 1 - B", "r1b"},
    {"R2A", "Rally 2 - A", "r2a"},
    {"R2B", "Rally 2 - B", "r2b"},
    {"R3A", "Rally 3 - A", "r3a"},
    {"R3B", "Rally 3 - B", "r3b"},
}};

constexpr std::array<ClassCode, 1> kFamObed = {{{"FO", "Family Obed", "fo"}}};

// The first flag field of each section; the blocks of the four day-trials follow each other.
int firstPosition(Section section)
{
    switch (section) {
    case Section::Agility: return 15;
    case Section::Obedience: return 35;
    case Section::Rally: return 85;
    case Section::FamObed: return 112;
    }
    // Reached only for a value outside the enumerators; 0 lies before the first field, which
    // counts from 1.
    return 0;
}

constexpr int kDayTrials = 4;
constexpr std::size_t kNameLetters = 4;  // "DnTn" in front of the class code

}  // namespace

std::string_view sectionName(Section section)
{
    switch (section) {
    case Section::Agility: return "Agility";
    case Section::Obedience: return "Obedience";
    case Section::Rally: return "Rally";
    case Section::FamObed: return "FamObed";
    }
    return {};
}

const char* offeredFlagSuffix(Section section)
{
    switch (section) {
    case Section::Agility: return "ag";
    case Section::Obedience: return "ob";
    case Section::Rally: return "ro";
    case Section::FamObed: return "fo";
    }
    return "ag";
}

bool nonRegularObedience(std::string_view code)
{
    return code == "S" || code == "GN" || code == "GO";
}

std::span<const ClassCode> classCodes(Section section)
{
    switch (section) {
    case Section::Agility: return kAgility;
    case Section::Obedience: return kObedience;
    case Section::Rally: return kRally;
    case Section::FamObed: return kFamObed;
    }
    return {};
}

FieldRange flagFieldRange(Section section)
{
    int first = firstPosition(section);
    // Four blocks of the section's class count: Obedience runs from 35 to 35 + 4*10 - 1 = 74,
    // Rally from 85 to 108, FamObed from 112 to 115.
    return {first, first + kDayTrials * static_cast<int>(classCodes(section).size()) - 1};
}

int flagFieldPosition(Section section, int day, int trial, std::size_t index)
{
    // Blocks run d1t1, d1t2, d2t1, d2t2. Day 2 trial 1 is block 2, so Rally index 3 there is 85 +
    // 2*6 + 3 = 100.
    int block = (day - 1) * 2 + (trial - 1);
    return firstPosition(section) + block * static_cast<int>(classCodes(section).size()) +
           static_cast<int>(index);
}

std::string flagFieldName(int day, int trial, const ClassCode& code)
{
    std::string name = "d";
    // Adding to '0' spells a single digit, which holds for the required day and trial values of 1
    // or 2.
    name += static_cast<char>('0' + day);
    name += 't';
    name += static_cast<char>('0' + trial);
    name += code.suffix;
    return name;
}

std::string classCodeOfFlagField(std::string_view flagField)
{
    return rightTrimmed(partOf(flagField, kNameLetters));
}

std::string dbKeyOfFlagField(std::string_view flagField, std::string_view heightDivision)
{
    // Three characters after DnTn: D1T1A1A gives A1A, and an agility code then takes the height
    // division, A1A plus 2 giving A1A2. A shorter code is blank-padded, so UA becomes "UA  ".
    // Anything past four characters is cut off.
    std::string code = rightTrimmed(partOf(flagField, kNameLetters, 3));
    if (!code.empty() && code.front() == 'A')
        code += heightDivision;
    return paddedTo(code, 4).substr(0, 4);
}

std::string levelDivisionCode(std::string_view dbKey)
{
    std::string key = paddedTo(dbKey, 4);
    // Levels 1 and 2 drop the A/B letter at index 2, so A1B2 gives A12. Other keys keep three
    // characters: A31 stays A31, and "UA  " gives "UA ".
    if (key[1] == '1' || key[1] == '2')
        return key.substr(0, 2) + key[3];
    return key.substr(0, 3);
}

}  // namespace vardel
