#pragma once

#include "ClassCodes.h"

#include <string>

namespace vardel {

class TTzDbf;

// Calculate placings for the loaded class: order AGSCORE (Agility, Rally) or OBSCORE (Obedience,
// FamObed); every row's `place` blanked and posted, except that an agility "J" (any case) is kept
// as "J"; then places "1" to "4" go to the first four rows that are not deleted and whose
// right-trimmed `nq` is exactly "Q", an agility "J" row neither placed nor counted. Rows of other
// classes met in the order (no class filter in force) are left alone. The order in force before
// is restored and the table goes to its first row.
void calculatePlacings(TTzDbf& results, const std::string& classKey, Section section);

}  // namespace vardel
