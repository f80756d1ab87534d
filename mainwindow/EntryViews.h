#pragma once

#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// A display order of the show entry table.
struct EntryOrder {
    std::string handler;    // the Index menu item's handler
    std::string caption;    // its menu text
    std::string tag;        // empty: input (natural) order
    std::string status;     // status panel 3 of the main window
    std::string findLabel;  // empty: find refused
};
const std::vector<EntryOrder>& entryOrders();
// The order of a tag (compared without case); input order for an unknown or empty tag.
const EntryOrder& entryOrderOfTag(const std::string& tag);
// Status panel 3 of the grid window for the current tag.
std::string gridOrderStatus(const std::string& tag);

// Selects the order; returns its status text.
std::string selectEntryOrder(TTzDbf& entries, const EntryOrder& order);

struct FindResult {
    bool asked = false;  // false when refused or cancelled
    bool moved = false;
    std::string remembered;  // the search text to offer next time
};
// Find by the current order: asks for the text (offered padded to 20), seeks it and reports a
// failure, returning to the record shown before. `remembered` is the last search text.
FindResult findEntry(TTzDbf& entries, const std::string& remembered);

// Fresh jump sort keys for every entry, and the "V" of every veteran's armband. Visits each
// record once in record-number order (writing keys moves records in a height order) and leaves
// the table on the first entry of the current order. Returns the number of entries visited.
int recalcSortKeys(TTzDbf& entries);

// Asks and packs the entry table; always ends on the first entry. Returns true when packed.
bool packEntries(TTzDbf& entries);

// Toggles hiding of deleted entries; returns the menu item's new caption.
std::string toggleHideDeletes(TTzDbf& entries);
std::string hideDeletesCaption(const TTzDbf& entries);

}  // namespace vardel
