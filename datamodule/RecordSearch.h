#pragma once

#include "Message.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vardel {

class TTzDbf;

// The one Find of every window over a table: the typed text is sought in the table's current
// order, as a record number in input order and as a partial key of the current tag otherwise.

// What a "Record #" search does with a number it cannot use.
//
// TryAgain (owners, dog master): the text must be a whole number, else the conversion error text
// with "     Try again." goes into the standard box; numbers below 1 are ignored; a number past
// the end reports the record count.
// TryAgainInDialog (show entries): the same, with the conversion error in the message dialog.
// CouldNotFind (judges, junior handlers): the text is read with the whole-number rule; any number
// outside 1..count reports "Could not find Record # " + text.
enum class BadRecordNumber { TryAgain, TryAgainInDialog, CouldNotFind };

struct RecordSearchOutcome {
    uint32_t recNo = 0;  // the record to go to; 0: stay
    std::optional<Message> message;
};

// `text` is the cleaned answer of the find box (see searchText).
RecordSearchOutcome searchRecordNumber(const std::string& text, uint32_t recordCount,
                                       BadRecordNumber variant);

// How a window names what it seeks: `what` as in "Could not find " + what + " " + text.
struct FindSubject {
    std::string what;
    BadRecordNumber badRecordNumber = BadRecordNumber::TryAgain;
};

struct FindOutcome {
    bool moved = false;
    std::optional<Message> message;  // what went wrong, to show
};

// Seeks `text` in the table's current order. A failed key search goes back to the record shown
// before and reports "Could not find " + what + " " + text.
FindOutcome findTyped(TTzDbf& table, const std::string& text, const FindSubject& subject);

// The text of a failed integer conversion of `text`.
std::string conversionErrorText(const std::string& text);

// "Could not find " + what + " " + text.
std::string couldNotFindText(const std::string& what, const std::string& text);

// "Rec # " + record number right-aligned in 5 + " / " + record count right-aligned in 5.
std::string recordPositionText(uint32_t recNo, uint32_t recordCount);

// The find box's answer as sought: blanks trimmed at both ends, upper-cased.
std::string searchText(const std::string& answer);

}  // namespace vardel
