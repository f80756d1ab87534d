#pragma once

#include <string>

namespace vardel {

class TTzDbf;

// A field of a show day in the entry and show dates tables: "d" + day + name ("d1wpsec").
std::string dayField(int day, const char* name);

// Fields of an entry computed from its other fields, and the height and weight pull rules.
// Heights and body weights are the entries' texts, read with the decimal text-to-number rule
// (a text that is not a number counts as 0).

// The sorted list of the class codes the current entry of the show entry table is entered in
// (every true class flag field, plus "WP" for weight pull on either day), compared without
// case, each code once, joined with "," and cut to the 21 characters of `class_sort`.
std::string classSortOf(TTzDbf& entries);
// Computes `class_sort` of the current entry and writes the record directly (no post events).
// REQUIRES: the table is on a record.
void updateClassSort(TTzDbf& entries);

// Whether any agility flag field of the current entry is true.
bool hasAgilityClass(TTzDbf& entries);

struct JumpSortKeys {
    std::string jmpsort;
    std::string crawl;

    bool operator==(const JumpSortKeys&) const = default;
};

// The two-digit jump sort keys: agility entries by height division, veteran and deep chest;
// other entries by shoulder height alone (crawl stays "00"); a negative height gives "00".
JumpSortKeys jumpSortKeys(const std::string& height, const std::string& heightDivision,
                          bool deepChest, bool veteran, bool agility);
// The same for the current entry of the show entry table.
JumpSortKeys jumpSortKeysOf(TTzDbf& entries);

// Height division of a shoulder height: above 20 "3", from 14 up to 20 "2", below 14 "1".
std::string heightDivision(const std::string& height);

struct HeightCheck {
    bool accepted = true;
    std::string message;  // the text to show when not accepted
};
// Whether the shoulder height fits the height division: division "1" up to and including 14,
// "2" up to and including 20, "3" above 20. A height of 0 (or no number) is always accepted.
HeightCheck checkHeightAndDivision(const std::string& height, const std::string& heightDivision);

// Weight pull division: 61 pounds or more "2", otherwise "1".
std::string weightPullDivision(const std::string& bodyWeight);
// Weight pull weight class from the body weight and the class section ("Reg..." regular,
// "G..." grand champion, by the upper-case first letter); empty for any other section.
std::string weightPullClass(const std::string& bodyWeight, const std::string& classSection);

}  // namespace vardel
