#pragma once

#include <array>
#include <optional>
#include <string>

namespace vardel {

class Tdmod;
class TTzDbf;

// The offered-section flags of one day and trial, in the order of the window's check boxes.
inline constexpr std::array<const char*, 7> kOfferedSuffixes = {"ag", "ob", "sub", "gn",
                                                                "go", "ro", "fo"};
inline constexpr std::array<const char*, 7> kOfferedCaptions = {
    "Agility Classes", "All Regular Obedience Classes", "Sub-Novice", "Grad Novice", "Grad Open",
    "Rally Classes",   "Family Obedience Class"};
inline constexpr std::array<const char*, 3> kWeightPullTypes = {"Wheels", "Snow", "Rails"};
inline constexpr std::array<const char*, 2> kWeightPullFormats = {"A", "B"};

// One row of the show dates table as the window edits it.
struct ShowDatesRow {
    int showNumber = 0;
    int days = 1;
    std::string dateText;  // "MM/DD/YYYY" or empty
    std::string location;
    bool offered[2][2][7] = {};     // [day][trial][section]
    std::string weightPullType[2];  // "" when none chosen
    std::string weightPullFormat[2];

    static ShowDatesRow read(TTzDbf& dates);
    // Puts every field into the table's record buffer (the caller posts).
    void write(TTzDbf& dates) const;
    bool anyClass() const;
};

enum class ShowDatesField { Days, Date, Location, FirstAgility, ShowNumber };

struct ShowDatesProblem {
    ShowDatesField field;
    std::string text;
};

// What Save refuses, in the order it checks: the location, that some class is offered, and a
// valid first day (without one no entry table could be named, and a stored show would have no
// dates to print).
std::optional<ShowDatesProblem> checkBeforeSave(const ShowDatesRow& row);

// "# of Days" above 2 is cut back to 2 with its message.
std::optional<ShowDatesProblem> checkDays(int& days);

// A show number already in the table, or one whose entry table or folder still exists.
bool showNumberInUse(Tdmod& dmod, int showNumber);

extern const char* const kNextStepsMessage;
extern const char* const kClassesModifiedMessage;

}  // namespace vardel
