#include "FieldCodec.h"

#include "NumberText.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vardel::field_codec {

namespace {

void fill(char* record, const FieldInfo& field, char c)
{
    std::memset(record + field.offset, c, static_cast<std::size_t>(field.length));
}

bool isNumeric(const FieldInfo& field)
{
    return field.type == 'N' || field.type == 'F';
}

void putPadded(char* record, const FieldInfo& field, std::string_view text)
{
    std::size_t width = static_cast<std::size_t>(field.length);
    std::size_t n = std::min(width, text.size());
    std::memcpy(record + field.offset, text.data(), n);
    std::memset(record + field.offset + n, ' ', width - n);
}

}  // namespace

std::string_view trimmedTextScalar(const char* record, const FieldInfo& field)
{
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kBlanks = 0x2020202020202020ULL;
    const char* begin = record + field.offset;
    std::size_t n = static_cast<std::size_t>(field.length);
    // Padding is a blank or, from some writers, a NUL: the bytes b with (b & ~0x20) == 0. Eight
    // bytes at a time from the end; the last bytes sit in the word's high end, so the leading
    // zero bits of the text mask count the trailing padding. A rest shorter than a word is
    // loaded with the record bytes before it, which the mask leaves out.
    while (n > 0) {
        uint64_t keep = ~uint64_t{0};
        if (n < 8) {
            if (static_cast<std::size_t>(field.offset) + n < 8)
                break;
            keep <<= 8 * (8 - n);
        }
        uint64_t word;
        std::memcpy(&word, begin + n - 8, 8);
        const uint64_t text = ((word | kBlanks) ^ kBlanks) & keep;
        if (text != 0)
            return std::string_view(begin,
                                    n - static_cast<std::size_t>(std::countl_zero(text) / 8));
        n = n >= 8 ? n - 8 : 0;
    }
    while (n > 0 && (begin[n - 1] == ' ' || begin[n - 1] == '\0'))
        --n;
    return std::string_view(begin, n);
}

std::string_view trimmedTextWide(const char* record, const FieldInfo& field)
{
#if defined(__SSE2__)
    // Up to 64 bytes ending at the field's end become one mask of their text bytes, the last
    // byte in the high bit, so the leading zero bits count the trailing padding. How many
    // sixteen-byte loads that takes depends on the width alone, not on the text.
    std::size_t n = static_cast<std::size_t>(field.length);
    if (static_cast<std::size_t>(field.offset) + n >= 16) {
        while (n > 0) {
            const std::size_t width = std::min<std::size_t>(n, 64);
            const std::size_t end = static_cast<std::size_t>(field.offset) + n;  // in the record
            uint64_t text = 0;
            for (std::size_t done = 0; done < width; done += 16) {
                const std::size_t at = end >= done + 16 ? end - done - 16 : 0;
                text |= textBits(record + at) << (64 - (end - at));
            }
            text &= ~uint64_t{0} << (64 - width);
            if (text != 0)
                return std::string_view(record + field.offset,
                                        n - static_cast<std::size_t>(std::countl_zero(text)));
            n -= width;
        }
        return std::string_view(record + field.offset, 0);
    }
#endif
    return trimmedTextScalar(record, field);
}

std::string getString(const char* record, const FieldInfo& field)
{
    return std::string(trimmedText(record, field));
}

double getNumber(const char* record, const FieldInfo& field)
{
    return parseStoredNumber(rawText(record, field));
}

int32_t getInteger(const char* record, const FieldInfo& field)
{
    return parseStoredInteger(rawText(record, field));
}

std::string getFieldText(const char* record, const FieldInfo& field)
{
    std::string text;
    switch (field.type) {
    case 'N':
    case 'F':
        text = plainNumberText(getNumber(record, field), field.decimals);
        if (text.size() < static_cast<std::size_t>(field.length))
            text.insert(0, static_cast<std::size_t>(field.length) - text.size(), ' ');
        return text;
    case 'L': return getBool(record, field) ? "T" : "F";
    case 'D': return getDate(record, field).toText();
    default: return std::string(rawText(record, field));
    }
}

void putText(char* record, const FieldInfo& field, std::string_view text)
{
    switch (field.type) {
    case 'N':
    case 'F': putNumber(record, field, parseStoredNumber(text)); return;
    case 'L': {
        char c = text.empty() ? 'F' : text.front();
        putBool(record, field, c == 'T' || c == 't' || c == 'Y' || c == 'y');
        return;
    }
    case 'D': {
        std::string value(text);
        DbfDate date = value.size() == 8 && value.find('/') == std::string::npos
                           ? DbfDate::fromDtos(value.c_str())
                           : DbfDate::fromText(value);
        putDate(record, field, date);
        return;
    }
    default: putPadded(record, field, text);
    }
}

void putNumber(char* record, const FieldInfo& field, double value)
{
    if (isNumeric(field)) {
        formatNumberInto(value, field.length, field.decimals, record + field.offset);
        return;
    }
    putPadded(record, field, plainNumberText(value, 10));
}

void putBool(char* record, const FieldInfo& field, bool value)
{
    if (field.type == 'L') {
        record[field.offset] = value ? 'T' : 'F';
        return;
    }
    putPadded(record, field, value ? "T" : "F");
}

void putDate(char* record, const FieldInfo& field, DbfDate value)
{
    if (field.type == 'D') {
        putPadded(record, field, value.dtos());
        return;
    }
    putPadded(record, field, value.isEmpty() ? std::string() : value.toText());
}

void clear(char* record, const FieldInfo& field)
{
    // A blank record as dBase appends it: every byte a blank, which reads as empty text, 0,
    // false and the empty date.
    fill(record, field, ' ');
}

}  // namespace vardel::field_codec
