/*
 * Measures how wide text prints and breaks it into lines by character count. Each character's
 * advance comes from a table in thousandths of the font size, with a separate table for bold.
 * textWidthMm adds these advances and converts the sum to millimetres through the point size.
 * xWidthsIn divides a width by the width of "x". wrapByCharacters uses breaksAfter to choose cut
 * points, and drawableText blanks control characters. No state is shared between calls.
 */
#include "TextWidths.h"

#include <algorithm>
#include <array>

namespace vardel {

namespace {

// One point is 1/72 inch and one inch is 25.4 mm, so this is about 0.3528 mm per point.
constexpr double kMmPerPoint = 25.4 / 72;

// Advances of the characters blank to tilde in thousandths of the font size.
constexpr std::array<short, 95> kRegular = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
// Indexed the same way as kRegular; advance picks between the two tables on the font's bold flag.
constexpr std::array<short, 95> kBold = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
// Accented letters and the other upper characters: about a letter's width.
constexpr int kOtherAdvance = 556;

int advance(unsigned char c, bool bold)
{
    // Codes below the blank or above the tilde get kOtherAdvance, including bytes 128 to 255 when
    // passed as unsigned. The other codes index the table at c - 32, so the blank maps to entry 0
    // and the tilde to entry 94, inside the 95 entries.
    if (c < 32 || c > 126)
        return kOtherAdvance;
    return (bold ? kBold : kRegular)[c - 32];
}

bool breaksAfter(char c)
{
    return c == ' ' || c == '-' || c == ',' || c == '/';
}

}  // namespace

double textWidthMm(const std::string& text, const ReportFont& font)
{
    // The sum stays in thousandths of the font size until the end. Example: advances totalling
    // 2000 at 12 points give 2000 / 1000 * 12 * 0.3528, about 8.47 mm.
    long units = 0;
    // The cast to unsigned char keeps bytes above 127 from becoming negative. They reach the
    // fallback advance instead of a negative index.
    for (char c : text)
        units += advance(static_cast<unsigned char>(c), font.bold);
    return units / 1000.0 * font.points * kMmPerPoint;
}

int xWidthsIn(double widthMm, const ReportFont& font)
{
    // The count is truncated, not rounded, and then raised to at least 1, so a width narrower than
    // one "x" still gives 1.
    return std::max(static_cast<int>(widthMm / textWidthMm("x", font)), 1);
}

std::vector<std::string> wrapByCharacters(const std::string& text, int firstChars, int otherChars)
{
    std::vector<std::string> lines;
    std::string rest = text;
    // A first width of zero or less is raised to 1. Each pass then removes at least one character,
    // so the loop ends.
    int room = std::max(firstChars, 1);
    while (static_cast<int>(rest.size()) > room) {
        std::size_t cut = static_cast<std::size_t>(room);
        // Scans back from the limit, testing the last character that would stay on the line, so a
        // break character ends its line. Example: "ab cd" with room 4 finds the blank at index 2,
        // so the cut is 3, the line is "ab" after trimming, and "cd" remains. If no break
        // character is found, the cut stays at room and the line is cut hard.
        for (std::size_t i = cut; i > 0; --i) {
            if (breaksAfter(rest[i - 1])) {
                cut = i;
                break;
            }
        }
        std::string line = rest.substr(0, cut);
        // Trailing blanks are trimmed. For an all-blank line, find_last_not_of gives npos, and
        // npos + 1 wraps to 0, which empties the line.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
        rest.erase(0, cut);
        // Leading blanks of the remainder are dropped; if only blanks remain, the remainder
        // becomes empty.
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos
                          ? rest.size()
                          : rest.find_first_not_of(' '));
        room = std::max(otherChars, 1);
    }
    // An empty input still yields one empty line, so callers always receive at least one line.
    if (!rest.empty() || lines.empty())
        lines.push_back(rest);
    return lines;
}

std::string drawableText(std::string text)
{
    // Bytes 0 to 31 and 127 become blanks. Bytes above 127 stay as they are, since as unsigned
    // they are at least 128.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            c = ' ';
    return text;
}

}  // namespace vardel
