#pragma once

#include "ClassCodes.h"
#include "ScoreLine.h"

#include <optional>
#include <string>

namespace vardel {

// The posting rules of the four score windows: what a typed results row becomes when it is
// posted. They work on a copy of the row's fields and return what the window must say or ask.

// The class a row is posted in.
struct PostingClass {
    Section section = Section::Agility;
    std::string dbKey;      // "A1B2", "A31", "UA", "R1A", "FO"
    double courseTime = 0;  // Agility: the class's standard course time in seconds
};

inline constexpr const char* kOverTimeQuestion =
    "ALERT!!!  Dog's RunTime is OVER the SCT!;;Have you subtracted the difference from the "
    "Score?;;(I will subtract if you select NO)";

struct PostingOutcome {
    // Agility: the run is over its course time and a score above 0 is typed. Nothing was changed;
    // ask kOverTimeQuestion and post again with the answer (Yes: the score already has it
    // deducted).
    bool needsOverTimeAnswer = false;
    // The refusal of a score above the section's highest; shown after the row is posted.
    std::string message;
};

// Posts `line` by the section's rule. `deducted` is the answer to the over-time question, when it
// has been asked; the question is only asked for a score above 0, and the deduction stops at 0.
// A score above the highest is cleared with "NQ" and its sort fields zeroed, so a refused score
// never ranks by an earlier one. A blank tie clears `srt_tie`; a rally no-time run has `srt_time`
// 0; "N" in Q/NQ means NQ in every section.
PostingOutcome postScoreLine(ScoreLine& line, const PostingClass& postingClass,
                             std::optional<bool> deducted = std::nullopt);

// Whether the dog gets five extra seconds over the course time: a veteran, a giant, or a dog of
// height division 1.
bool extraTimeDog(const ScoreLine& line, const std::string& dbKey);

// Digits with at most one point, after blanks and one leading "+".
bool isTypedNumber(const std::string& text);

// The refusal of a text typed into a column ("score" or "runtime"): letters, a negative number or
// a malformed time. Empty when the text may be written. Status abbreviations are accepted where
// the section keeps its status words ("runtime" in Agility and Rally, "score" otherwise); "N" and
// "NT" in a run time.
std::string typedTextRefusal(Section section, const std::string& field, const std::string& text);

}  // namespace vardel
