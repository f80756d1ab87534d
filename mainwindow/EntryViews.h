#pragma once

#include "Message.h"

#include <optional>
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

// The input box of Find in the current order, or its refusal for the height orders.
struct FindQuestion {
    std::optional<Message> refusal;
    std::string caption = "Find Record";
    std::string prompt;   // "Enter " + the order's label + " to find: "
    std::string offered;  // the remembered text padded to 20
};
FindQuestion findQuestion(TTzDbf& entries, const std::string& remembered);

struct FindResult {
    bool asked = false;  // false when refused or cancelled
    bool moved = false;
    std::string remembered;          // the search text to offer next time
    std::optional<Message> message;  // what went wrong, to show
};
// Seeks what was typed in the Find box (`typed` the offered text with nothing remembered is a
// cancel): a record number in input order, else a partial key of the current order. A failed
// search returns to the record shown before.
FindResult findAnswer(TTzDbf& entries, const FindQuestion& question, const std::string& remembered,
                      const std::string& typed);

// Fresh jump sort keys for every entry, and the "V" of every veteran's armband. Visits each
// record once in record-number order (writing keys moves records in a height order) and leaves
// the table on the first entry of the current order. Returns the number of entries visited.
int recalcSortKeys(TTzDbf& entries);

// Packs the entry table (after kPackQuestion) and goes to the first entry.
void packEntries(TTzDbf& entries);

// Toggles hiding of deleted entries; returns the menu item's new caption.
std::string toggleHideDeletes(TTzDbf& entries);
std::string hideDeletesCaption(const TTzDbf& entries);

}  // namespace vardel
