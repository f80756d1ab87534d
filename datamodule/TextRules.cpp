/*
 * Implements the blank-trimming, padding, slicing, case and time-text rules on byte strings. The
 * text helpers each return a new string. Only space characters count as blanks; tabs are kept. The
 * time helpers work as a pair: timeWithPoints turns colons into points so that timeTextToSeconds
 * can read "m.ss.hh".
 */
#include "TextRules.h"

#include "CodePage.h"
#include "NumberRules.h"

namespace vardel {

std::string rightTrimmed(std::string_view text)
{
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : rightTrimmed(text.substr(first));
}

std::string upperCased(std::string_view text)
{
    std::string upper(text);
    // Each byte goes through unsigned char, so bytes above 127 reach upperAnsi as 128 to 255
    // instead of as negative values.
    for (char& c : upper)
        c = static_cast<char>(upperAnsi(static_cast<unsigned char>(c)));
    return upper;
}

std::string paddedTo(std::string_view text, std::size_t width)
{
    std::string padded(text);
    if (padded.size() < width)
        padded.resize(width, ' ');
    return padded;
}

std::string rightAlignedTo(std::string_view text, std::size_t width)
{
    // The blank count is tested before subtracting, because width minus size on a longer text
    // would wrap around as an unsigned value.
    std::string aligned(text.size() < width ? width - text.size() : 0, ' ');
    aligned += text;
    return aligned;
}

std::string partOf(std::string_view text, std::size_t first, std::size_t count)
{
    // Guards substr, which throws when first lies past the end; substr itself clamps count to what
    // is left.
    if (first >= text.size())
        return std::string();
    return std::string(text.substr(first, count));
}

std::string timeWithPoints(std::string text)
{
    // Each replaced colon is gone, so searching from the start again finds the next one. A third
    // colon, as in "1:05:30:00", stays as it is.
    for (int i = 0; i < 2; ++i) {
        std::size_t colon = text.find(':');
        if (colon == std::string::npos)
            break;
        text[colon] = '.';
    }
    return text;
}

double timeTextToSeconds(const std::string& text)
{
    std::size_t firstPoint = text.find('.');
    if (firstPoint == std::string::npos)
        return decimalTextToNumber(text);
    std::size_t secondPoint = text.find('.', firstPoint + 1);
    if (secondPoint == std::string::npos)
        return decimalTextToNumber(text);
    double minutes = decimalTextToNumber(text.substr(0, firstPoint));
    std::string seconds = text.substr(firstPoint + 1, secondPoint - firstPoint - 1);
    // Example: "1.05.30" gives minutes 1, seconds "05" and rest "30", so the result is 60 + 5.3 =
    // 65.3. Any further points stay inside the part after the second point.
    return minutes * 60 + decimalTextToNumber(seconds + "." + text.substr(secondPoint + 1));
}

std::string doubledAmpersands(std::string_view text)
{
    constexpr std::string_view kSingle = " & ";
    std::string result;
    std::size_t from = 0;
    // The search resumes after the matched trailing blank, so in "a & & b" the shared blank is
    // consumed and the result is "a && & b". "A&B", with no blanks around it, is left alone.
    for (std::size_t at = text.find(kSingle); at != std::string_view::npos;
         at = text.find(kSingle, from)) {
        result.append(text.substr(from, at - from)).append(" && ");
        from = at + kSingle.size();
    }
    result.append(text.substr(from));
    return result;
}

}  // namespace vardel
