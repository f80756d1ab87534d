/*
 * Each lookup cuts a partial key out of a flag field name, or builds one from a class name, and
 * seeks it in the class table under a tag. It returns a field of the row found, or a fallback
 * value with a note. seekClass switches the table's order before every Find, so callers find the
 * table left in that order.
 */
#include "ClassLookups.h"

#include "ProgramTitle.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <cstdio>

namespace vardel {

namespace {

constexpr std::size_t kNameLetters = 4;  // "DnTn" in front of the class code

// Positions the class table on the first row whose key in `tag` begins with `key`.
bool seekClass(Tdmod& dmod, const char* tag, const std::string& key)
{
    dmod.ShowClasses.SetOrderToTag(tag);
    return dmod.ShowClasses.Find(key);
}

void tellNotFound(Notes& notes, const std::string& text)
{
    notes.push_back(Message{kProgramTitle, 0, text, {}, true});
}

}  // namespace

std::string className(Tdmod& dmod, const std::string& flagField, Notes& notes)
{
    std::string code = rightTrimmed(partOf(flagField, kNameLetters));
    if (seekClass(dmod, "DBKEY", code))
        return dmod.ShowClasses.GetFieldString("classname");
    tellNotFound(notes, "Unknown Class for DBKey [" + code + "] - Using UNKNOWN");
    return "UNKNOWN ";
}

std::string classDivision(Tdmod& dmod, const std::string& flagField, Notes& notes)
{
    // Four characters after DnTn, so D1T1A1A2 seeks A1A2, while a bare D1T1A1A gives the shorter
    // key A1A.
    std::string key = partOf(flagField, kNameLetters, 4);
    if (seekClass(dmod, "DBKEY", key))
        return dmod.ShowClasses.GetFieldString("div");
    tellNotFound(notes, "Unknown Division for DBKey [" + key + "] - Using Blank");
    return " ";
}

int classSortCode(Tdmod& dmod, const std::string& flagField, const std::string& divisionText,
                  Notes& notes)
{
    std::string key = rightTrimmed(partOf(flagField, kNameLetters, 3));
    // Agility keys take the fifth character of the division text, so with "Div 2" A1A becomes
    // A1A2.
    if (!key.empty() && key.front() == 'A')
        key += partOf(divisionText, 4, 1);
    if (seekClass(dmod, "DBKEY", key))
        return dmod.ShowClasses.GetFieldInteger("srtcode");
    tellNotFound(notes, "Unknown Sort Key for DBKey [" + key + "] - Using 99");
    return 99;
}

std::string dbKeyByName(Tdmod& dmod, const std::string& className, const std::string& divisionText,
                        Notes& notes)
{
    // The class name is blank-padded to 12 before the division text so the key lines up with the
    // NAME tag's stored name and division.
    std::string key = paddedTo(className, 12) + divisionText;
    if (seekClass(dmod, "NAME", key))
        return paddedTo(dmod.ShowClasses.GetFieldText("db_key"), 4);
    tellNotFound(notes, "Unknown DBKey for [" + key + "] - Using    9999");
    return "9999";
}

std::string sortKeyText(int sortCode)
{
    char text[16];
    // %02d adds a leading zero only to single digits; 100 keeps all its digits, and the buffer
    // holds any int.
    std::snprintf(text, sizeof text, "%02d", sortCode);
    return text;
}

}  // namespace vardel
