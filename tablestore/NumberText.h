#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vardel {

// value rounded half away from zero to `decimals` places, right-aligned in `width` characters
// with a leading '-' for negatives; `width` '*' characters when the text does not fit.
std::string formatNumber(double value, int width, int decimals);

// As formatNumber, into a caller's buffer of exactly `width` bytes (no allocation).
void formatNumberInto(double value, int width, int decimals, char* out);

// The shortest plain decimal text of a value (no exponent, no trailing zero decimals).
std::string plainNumberText(double value, int maxDecimals);

// Tolerant reading of a stored N field: blanks trimmed, the rest parsed; blank or unparsable
// text gives 0.
double parseStoredNumber(std::string_view text);
int32_t parseStoredInteger(std::string_view text);

}  // namespace vardel
