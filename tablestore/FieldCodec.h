#pragma once

#include "DbfDate.h"
#include "FieldInfo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vardel {

// Reading and writing one field of a record buffer (memory code page), as a table file stores it.
namespace field_codec {

// Full width, as stored.
inline std::string_view rawText(const char* record, const FieldInfo& field)
{
    return std::string_view(record + field.offset, static_cast<std::size_t>(field.length));
}
// trimmedText eight bytes at a time, for a field that ends within the record's first sixteen.
std::string_view trimmedTextScalar(const char* record, const FieldInfo& field);

#if defined(__SSE2__)
// Bit i set when byte i of the sixteen at `at` is text, not padding (a blank or a NUL).
inline uint64_t textBits(const char* at)
{
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i padding = _mm_cmpeq_epi8(_mm_or_si128(bytes, blank), blank);
    return ~static_cast<uint64_t>(_mm_movemask_epi8(padding)) & 0xFFFF;
}
#endif

// The width of a mask of text bytes of up to 63 bits: the length of the text. Never zero where
// the count of leading zeros is taken, so no branch on whether a field is empty, which a scan
// cannot predict.
inline std::size_t textLength(uint64_t text)
{
    return static_cast<std::size_t>(63 - std::countl_zero((text << 1) | 1));
}

// trimmedText of a field wider than 48 bytes.
std::string_view trimmedTextWide(const char* record, const FieldInfo& field);

// The text without its trailing blanks (or NULs), without copying. Inline: a scan calls it for
// every text field of every record.
inline std::string_view trimmedText(const char* record, const FieldInfo& field)
{
#if defined(__SSE2__)
    // The 16, 32 or 48 bytes that end where the field ends give a mask of the text bytes, the
    // field's last byte in the highest bit; shifted down to the field's own bytes, the width of
    // the mask is the length of the text. A load that would start before the record starts at
    // the record instead, overlapping the next one.
    const auto n = static_cast<std::size_t>(field.length);
    const std::size_t end = static_cast<std::size_t>(field.offset) + n;
    if (end >= 16) {
        if (n <= 16) {
            const uint64_t text = textBits(record + end - 16) >> (16 - n);
            return std::string_view(record + field.offset, textLength(text));
        }
        if (n <= 32) {
            const std::size_t low = end >= 32 ? end - 32 : 0;
            const uint64_t text = ((textBits(record + end - 16) << 16) |
                                   (textBits(record + low) << (32 - (end - low)))) >>
                                  (32 - n);
            return std::string_view(record + field.offset, textLength(text));
        }
        if (n <= 48) {
            const std::size_t low = end >= 48 ? end - 48 : 0;
            const uint64_t text =
                ((textBits(record + end - 16) << 32) | (textBits(record + end - 32) << 16) |
                 (textBits(record + low) << (48 - (end - low)))) >>
                (48 - n);
            return std::string_view(record + field.offset, textLength(text));
        }
        return trimmedTextWide(record, field);
    }
#endif
    return trimmedTextScalar(record, field);
}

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
inline DbfDate getDate(const char* record, const FieldInfo& field)
{
    return field.length < 8 ? DbfDate() : DbfDate::fromDtos(record + field.offset);
}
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
