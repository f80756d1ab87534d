/*
 * Reads typed text as numbers and writes numbers as text. The anonymous-namespace helpers strip,
 * cut and drop characters before std::from_chars converts what is left. The two whole-number
 * readers share wholeNumberUnclamped and differ only in their clamp range. Text that cannot be
 * read gives 0 rather than an error.
 */
#include "NumberRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vardel {

namespace {

// When the text holds only the given characters, find_first_not_of gives npos and the result is
// empty; withoutLeading("  +5", " +") gives "5".
std::string withoutLeading(std::string text, const char* characters)
{
    std::size_t first = text.find_first_not_of(characters);
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Cuts the text at the first blank or the first character outside `allowed`.
std::string cutAtFirstOther(const std::string& text, const std::string& allowed)
{
    // Stops at a blank even if the blank is listed in `allowed`; with "0123456789-.," the text
    // "12.5 kg" gives "12.5".
    std::size_t end = 0;
    while (end < text.size() && text[end] != ' ' && allowed.find(text[end]) != std::string::npos)
        ++end;
    return text.substr(0, end);
}

std::string withoutAll(std::string text, char c)
{
    std::erase(text, c);
    return text;
}

}  // namespace

double decimalTextToNumber(const std::string& text)
{
    // Every "$" goes first, then any mix of leading blanks and "+": "$ 1,234.50" becomes
    // "1,234.50".
    std::string rest = withoutLeading(withoutAll(text, '$'), " +");
    bool negative = !rest.empty() && rest.front() == '-';
    if (negative)
        rest.erase(0, 1);
    // Commas are allowed through the cut and only then removed, so "1,234.50" is read as 1234.50.
    rest = withoutAll(cutAtFirstOther(rest, "0123456789-.,"), ',');
    if (!rest.empty() && rest.front() == '.')
        rest.insert(0, "0");
    double value = 0;
    // Only the longest readable prefix is used, since result.ptr is not checked: "12-3" reads as
    // 12.
    auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // A failed conversion, which includes an empty rest, gives 0, and so does a result that is not
    // finite.
    if (result.ec != std::errc() || !std::isfinite(value))
        value = 0;
    return negative ? -value : value;
}

namespace {

// The whole-number rule up to the conversion, held at the limits of long long.
long long wholeNumberUnclamped(const std::string& text)
{
    std::string rest = withoutLeading(text, " ");
    if (!rest.empty() && rest.front() == '+')
        rest = withoutLeading(rest.substr(1), " ");
    rest = withoutAll(rest, ',');
    // Only the first "$" is erased. A second one stops the cut, so "$5$" reads as 5.
    if (std::size_t dollar = rest.find('$'); dollar != std::string::npos)
        rest.erase(dollar, 1);
    rest = cutAtFirstOther(rest, "0123456789-");
    long long value = 0;
    auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // Digits beyond long long are held at the limit matching the sign: "99999999999999999999"
    // gives the maximum, which the callers then clamp.
    if (result.ec == std::errc::result_out_of_range)
        return !rest.empty() && rest.front() == '-' ? std::numeric_limits<long long>::min()
                                                    : std::numeric_limits<long long>::max();
    // A lone "-" cannot be converted and gives 0; "12-3" gives 12 from its readable prefix.
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

int wholeNumberFromText(const std::string& text)
{
    // "40000" gives 32767 and "-40000" gives -32768.
    return static_cast<int>(std::clamp(wholeNumberUnclamped(text), -32768LL, 32767LL));
}

int ownerIdFromText(const std::string& text)
{
    return static_cast<int>(std::clamp(wholeNumberUnclamped(text),
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

std::string twoDecimalText(double value, int width)
{
    char text[48];
    // The width comes from the argument and rounding follows printf: (3.456, 0) gives "3.46".
    std::snprintf(text, sizeof text, "%*.2f", width, value);
    return text;
}

}  // namespace vardel
