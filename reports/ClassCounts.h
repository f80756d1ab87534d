#pragma once

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The secretary's count of entries per class of one day and trial, section by section, for the
// sections the open show offers on some day. Entries marked deleted are counted apart and named in
// the last line. REQUIRES: a show open in `TzDbf1`; the entries' position is left where the walk
// ends (the caller puts it back).
std::vector<std::string> classCountLines(Tdmod& dmod, int showNumber, int day, int trial);

}  // namespace vardel
