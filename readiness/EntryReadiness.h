#pragma once

#include "EnteredClasses.h"
#include "ReadinessProblem.h"

#include <vector>

namespace vardel {

class Tdmod;

// The problems of the open show's entries, entry by entry in record order (deleted entries
// skipped): no armband (weight pullers entered in nothing else need none), an armband another
// entry has too, no height or height division for an agility class, no height for the jumps of
// Open, Utility or Grad Open, an owner missing from the owners table, an unsent confirmation
// for an owner without e-mail, and no body weight on a day the entry pulls.
std::vector<ReadinessProblem> entryProblems(Tdmod& dmod, const EnteredClassScan& scan);

}  // namespace vardel
