#pragma once

#include <string>

namespace vardel {

class TTzDbf;

// A weight pull class of a day as the class list shows it: the class section as stored (four
// wide), one blank and the weight class as stored (nine wide): "Reg  50       ".
std::string classText(const std::string& section, const std::string& weightClass);

// The key of class `text` on `day` as the results table's WCLASS tag and filter see it: the day,
// then the upper-cased section (four wide) and weight class (nine wide) without the blank between.
std::string classKey(const std::string& day, const std::string& text);

// Whether the current results row is of class `text` on `day`; "GrCh" and "GrCH" are one section.
bool inClass(TTzDbf& results, const std::string& day, const std::string& text);

}  // namespace vardel
