#pragma once

#include "RichText.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// The e-mail listings of the show and of the mailing list. Each walks its table, leaving the
// position to the caller to restore; entries of an owner missing from the owner table are
// left out and named in a closing line.

// "Email Addresses in Current Show": one line per owner in the entry table's current order,
// consecutive entries of one owner listed once.
RichText showEmailNames(Tdmod& dmod);

// "String of Emails": the owners' addresses in owner name order, 20 to a line; the table's
// order is restored.
RichText showEmailString(Tdmod& dmod);
// The same of the mailing list's rows (their own e-mail), without the title.
RichText mailingEmailString(TTzDbf& mail);

// "Email Addresses Only Listing" of the mailing list: rows not deleted, not stored, with an
// e-mail.
RichText mailingEmailNames(TTzDbf& mail);

// The confirmations sent (or not sent) by e-mail: the total over every record of the file,
// deleted ones included, then the rows as the table shows them.
RichText emailSentListing(TTzDbf& entries, bool sent);

// Addresses, each followed by ",", 20 to a line, a blank line between lines.
std::vector<std::string> commaGroups(const std::vector<std::string>& addresses);

}  // namespace vardel
