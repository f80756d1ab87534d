#pragma once

#include <string>

namespace vardel {

// How typed scores, times and amounts are read: "$" removed, leading blanks and "+" dropped, a
// leading "-" gives the sign, the text cut at the first blank and at the first character that is
// not a digit, "-", "." or ",", thousands separators removed, a leading "." read as "0."; an
// empty rest is 0.
double decimalTextToNumber(const std::string& text);

// How owner ids, show numbers and typed record numbers are read: leading blanks, one "+" and
// blanks again removed, thousands separators and the first "$" removed, the text cut at the first
// blank and at the first character that is neither a digit nor "-"; the rest converted (empty or
// unreadable gives 0) and clamped to -32768 .. 32767.
int wholeNumberFromText(const std::string& text);

// Owner ids read as wholeNumberFromText reads them, without the clamp: five-digit ids go up to
// 99999, and a clamped read would hand out the same next id again and again after 32767. Only
// values beyond int itself are held at its limits.
int ownerIdFromText(const std::string& text);

// A number as times and differences are written: two decimals, right-aligned in `width`
// characters when that is wider ("  12.00").
std::string twoDecimalText(double value, int width = 0);

}  // namespace vardel
