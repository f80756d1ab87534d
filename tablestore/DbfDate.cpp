/*
 * Parses, converts and formats DbfDate values held as Julian day numbers. fromText reads slashed
 * month/day/year text. toYmd turns the day number back into year, month and day, and the accessors
 * and formatters build on it. An empty date, day number 0, gives zeros, a blank name, or blanks of
 * the stored width.
 */
#include "DbfDate.h"

#include <cstdio>

namespace vardel {

DbfDate DbfDate::fromText(const std::string& text)
{
    int m = 0;
    int d = 0;
    int y = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), " %d/%d/%d%n", &m, &d, &y, &used) != 3)
        return DbfDate();
    // Only blanks may follow the parsed year; any other trailing text makes the whole date empty.
    for (std::size_t i = static_cast<std::size_t>(used); i < text.size(); ++i) {
        if (text[i] != ' ')
            return DbfDate();
    }
    // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950.
    if (y < 100)
        y += y >= 50 ? 1900 : 2000;
    return fromYmd(y, m, d);
}

void DbfDate::toYmd(int& year, int& month, int& day) const
{
    // This reverses fromYmd's arithmetic with months counted from March. An m of 10 or 11 is
    // January or February, and m / 10 moves those months into the next calendar year.
    int32_t a = day_ + 32044;
    int32_t b = (4 * a + 3) / 146097;
    int32_t c = a - 146097 * b / 4;
    int32_t d = (4 * c + 3) / 1461;
    int32_t e = c - 1461 * d / 4;
    int32_t m = (5 * e + 2) / 153;
    day = e - (153 * m + 2) / 5 + 1;
    month = m + 3 - 12 * (m / 10);
    year = 100 * b + d - 4800 + m / 10;
}

int DbfDate::year() const
{
    int y = 0, m = 0, d = 0;
    // Each accessor checks for the empty date before converting and runs the whole conversion on
    // its own.
    if (isEmpty())
        return 0;
    toYmd(y, m, d);
    return y;
}

int DbfDate::month() const
{
    int y = 0, m = 0, d = 0;
    if (isEmpty())
        return 0;
    toYmd(y, m, d);
    return m;
}

int DbfDate::day() const
{
    int y = 0, m = 0, d = 0;
    if (isEmpty())
        return 0;
    toYmd(y, m, d);
    return d;
}

int DbfDate::dayOfWeek() const
{
    if (isEmpty())
        return 0;
    // Julian day 0 was a Monday.
    return static_cast<int>((day_ + 1) % 7) + 1;
}

std::string_view DbfDate::dayName() const
{
    static constexpr std::string_view kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
    const int weekday = dayOfWeek();
    return weekday == 0 ? std::string_view() : kNames[weekday - 1];
}

std::string DbfDate::dtos() const
{
    // Both formatters return a fixed width, 8 and 10 characters, whether or not the date is empty.
    if (isEmpty())
        return std::string(8, ' ');
    int y = 0, m = 0, d = 0;
    toYmd(y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", y, m, d);
    return text;
}

std::string DbfDate::toText() const
{
    if (isEmpty())
        return "  /  /    ";
    int y = 0, m = 0, d = 0;
    toYmd(y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", m, d, y);
    return text;
}

}  // namespace vardel
