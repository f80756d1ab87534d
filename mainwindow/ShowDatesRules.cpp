/*
 * Carries one show dates row between the table and the show dates window and checks it before it
 * is stored. read and write walk the same field names, built from day, trial and section suffix,
 * so the offered flags round-trip. Weight pull type and format go with a per-day "wp" flag.
 * checkBeforeSave and checkDays report one problem with the field to focus, and showNumberInUse
 * decides whether a typed number may go to a new show.
 */
#include "ShowDatesRules.h"

#include "FieldScan.h"
#include "NumberRules.h"
#include "ProgramFolders.h"
#include "ShowFileNames.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

const char* const kNextStepsMessage = "Next Steps for a New Show are:;1.  Judge Assignments;2.  "
                                      "Define Class Order;under TASKS from main menu";
const char* const kClassesModifiedMessage =
    "You must now re-do for classes:;  1 - Define Running Order ;  2 - Judge Assignments;;Also, if "
    "the show is "
    "currently opened, you must [Close It];then [Re-Open it] for the new classes to be shown.";

namespace {

// Indexes are zero-based and names one-based: day 1, trial 0, section 5 gives "d2t1ro".
std::string flagName(int day, int trial, int section)
{
    return "d" + std::to_string(day + 1) + "t" + std::to_string(trial + 1) +
           kOfferedSuffixes[section];
}

// Example: day 0 with "wptype" gives "d1wptype".
std::string dayField(int day, const char* suffix)
{
    return "d" + std::to_string(day + 1) + suffix;
}

}  // namespace

ShowDatesRow ShowDatesRow::read(TTzDbf& dates)
{
    ShowDatesRow row;
    row.showNumber = dates.GetFieldInteger("show_num");
    row.days = dates.GetFieldInteger("num_days");
    DbfDate date = dates.GetFieldDate("show_date");
    // An empty stored date becomes empty text, which checkBeforeSave refuses later.
    row.dateText = date.isEmpty() ? std::string() : date.toText();
    row.location = dates.GetFieldString("location");
    for (int day = 0; day < 2; ++day) {
        for (int trial = 0; trial < 2; ++trial)
            for (int section = 0; section < 7; ++section)
                row.offered[day][trial][section] =
                    dates.GetFieldBool(flagName(day, trial, section));
        // Type and format are read only for a day whose weight pull flag is set, so an unflagged
        // day reads back with both empty.
        if (dates.GetFieldBool(dayField(day, "wp"))) {
            row.weightPullType[day] = dates.GetFieldString(dayField(day, "wptype"));
            row.weightPullFormat[day] = dates.GetFieldString(dayField(day, "wpfmt"));
        }
    }
    return row;
}

void ShowDatesRow::write(TTzDbf& dates) const
{
    dates.PutFieldInteger("show_num", showNumber);
    dates.PutFieldInteger("num_days", days);
    dates.PutFieldDate("show_date", DbfDate::fromText(dateText));
    dates.PutFieldText("location", location);
    for (int day = 0; day < 2; ++day) {
        for (int trial = 0; trial < 2; ++trial)
            for (int section = 0; section < 7; ++section)
                dates.PutFieldBool(flagName(day, trial, section), offered[day][trial][section]);
        // The day's weight pull flag is derived from whether a type was chosen.
        bool pulls = !weightPullType[day].empty();
        dates.PutFieldBool(dayField(day, "wp"), pulls);
        // An unchosen type or format keeps what the row holds.
        if (pulls)
            dates.PutFieldText(dayField(day, "wptype"), weightPullType[day]);
        if (!weightPullFormat[day].empty())
            dates.PutFieldText(dayField(day, "wpfmt"), weightPullFormat[day]);
    }
}

bool ShowDatesRow::anyClass() const
{
    // Any chosen weight pull type or any set offered flag, on either day and trial, is enough.
    for (int day = 0; day < 2; ++day) {
        if (!weightPullType[day].empty())
            return true;
        for (int trial = 0; trial < 2; ++trial)
            for (bool flag : offered[day][trial])
                if (flag)
                    return true;
    }
    return false;
}

std::optional<ShowDatesProblem> checkBeforeSave(const ShowDatesRow& row)
{
    // A location of spaces only counts as missing; the location is checked first, then the
    // classes, then the date.
    if (rightTrimmed(row.location).empty())
        return ShowDatesProblem{ShowDatesField::Location, "You must specify a Show Location"};
    if (!row.anyClass())
        return ShowDatesProblem{ShowDatesField::FirstAgility,
                                "You haven't indicated any classes!  Please do so."};
    // Date text that yields an empty DbfDate is refused just like a blank date.
    if (DbfDate::fromText(row.dateText).isEmpty())
        return ShowDatesProblem{ShowDatesField::Date, "You must specify a Show Date"};
    return std::nullopt;
}

std::optional<ShowDatesProblem> checkDays(int& days)
{
    if (days <= 2)
        return std::nullopt;
    // The caller's count is lowered to 2 as well as reported; values of 2 or less pass unchanged.
    days = 2;
    return ShowDatesProblem{ShowDatesField::Days, "Maximum # of Days is 2"};
}

bool showNumberInUse(Tdmod& dmod, int showNumber)
{
    FieldScan numbers(dmod.ShowDates, "show_num");
    for (uint32_t n = 1; n <= numbers.recordCount(); ++n) {
        // Each stored show number is compared as parsed from its field text.
        if (wholeNumberFromText(numbers.text(n)) == showNumber)
            return true;
    }
    // Numbers outside 1..99999 count as in use, so they can never be chosen.
    if (showNumber < 1 || showNumber > 99999)
        return true;
    const ProgramFolders& folders = dmod.folders();
    if (std::filesystem::exists(folders.showDataFolder(showNumber)))
        return true;
    std::error_code error;
    const std::string prefix = showFileNamePrefix(showNumber);
    // A missing shows folder ends the loop at once through the error code; any file whose name
    // starts with the show's prefix counts as that show's.
    for (const auto& entry : std::filesystem::directory_iterator(folders.shows(), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

}  // namespace vardel
