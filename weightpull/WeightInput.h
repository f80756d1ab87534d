#pragma once

#include <string>

namespace vardel {

// What the weight pull rules answer when they post a row: whether anything was written, and the
// refusal to show when the typed text cannot be taken (the stored fields are then untouched).
struct WeightPullOutcome {
    bool changed = false;
    std::string message;
};

// Sane upper limits: no dog weighs more, and no class pulls more (the sort value of the weight
// pulled is 5000 minus the weight and must stay above 0).
inline constexpr double kMaxBodyWeight = 300;
inline constexpr double kMaxWeightPulled = 4999;

// The refusal of a typed weight ("Body weight", "Weight pulled"): blank, letters, a negative
// number or one above `limit`. Empty when the weight may be used.
std::string weightRefusal(const std::string& what, const std::string& typed, double limit);

// Whether two texts are the same without regard to case and trailing blanks: the entry editor
// writes the grand champion section "GrCh" and the body weight posting "GrCH", one section.
bool sameText(const std::string& a, const std::string& b);

}  // namespace vardel
