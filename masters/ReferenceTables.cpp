/*
 * Formats the status and message texts of the breed and class windows, and upper-cases a class key
 * before it is posted.
 */
#include "ReferenceTables.h"

#include "TTzDbf.h"
#include "TextRules.h"

#include <cstdio>

namespace vardel {

std::string shortRecordPositionText(uint32_t recNo, uint32_t recordCount)
{
    char text[32];
    // %3u is only a minimum width, so 1234 prints in full as "Rec # 1234 / 1234".
    std::snprintf(text, sizeof text, "Rec # %3u / %3u", static_cast<unsigned>(recNo),
                  static_cast<unsigned>(recordCount));
    return text;
}

std::string breedNotFoundText(const std::string& text)
{
    return "Could not find Breed " + text;
}

void upperCaseClassKey(TTzDbf& classes)
{
    const std::string key = classes.GetFieldString("db_key");
    if (!key.empty())
        classes.PutFieldText("db_key", upperCased(key));
}

std::string deletedClassesCaption(bool hidden)
{
    return hidden ? "Show Deletes" : "Hide Deletes";
}

}  // namespace vardel
