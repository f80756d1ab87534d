#pragma once

#include <string>

namespace vardel {

class TTzDbf;

// Find in the entry table's current order as the main window and the grid window offer it: the
// refusal or the input box, the search, and what went wrong. Returns the text to offer next time.
std::string askAndFindEntry(TTzDbf& entries, const std::string& remembered);

}  // namespace vardel
