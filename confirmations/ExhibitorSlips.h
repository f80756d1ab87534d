#pragma once

#include "LabelPrinter.h"
#include "LabelSheet.h"
#include "Notes.h"
#include "ReportRows.h"
#include "SenderInfo.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The exhibitor confirmation slips: one slip an entry, three a Letter page, the owner's name and
// address placed for the window of a window envelope.

inline constexpr LabelSheet kSlipSheet{
    "exhibitor slip sheet",   192.4, 87.6, 1, 3, 10.2, 13.3, 7.6, 6.4, 0, 1.3,
    PageOrientation::portrait};
// Class lines a trial has room for on the slip.
inline constexpr std::size_t kSlipClassLines = 5;

enum class SlipsFor { All, Owner, Dog };
struct SlipChoice {
    SlipsFor which = SlipsFor::All;
    std::string ownerId;  // the owner's slips
    std::string reg;      // the dog's slips
};

// The slips of the show entry table from its first row in its current order: deleted entries and,
// for one owner or one dog, the others left out; an entry whose owner is not in the owner table
// is noted and left out. The table is left at its end.
// REQUIRES: the show is open, the show dates table positioned on it.
std::vector<ReportRow> slipRows(Tdmod& dmod, const SlipChoice& choice, const SenderInfo& sender,
                                Notes& notes);

// Every item of the slip, filled from a slip row. A trial with more classes than it has lines
// for prints them several to a line in a smaller font, so none is left off.
LabelTemplate slipTemplate();

}  // namespace vardel
