/*
 * Turns the text typed in a find box into a move in a table. With no current tag, the text is a
 * record number handled by one of three BadRecordNumber rules; with a tag, it goes to the table's
 * key Find. Results come back as outcomes holding the record to go to and an optional Message, and
 * showing that message is left to the caller. findTyped is the only function here that moves the
 * table; the rest build texts.
 */
#include "RecordSearch.h"

#include "NumberRules.h"
#include "TTzDbf.h"
#include "TextRules.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace vardel {

namespace {

// A strict integer: an optional sign and digits only, within 32 bits.
bool readInteger(const std::string& text, long long& value)
{
    // Skips one sign. Empty text, or a lone "+" or "-", makes start equal to the size and is
    // rejected.
    std::size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (start == text.size())
        return false;
    // Digits only, so " 5" and "5a" fail here, whereas wholeNumberFromText would read both as 5.
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    // A leading "+" is skipped because std::from_chars for integers does not accept it; "-" is
    // left for it to read.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    // "3000000000" fits long long but exceeds 32 bits, so it fails and produces the conversion
    // error.
    return ec == std::errc() && end == text.data() + text.size() && value >= INT32_MIN &&
           value <= INT32_MAX;
}

RecordSearchOutcome tryAgainSearch(const std::string& text, uint32_t recordCount, bool inDialog)
{
    long long number = 0;
    if (!readInteger(text, number)) {
        // The dialog's text separates lines with ";", the box's text with "\n".
        if (inDialog)
            return {0, Message{{}, 0, conversionErrorText(text) + ";;     Try again.", {}}};
        Message box{{}, 0, conversionErrorText(text) + "\n\n     Try again.", {}};
        box.informationBox = true;
        return {0, box};
    }
    // Zero and negative numbers give an empty outcome: no move and no message.
    if (number < 1)
        return {};
    // With 120 records, "500" gives "Database only has 120 Records".
    if (number > static_cast<long long>(recordCount))
        return {
            0,
            Message{{}, 'I', "Database only has " + std::to_string(recordCount) + " Records", {}}};
    return {static_cast<uint32_t>(number), {}};
}

RecordSearchOutcome couldNotFindSearch(const std::string& text, uint32_t recordCount)
{
    // "12abc" is read as 12 and "abc" as 0, and the result is clamped to 32767.
    int number = wholeNumberFromText(text);
    // The cast to unsigned happens only after the number is known to be at least 1, so a negative
    // value cannot wrap.
    if (number < 1 || static_cast<uint32_t>(number) > recordCount)
        return {0, Message{{}, 'I', couldNotFindText("Record #", text), {}}};
    return {static_cast<uint32_t>(number), {}};
}

}  // namespace

RecordSearchOutcome searchRecordNumber(const std::string& text, uint32_t recordCount,
                                       BadRecordNumber variant)
{
    if (variant == BadRecordNumber::CouldNotFind)
        return couldNotFindSearch(text, recordCount);
    return tryAgainSearch(text, recordCount, variant == BadRecordNumber::TryAgainInDialog);
}

FindOutcome findTyped(TTzDbf& table, const std::string& text, const FindSubject& subject)
{
    const uint32_t count = table.RecordCount();
    // An empty tag means input order, where the text is a record number.
    if (table.CurrentTag().empty()) {
        RecordSearchOutcome number = searchRecordNumber(text, count, subject.badRecordNumber);
        if (number.recNo != 0)
            table.Go(number.recNo);
        return {number.recNo != 0, number.message};
    }
    // Remembered before Find, because a failed Find may leave the table on another record.
    const uint32_t before = table.RecNo();
    if (table.Find(text))
        return {true, {}};
    // Restored only when it was a real record; on an empty table RecNo may be 0 and no Go is made.
    if (before >= 1 && before <= count)
        table.Go(before);
    return {false, Message{{}, 'I', couldNotFindText(subject.what, text), {}}};
}

std::string conversionErrorText(const std::string& text)
{
    return "'" + text + "' is not a valid integer value";
}

std::string couldNotFindText(const std::string& what, const std::string& text)
{
    return "Could not find " + what + " " + text;
}

std::string recordPositionText(uint32_t recNo, uint32_t recordCount)
{
    char text[40];
    // Numbers with more than five digits widen the field instead of being cut; two 32-bit values
    // fit in 40 bytes.
    std::snprintf(text, sizeof text, "Rec # %5u / %5u", recNo, recordCount);
    return text;
}

std::string searchText(const std::string& answer)
{
    // Only spaces count as leading blanks. An answer made only of spaces gives empty text without
    // being upper-cased.
    std::size_t first = answer.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return upperCased(rightTrimmed(answer.substr(first)));
}

}  // namespace vardel
