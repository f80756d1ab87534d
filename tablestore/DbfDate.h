#pragma once

#include <cstdint>
#include <string>

namespace vardel {

// A calendar date held as a Julian day number, or empty. Day number 0 (the type's epoch) is the
// empty date, as dBase dates of zero are.
class DbfDate {
public:
    DbfDate() = default;
    static DbfDate fromYmd(int year, int month, int day);  // empty when not a valid date
    static DbfDate fromDayNumber(int32_t day) { return DbfDate(day); }
    // "YYYYMMDD" as stored; blank or invalid text gives the empty date.
    static DbfDate fromDtos(const char* text);
    // "MM/DD/YYYY" (also M/D/YYYY and two-digit years, 50-99 as 19xx); invalid gives empty.
    static DbfDate fromText(const std::string& text);

    bool isEmpty() const { return day_ == 0; }
    int32_t dayNumber() const { return day_; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfWeek() const;  // 1 = Sunday .. 7 = Saturday; 0 when empty

    std::string dtos() const;    // "YYYYMMDD", or eight blanks when empty
    std::string toText() const;  // "MM/DD/YYYY", or "  /  /    " when empty

    DbfDate addDays(int32_t days) const { return isEmpty() ? *this : DbfDate(day_ + days); }

    friend bool operator==(DbfDate a, DbfDate b) { return a.day_ == b.day_; }

private:
    explicit DbfDate(int32_t day) : day_(day) {}
    void toYmd(int& year, int& month, int& day) const;
    int32_t day_ = 0;
};

bool isValidDate(int year, int month, int day);

}  // namespace vardel
