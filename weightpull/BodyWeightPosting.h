#pragma once

#include "WeightInput.h"

#include <string>

namespace vardel {

class TTzDbf;

// One day's weight pull fields of an entry.
struct BodyWeightFields {
    std::string bodyWeight;   // `d1bodywt`
    std::string section;      // `d1wpsec`
    std::string division;     // `d1wpdiv`
    std::string weightClass;  // `d1wpclass`
};

// The class section as stored: "r"/"R"/"1" give "Reg", "g"/"G"/"2" give "GrCH"; any other text
// (also "Reg", "GrCh", "GrCH" posted again) stays as typed.
std::string normalisedSection(const std::string& typed);

// Posts a typed body weight and section: a blank or unusable body weight changes nothing and
// carries the refusal; otherwise the division is written and, when a section is typed, the
// normalised section and its weight class.
WeightPullOutcome postBodyWeight(BodyWeightFields& fields);

// The same on day `day`'s fields of the current entry row (the row must be in edit state; the
// caller posts it).
WeightPullOutcome postBodyWeight(TTzDbf& entries, int day);

}  // namespace vardel
