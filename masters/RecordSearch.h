#pragma once

#include <cstdint>
#include <string>

namespace vardel {

// What the master windows do with a "Record #" search in input order.
//
// TryAgain (owners, dog master): the text must be a whole number, else the conversion error text
// with "     Try again." goes into a standard box; numbers below 1 are ignored; a number past
// the end reports the record count.
// CouldNotFind (judges, junior handlers): the text is read with the whole-number rule; any number
// outside 1..count reports "Could not find Record # " + text.
enum class BadRecordNumber { TryAgain, CouldNotFind };

struct RecordSearchOutcome {
    enum class Kind {
        Go,           // go to recNo
        Nothing,      // no move, no message
        StandardBox,  // dialogs().informationBox with `message`
        Information,  // message dialog, kind 'I', with `message`
    };
    Kind kind = Kind::Nothing;
    uint32_t recNo = 0;
    std::string message;
};

// `text` is the trimmed, upper-cased answer of the find box.
RecordSearchOutcome searchRecordNumber(const std::string& text, uint32_t recordCount,
                                       BadRecordNumber variant);

// The text of a failed integer conversion of `text`.
std::string conversionErrorText(const std::string& text);

// "Could not find " + what + " " + text.
std::string couldNotFindText(const std::string& what, const std::string& text);

// "Rec # " + record number right-aligned in 5 + " / " + record count right-aligned in 5.
std::string recordPositionText(uint32_t recNo, uint32_t recordCount);

// The find box's answer as sought: blanks trimmed at both ends, upper-cased.
std::string searchText(const std::string& answer);

}  // namespace vardel
