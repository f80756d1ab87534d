#pragma once

#include <string>

namespace vardel {

class TTzDbf;

// Places class `text` of `day` by weight pulled per pound of body weight, highest first (order
// MBODY; equal ratios in record order): every place is cleared except "J" (any case, kept as "J"),
// then "1" to "4" go to the first rows that pulled a weight above 0 pounds and have a weight per
// body weight; a "J" row neither gets a place nor uses one. Status rows, untyped rows and rows
// without a body weight are never placed. Rows of other classes are left alone. The order in force
// before is restored and the table goes to its first row.
void calculateWeightPullPlacings(TTzDbf& results, const std::string& day, const std::string& text);

}  // namespace vardel
