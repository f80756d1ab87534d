#pragma once

#include "DbfDate.h"
#include "FieldInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vardel {

// Reading and writing one field of a record buffer (memory code page), as a table file stores it.
namespace field_codec {

// Full width, as stored.
inline std::string_view rawText(const char* record, const FieldInfo& field)
{
    return std::string_view(record + field.offset, static_cast<std::size_t>(field.length));
}
// The text without its trailing blanks (or NULs), without copying.
std::string_view trimmedText(const char* record, const FieldInfo& field);
std::string getString(const char* record, const FieldInfo& field);  // trailing blanks removed
double getNumber(const char* record, const FieldInfo& field);       // blank or unparsable: 0
int32_t getInteger(const char* record, const FieldInfo& field);
// T, t, Y, y are true.
inline bool getBool(const char* record, const FieldInfo& field)
{
    // Upper-cased, and both tests evaluated: no branch on the data.
    const char c = static_cast<char>(record[field.offset] & ~0x20);
    return (c == 'T') | (c == 'Y');
}
DbfDate getDate(const char* record, const FieldInfo& field);
// The field as text of its full width: C padded; N the plain value right-aligned; L "T"/"F";
// D "MM/DD/YYYY" or "  /  /    ".
std::string getFieldText(const char* record, const FieldInfo& field);

// Text put into a field of any type: C cut and padded; N parsed and formatted; L true for
// T/t/Y/y; D from "MM/DD/YYYY" or "YYYYMMDD".
void putText(char* record, const FieldInfo& field, std::string_view text);
void putNumber(char* record, const FieldInfo& field, double value);
void putBool(char* record, const FieldInfo& field, bool value);
void putDate(char* record, const FieldInfo& field, DbfDate value);
void clear(char* record, const FieldInfo& field);  // all blanks: empty text, 0, false, empty date

}  // namespace field_codec

}  // namespace vardel
