#include "DbfDate.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vardel {
namespace {

// "YYYYMMDD" of a date given by its parts, without the date type's own formatting.
std::array<char, 8> storedText(int year, int month, int day)
{
    const int value = year * 10000 + month * 100 + day;
    std::array<char, 8> text{};
    for (int i = 7, rest = value; i >= 0; --i, rest /= 10)
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
    return text;
}

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

TEST(DbfDateTest, EveryDayOfTheCalendarHasTheNextDayNumberAndReadsBack)
{
    EXPECT_EQ(DbfDate::fromYmd(1970, 1, 1).dayNumber(), 2440588);
    EXPECT_EQ(DbfDate::fromYmd(2000, 3, 1).dayNumber(), 2451605);
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int32_t expected = DbfDate::fromYmd(1, 1, 1).dayNumber();
    EXPECT_EQ(expected, 1721426);
    int mismatches = 0;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int last = kDays[month - 1] + (month == 2 && isLeap(year) ? 1 : 0);
            for (int day = 1; day <= last + 1; ++day) {
                const std::array<char, 8> text = storedText(year, month, day);
                const DbfDate date = DbfDate::fromDtos(text.data());
                if (day > last) {
                    // The day after the month's last is no date, in either reading.
                    mismatches += !date.isEmpty() + !DbfDate::fromYmd(year, month, day).isEmpty();
                    continue;
                }
                const bool same = date.dayNumber() == expected &&
                                  DbfDate::fromYmd(year, month, day) == date &&
                                  date.year() == year && date.month() == month && date.day() == day;
                if (!same && ++mismatches <= 5)
                    ADD_FAILURE() << std::string(text.data(), 8) << " reads as day "
                                  << date.dayNumber() << ", expected " << expected;
                ++expected;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// One byte that is not a digit, anywhere in a stored date, makes it no date: a blank, a slash,
// a letter, a control or high byte, and the bytes just below '0' and just above '9'.
TEST(DbfDateTest, AnyByteThatIsNotADigitMakesNoDate)
{
    const std::array<char, 8> valid = storedText(2025, 3, 14);
    ASSERT_FALSE(DbfDate::fromDtos(valid.data()).isEmpty());
    for (std::size_t at = 0; at < valid.size(); ++at) {
        for (int byte = 0; byte < 256; ++byte) {
            if (byte >= '0' && byte <= '9')
                continue;
            std::array<char, 8> text = valid;
            text[at] = static_cast<char>(byte);
            EXPECT_TRUE(DbfDate::fromDtos(text.data()).isEmpty())
                << "byte " << byte << " at " << at;
        }
    }
    for (const char* text : {"        ", "00000000", "20251301", "20250001", "20250100", "20250230",
                             "19000229", "00001231"})
        EXPECT_TRUE(DbfDate::fromDtos(text).isEmpty()) << text;
    EXPECT_FALSE(DbfDate::fromDtos("20000229").isEmpty());
}

}  // namespace
}  // namespace vardel
