#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vardel {

// A calendar date held as a Julian day number, or empty. Day number 0 (the type's epoch) is the
// empty date, as dBase dates of zero are.
class DbfDate {
public:
    DbfDate() = default;
    static DbfDate fromYmd(int year, int month, int day);  // empty when not a valid date
    static DbfDate fromDayNumber(int32_t day) { return DbfDate(day); }
    // "YYYYMMDD" as stored; blank or invalid text gives the empty date. Inline, with fromYmd:
    // a scan decodes the dates of every record.
    static DbfDate fromDtos(const char* text);
    // "MM/DD/YYYY" (also M/D/YYYY and two-digit years, 50-99 as 19xx); invalid gives empty.
    static DbfDate fromText(const std::string& text);

    bool isEmpty() const { return day_ == 0; }
    int32_t dayNumber() const { return day_; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfWeek() const;  // 1 = Sunday .. 7 = Saturday; 0 when empty
    // The English name of the weekday ("Saturday"); empty when the date is empty.
    std::string_view dayName() const;

    std::string dtos() const;    // "YYYYMMDD", or eight blanks when empty
    std::string toText() const;  // "MM/DD/YYYY", or "  /  /    " when empty

    DbfDate addDays(int32_t days) const { return isEmpty() ? *this : DbfDate(day_ + days); }

    friend bool operator==(DbfDate a, DbfDate b) { return a.day_ == b.day_; }

private:
    explicit DbfDate(int32_t day) : day_(day) {}
    void toYmd(int& year, int& month, int& day) const;
    int32_t day_ = 0;
};

inline bool isValidDate(int year, int month, int day)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    // Without short-circuits: whether a year is a leap year is as good as random to a branch.
    const bool leap = (year % 4 == 0) & ((year % 100 != 0) | (year % 400 == 0));
    return day <= kDays[month - 1] + ((month == 2) & leap);
}

inline DbfDate DbfDate::fromYmd(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        return DbfDate();
    // The Julian day number (Fliegel and Van Flandern), counting years from March so that the
    // leap day falls last; the days before each month of such a year come from a table, and
    // every division is of a positive number.
    static constexpr uint32_t kDaysBefore[] = {306, 337, 0,   31,  61,  92,
                                               122, 153, 184, 214, 245, 275};
    const uint32_t y = static_cast<uint32_t>(year) + 4800 - (month <= 2);
    return DbfDate(static_cast<int32_t>(static_cast<uint32_t>(day) + kDaysBefore[month - 1] +
                                        365 * y + y / 4 - y / 100 + y / 400 - 32045));
}

inline DbfDate DbfDate::fromDtos(const char* text)
{
    static_assert(std::endian::native == std::endian::little);
    // The eight characters as one word, text[0] in the lowest byte: one subtraction takes '0'
    // from each, and a byte that was not a digit has its high bit set in one of the two terms
    // (a borrow or carry out of such a byte only marks its neighbour, too).
    uint64_t word;
    std::memcpy(&word, text, sizeof word);
    const uint64_t digits = word - 0x3030303030303030;
    if (((digits | (digits + 0x7676767676767676)) & 0x8080808080808080) != 0)
        return DbfDate();
    // Each even byte becomes the two-digit number it starts: 20 25 03 14.
    const uint64_t pairs = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FF;
    return fromYmd(static_cast<int>((pairs & 0xFF) * 100 + ((pairs >> 16) & 0xFF)),
                   static_cast<int>((pairs >> 32) & 0xFF), static_cast<int>(pairs >> 48));
}

}  // namespace vardel
