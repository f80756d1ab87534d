/*
 * Turns an expression value into index key bytes: text copied, blank-padded or cut, then
 * translated; numbers and dates as eight big-endian bytes whose unsigned order matches numeric
 * order.
 */
#include "KeyEncoding.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vardel {

namespace {

constexpr int kNumericKeyLength = 8;

// IEEE doubles become order-preserving unsigned big-endian bytes: flip every bit of negatives,
// only the sign bit of the rest.
void encodeOrderedDouble(double value, unsigned char* out)
{
    if (value == 0)
        value = 0;  // -0 and 0 give the same key
    auto bits = std::bit_cast<uint64_t>(value);
    // Example: 1.0 is 0x3FF0000000000000 and becomes 0xBFF0000000000000; -1.0 is
    // 0xBFF0000000000000 and becomes 0x400FFFFFFFFFFFFF, which sorts lower.
    bits = (bits & (uint64_t{1} << 63)) ? ~bits : bits | (uint64_t{1} << 63);
    for (int i = 7; i >= 0; --i) {
        out[i] = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
}

}  // namespace

char keyTypeOf(ValueType type)
{
    switch (type) {
    case ValueType::Character: return 'C';
    case ValueType::Number: return 'N';
    case ValueType::Date: return 'D';
    default: return 0;
    }
}

int keyLengthOf(const Value& value)
{
    if (value.type == ValueType::Character)
        return static_cast<int>(value.text.size());
    return kNumericKeyLength;
}

void encodeKey(const Value& value, const CodePageTranslator* translator, unsigned char* out,
               int length)
{
    auto size = static_cast<std::size_t>(length);
    if (value.type == ValueType::Character) {
        std::size_t n = std::min(size, value.text.size());
        std::memcpy(out, value.text.data(), n);
        std::memset(out + n, ' ', size - n);
        if (translator)
            translator->toStorage(reinterpret_cast<char*>(out), n);
        return;
    }
    unsigned char bytes[kNumericKeyLength];
    double number = value.number;
    if (value.type == ValueType::Date)
        number =
            value.date.isEmpty() ? std::numeric_limits<double>::infinity() : value.date.dayNumber();
    encodeOrderedDouble(number, bytes);
    // Bytes past the eighth, for a longer key length, stay zero.
    std::memset(out, 0, size);
    std::memcpy(out, bytes, std::min<std::size_t>(size, kNumericKeyLength));
}

}  // namespace vardel
