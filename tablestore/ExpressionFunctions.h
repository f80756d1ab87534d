#pragma once

#include "ExpressionNode.h"

#include <string_view>

namespace vardel::expr {

// Longest text space() and replicate() produce: dBase stops at 254 characters; we allow more
// but cap it, so that silly counts cannot exhaust memory.
constexpr std::size_t kMaxRepeatLength = 4096;
// Widest text str() produces; a larger requested width is cut to this.
constexpr int kMaxStrWidth = 255;

// One built-in function: its signature, result type and how to compute it.
struct FunctionDef {
    std::string_view name;  // upper case
    // One letter per parameter: C N L D for that type, X for character, number or date, ? for
    // any type. Upper case letters and ? are required, lower case letters optional (trailing
    // only). The maxLength and evaluate functions rely on the required ones being there.
    std::string_view parameters;
    // The result type as C N L D, or the digit of the argument whose type the result has.
    char result;
    // The X and ? arguments must all have one type (iif's branches, max and min).
    bool sameType;
    // The function evaluates its own arguments (iif evaluates only the branch it returns).
    bool evaluatesArguments;
    // Upper bound of the result text for the given arguments; null for non-character results.
    std::size_t (*maxLength)(Arguments arguments);
    // Writes the result into `out`, whose type is already set, reusing its text capacity.
    void (*evaluate)(Arguments arguments, const RecordContext& record, Value& out);
};

// The function of this name, compared without case; a name of five or more letters may be cut
// to any length of at least four (SUBS, RECN, UPPE, DELE). nullptr when there is none.
const FunctionDef* findFunction(std::string_view name);

}  // namespace vardel::expr
