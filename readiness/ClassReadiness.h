#pragma once

#include "EnteredClasses.h"
#include "ReadinessProblem.h"

#include <vector>

namespace vardel {

class Tdmod;

// The problems of the open show's classes: no running order, a class left in ring "0", an
// offered class without entries, an entered class missing from the running order, an entered
// class without a judge, an entered agility class without its course time or its level's yards.
// Opens the show's running order, judge assignments and course times.
std::vector<ReadinessProblem> classProblems(Tdmod& dmod, const EnteredClassScan& scan);

}  // namespace vardel
