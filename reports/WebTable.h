#pragma once

#include "Notes.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The web table of entries: an HTML table of every dog and class for the club's web page, built
// from the mini catalog in class and owner order.

// The text with "&", "<", ">" and '"' written as character references.
std::string htmlEscaped(const std::string& text);

// Rebuilds the open mini catalog from the entries (missing classes noted in `notes`), orders it
// by SKEYLAST and gives the table's lines; deleted catalog rows are left out. The HTML keeps the
// no-break spaces as "&nbsp;". REQUIRES: `MinCat` open; a show open in `TzDbf1`.
std::vector<std::string> webTableLines(Tdmod& dmod, Notes& notes);

}  // namespace vardel
