#pragma once

#include <string>
#include <string_view>

namespace vardel {

// Small text rules shared by the data module's lookups and the windows. Text is Windows-1252.

// The text without trailing blanks.
std::string rightTrimmed(std::string_view text);
// The text without blanks at either end.
std::string trimmed(std::string_view text);
// The text upper-cased with the Windows-1252 case mapping (accented letters included).
std::string upperCased(std::string_view text);
// The text blank-padded on the right to `width`; a longer text is kept whole.
std::string paddedTo(std::string_view text, std::size_t width);
// The text blank-padded on the left to `width` (right-aligned); a longer text is kept whole.
std::string rightAlignedTo(std::string_view text, std::size_t width);
// Characters `first` (0-based) to `first + count` of the text; what lies beyond its end is
// simply absent, so a short text gives a short or empty result instead of failing.
std::string partOf(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

// A typed run time in seconds. "m.ss.hh": minutes times 60 plus "ss.hh"; "ss.hh": read as a
// number; no point at all: whole seconds ("45" gives 45). Numbers are read with the decimal
// text-to-number rule.
double timeTextToSeconds(const std::string& text);
// A typed time with its first two ":" read as "." ("1:05" gives "1.05").
std::string timeWithPoints(std::string text);

// Every " & " written as " && ", so a label caption shows the ampersand instead of taking it as
// an accelerator mark.
std::string doubledAmpersands(std::string_view text);

}  // namespace vardel
