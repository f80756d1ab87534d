/*
 * Converts between doubles and the fixed-width decimal text of stored numeric fields.
 * formatNumberInto does the formatting, building digits backwards in a stack buffer and
 * right-aligning them in the caller's width, and the other formatters wrap it. The parsers trim
 * blanks and NULs and give 0 for anything unreadable.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace vardel {

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Digits of a non-negative whole number, written backwards from `end`; returns the count.
int writeDigitsBackward(uint64_t n, char* end, int minDigits)
{
    int count = 0;
    do {
        *--end = static_cast<char>('0' + n % 10);
        n /= 10;
        ++count;
    } while (n != 0 || count < minDigits);
    return count;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\0'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

void formatNumberInto(double value, int width, int decimals, char* out)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 18)
        decimals = 18;
    double scaled = std::fabs(value) * kPowersOfTen[decimals];
    // A tiny nudge so that 2.675 (stored as 2.67499...) rounds the way it is written.
    double rounded = std::floor(scaled + 0.5 + scaled * 1e-15);
    // 1.8e19 is below the uint64_t maximum, so the cast below cannot overflow; NaN, infinities and
    // larger values print as stars.
    if (!std::isfinite(rounded) || rounded >= 1.8e19) {
        std::memset(out, '*', static_cast<std::size_t>(width));
        return;
    }
    auto whole = static_cast<uint64_t>(rounded);
    char text[48];
    char* end = text + sizeof text;
    // At least decimals + 1 digits keep a zero before the point: 0.05 with 2 decimals gives whole
    // 5, digits "005", then "0.05".
    int length = writeDigitsBackward(whole, end, decimals + 1);
    if (decimals > 0) {
        // Insert the point before the last `decimals` digits.
        char* first = end - length;
        std::memmove(first - 1, first, static_cast<std::size_t>(length - decimals));
        *(end - decimals - 1) = '.';
        ++length;
    }
    // A value that rounds to zero loses its sign: -0.001 with 2 decimals prints "0.00".
    bool negative = value < 0 && whole != 0;
    if (negative) {
        *(end - length - 1) = '-';
        ++length;
    }
    if (length > width) {
        std::memset(out, '*', static_cast<std::size_t>(width));
        return;
    }
    std::memset(out, ' ', static_cast<std::size_t>(width - length));
    std::memcpy(out + width - length, end - length, static_cast<std::size_t>(length));
}

std::string formatNumber(double value, int width, int decimals)
{
    if (width <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(width), ' ');
    formatNumberInto(value, width, decimals, text.data());
    return text;
}

std::string plainNumberText(double value, int maxDecimals)
{
    // Width 40 holds any value under the star limit (at most 20 digits, a point and a sign); a
    // value past that limit comes back as 40 stars.
    std::string text = formatNumber(value, 40, maxDecimals);
    std::string_view view = trimBlanks(text);
    std::string out(view);
    // Zeros are stripped only after a point, so 100 keeps its zeros while 2.50 becomes 2.5 and
    // 3.00 becomes 3.
    if (out.find('.') != std::string::npos) {
        while (!out.empty() && out.back() == '0')
            out.pop_back();
        if (!out.empty() && out.back() == '.')
            out.pop_back();
    }
    if (out == "-0")
        out = "0";
    return out;
}

double parseStoredNumber(std::string_view text)
{
    text = trimBlanks(text);
    // std::from_chars rejects a leading '+', so it is dropped here; text after the parsed number
    // is ignored, since only the error code is checked.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

int32_t parseStoredInteger(std::string_view text)
{
    double value = parseStoredNumber(text);
    // Out-of-range values clamp to the int32_t limits; the rest truncate toward zero, so 12.9
    // gives 12 and -3.7 gives -3.
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int32_t>(value);
}

}  // namespace vardel
