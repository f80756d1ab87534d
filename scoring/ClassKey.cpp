/*
 * Splits a class key of day, trial and db_key, and derives from the db_key the class code, the
 * agility height division digit and the entry's flag field name. Agility level III keys use one
 * character fewer for the code.
 */
#include "ClassKey.h"

#include "TextRules.h"

#include <cctype>

namespace vardel {

namespace {

constexpr std::size_t kKeyLength = 6;

}  // namespace

bool agilityLevelThree(const std::string& dbKey)
{
    return dbKey.starts_with("A3");
}

ClassKey ClassKey::parse(const std::string& text)
{
    // Padding to six keeps every substr below in range, so the db_key part always has four
    // characters.
    std::string key = paddedTo(text, kKeyLength);
    return ClassKey{key.substr(0, 1), key.substr(1, 1), key.substr(2, 4)};
}

std::string ClassKey::divisionDigit(Section section) const
{
    if (section != Section::Agility)
        return {};
    // For "A1B2" the digit is at index 3 ("2"); for "A32 " it is at index 2 ("2").
    return dbKey.substr(agilityLevelThree(dbKey) ? 2 : 3, 1);
}

std::string ClassKey::classCode(Section section) const
{
    if (section != Section::Agility)
        return rightTrimmed(dbKey);
    return dbKey.substr(0, agilityLevelThree(dbKey) ? 2 : 3);
}

std::string ClassKey::flagField(Section section) const
{
    std::string name = "d" + day + "t" + trial;
    for (char c : classCode(section))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace vardel
