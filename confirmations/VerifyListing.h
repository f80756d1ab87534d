#pragma once

#include "Notes.h"
#include "RichText.h"

namespace vardel {

class Tdmod;

// "Verify Data Input Listing": every entry as typed, for checking against the entry forms: its
// dog and owner, its height and handler, and its classes day by day, trial beside trial. The
// entries are read in owner name order or in input order; the caller puts the table back.
enum class VerifyOrder { InputOrder, OwnerName };

// Classes missing from the class table are noted.
// REQUIRES: the show is open.
RichText verifyListing(Tdmod& dmod, VerifyOrder order, Notes& notes);

}  // namespace vardel
