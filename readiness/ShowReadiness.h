#pragma once

#include "ReadinessProblem.h"

#include <vector>

namespace vardel {

class Tdmod;

// Every problem of the open show at once: the classes' first (running order, judges, course
// times), then the entries' in record order. Empty when the show is ready.
// REQUIRES: a show is open.
std::vector<ReadinessProblem> showReadinessProblems(Tdmod& dmod);

inline constexpr const char* kNoProblemsFound = "No problems found";

}  // namespace vardel
