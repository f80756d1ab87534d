/*
 * Builds and matches the text that identifies a weight pull class. classText pads section and
 * weight class into the form shown, classKey turns that form back into the results table's key,
 * and inClass compares the current results row with it.
 */
#include "ClassText.h"

#include "TTzDbf.h"
#include "TextRules.h"
#include "WeightInput.h"

namespace vardel {

namespace {

constexpr std::size_t kSectionWidth = 4;
constexpr std::size_t kWeightClassWidth = 9;

}  // namespace

std::string classText(const std::string& section, const std::string& weightClass)
{
    return paddedTo(section, kSectionWidth) + " " + paddedTo(weightClass, kWeightClassWidth);
}

std::string classKey(const std::string& day, const std::string& text)
{
    std::string section = partOf(text, 0, kSectionWidth);
    // Everything after the four-wide section, trimmed, so the separating blank drops before
    // repadding: "Reg  50       " on day "1" gives "1REG 50       ".
    std::string weightClass = trimmed(partOf(text, kSectionWidth));
    return day +
           upperCased(paddedTo(section, kSectionWidth) + paddedTo(weightClass, kWeightClassWidth));
}

bool inClass(TTzDbf& results, const std::string& day, const std::string& text)
{
    return results.GetFieldString("day") == day &&
           sameText(classText(results.GetFieldText("regch"), results.GetFieldText("wclass")), text);
}

}  // namespace vardel
