/*
 * Posts one day's body weight for an entry. The typed weight is checked first, the division is
 * derived from it, and when a section is typed it is normalised and the weight class is derived
 * from weight and section. The TTzDbf overload reads the day's four fields, runs the field-level
 * posting and writes division, section and class back only when the weight was accepted.
 */
#include "BodyWeightPosting.h"

#include "DerivedFields.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

std::string normalisedSection(const std::string& typed)
{
    std::string trimmed = rightTrimmed(typed);
    std::string upper = upperCased(trimmed);
    // Upper-casing lets "r" match; the digit is compared on the trimmed text, so "1 " also gives
    // "Reg".
    if (upper == "R" || trimmed == "1")
        return "Reg";
    if (upper == "G" || trimmed == "2")
        return "GrCH";
    // The untrimmed text is returned, so an unknown section keeps any trailing blanks it was typed
    // with.
    return typed;
}

WeightPullOutcome postBodyWeight(BodyWeightFields& fields)
{
    std::string refusal = weightRefusal("Body weight", fields.bodyWeight, kMaxBodyWeight);
    if (!refusal.empty())
        return {false, refusal};
    fields.division = weightPullDivision(fields.bodyWeight);
    // A blank section leaves section and weight class as read, so only the division changes.
    if (!rightTrimmed(fields.section).empty()) {
        fields.section = normalisedSection(fields.section);
        fields.weightClass = weightPullClass(fields.bodyWeight, fields.section);
    }
    return {true, ""};
}

WeightPullOutcome postBodyWeight(TTzDbf& entries, int day)
{
    BodyWeightFields fields{entries.GetFieldString(dayField(day, "bodywt")),
                            entries.GetFieldString(dayField(day, "wpsec")),
                            entries.GetFieldString(dayField(day, "wpdiv")),
                            entries.GetFieldString(dayField(day, "wpclass"))};
    WeightPullOutcome outcome = postBodyWeight(fields);
    if (outcome.changed) {
        entries.PutFieldText(dayField(day, "wpdiv"), fields.division);
        entries.PutFieldText(dayField(day, "wpsec"), fields.section);
        entries.PutFieldText(dayField(day, "wpclass"), fields.weightClass);
    }
    return outcome;
}

}  // namespace vardel
