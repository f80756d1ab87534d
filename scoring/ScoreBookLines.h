#pragma once

#include "JudgeBookKind.h"

#include <string>

namespace vardel {

class Tdmod;

// The judge's book of the class a score window has loaded: empties the book's line table and
// appends the visible rows of the results table in their order, with every field both tables
// have. `division` (Rally 3) keeps that height division's rows alone and writes the class code
// followed by the division as the class. Returns the number of lines. The results' position is
// restored.
int copyLoadedClassIntoBook(Tdmod& dmod, BookKind kind, const std::string& division = "");

}  // namespace vardel
