#pragma once

#include "JudgeBookKind.h"

namespace vardel {

class Tdmod;

// Prints the judge's book of the one class a score window has loaded: the caller has emptied the
// book's line table and appended the class's result rows. The book gets its count row and blank
// lines, prints with the club's name and number and the results, and with the class count as the
// caller's "Include Class Counts?" says; its notes show before the preview.
void printLoadedClass(Tdmod& dmod, BookKind kind, bool includeCounts);

}  // namespace vardel
