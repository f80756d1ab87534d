/*
 * Fills the check-in work table with one row per entry, class and day from the entries' flag
 * fields, and supplies the filter, titles, trial marks and date texts the check-in layouts print.
 * fillCheckInTable rebuilds the table from scratch and lifts its filter, so for the day's list
 * restrictCheckInTable has to come after it.
 */
#include "CheckInLists.h"

#include "ClassCodes.h"
#include "ClassLookups.h"
#include "DbfDate.h"
#include "ShowOfferings.h"
#include "Tdmod.h"

#include <array>

namespace vardel {

namespace {

// Indexed by month - 1, so a date's month has to be 1 to 12.
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string dogFull(TTzDbf& entry)
{
    const std::string titles = entry.GetFieldString("titles");
    const std::string dog = entry.GetFieldString("dog");
    // Titles and the dog's name with a blank between, the name alone when the titles field is
    // empty.
    return titles.empty() ? dog : titles + " " + dog;
}

void appendCheckInRow(Tdmod& dmod, Section section, const std::string& flagName, int day, bool t1,
                      bool t2, Notes& notes)
{
    TTzDbf& entry = dmod.TzDbf1;
    TTzDbf& rows = dmod.CheckDB;
    const std::string htDiv = entry.GetFieldText("ht_div");
    // Only agility rows carry a division, as "Div " and the entry's ht_div; for the other sections
    // the empty division also goes into the class sort code.
    const std::string division = section == Section::Agility ? "Div " + htDiv : std::string();
    // Cleared first so that no field of the previously appended row carries over into this one.
    rows.ClearRecord();
    rows.PutFieldText("day", std::to_string(day));
    rows.PutFieldBool("t1", t1);
    rows.PutFieldBool("t2", t2);
    rows.PutFieldText("section", std::string(sectionName(section)));
    rows.PutFieldText("db_key", dbKeyOfFlagField(flagName, htDiv));
    rows.PutFieldText("class", className(dmod, flagName, notes));
    rows.PutFieldText("div", division);
    rows.PutFieldText("srtkey", sortKeyText(classSortCode(dmod, flagName, division, notes)));
    for (const char* field : {"reg", "breed", "first", "last", "handler", "owner_id"})
        rows.PutFieldText(field, entry.GetFieldText(field));
    rows.PutFieldText("armband", entry.GetFieldText("arm"));
    rows.PutFieldText("dogfull", dogFull(entry));
    rows.PutFieldText("ht", entry.GetFieldString("ht"));
    rows.AppendRec();
}

void addEntryRows(Tdmod& dmod, Notes& notes)
{
    TTzDbf& entry = dmod.TzDbf1;
    for (Section section : kFlagSections) {
        for (std::size_t index = 0; index < classCodes(section).size(); ++index) {
            auto flag = [&](int day, int trial) {
                return entry.GetFieldBool(
                    entry.Field(flagFieldPosition(section, day, trial, index)));
            };
            // The class is named by its day 1 trial 1 flag field, so the rows of both days of one
            // class get the same name, key and sort code.
            const std::string flagName = entry.Field(flagFieldPosition(section, 1, 1, index));
            for (int day : {1, 2}) {
                const bool t1 = flag(day, 1);
                const bool t2 = flag(day, 2);
                // One row per day with either trial flag set: a dog entered only in day 2 trial 2
                // gets a single row with t1 false and t2 true.
                if (t1 || t2)
                    appendCheckInRow(dmod, section, flagName, day, t1, t2, notes);
            }
        }
    }
}

}  // namespace

TrialOffers checkInOffers()
{
    // For day 2 trial 1 the predicate reads d2t1ob, d2t1ag, d2t1ro and d2t1fo and is true at the
    // first one set.
    return [](TTzDbf& dates, int day, int trial) {
        const std::string prefix = "d" + std::to_string(day) + "t" + std::to_string(trial);
        for (const char* section : {"ob", "ag", "ro", "fo"})
            if (dates.GetFieldBool(prefix + section))
                return true;
        return false;
    };
}

void fillCheckInTable(Tdmod& dmod, Notes& notes)
{
    TTzDbf& rows = dmod.CheckDB;
    rows.SetFilterTo("");
    rows.Zap();
    TTzDbf& entry = dmod.TzDbf1;
    for (entry.First(); !entry.Eof(); entry.Next()) {
        if (!entry.Deleted())
            addEntryRows(dmod, notes);
    }
    // The appended rows are written out once, after the whole walk.
    rows.FlushDbf();
}

void restrictCheckInTable(Tdmod& dmod, int day, CheckInTrials trials)
{
    TTzDbf& rows = dmod.CheckDB;
    rows.SetOrderToTag("OWNER");
    // The day is compared as text because appendCheckInRow stores it with PutFieldText. Day 2 with
    // trial 1 alone gives: day = "2" .AND. t1.
    std::string filter = "day = \"" + std::to_string(day) + "\"";
    if (!(trials.trial1 && trials.trial2))
        filter += trials.trial1 ? " .AND. t1" : " .AND. t2";
    rows.SetFilterTo(filter);
    rows.First();
}

std::string checkInDayTitle(CheckInTrials trials)
{
    const char* which = trials.trial1 && trials.trial2 ? "Trials #1 & #2"
                        : trials.trial1                ? "Trials #1 Only"
                                                       : "Trials #2 Only";
    return std::string("Check-In List By Owners (All Classes - ") + which + ") for ";
}

std::string checkInTrialMarks(CheckInTrials trials, bool t1, bool t2)
{
    if (trials.trial1) {
        // Two blanks stand in for a missing T1 so that a following "   T2" sits five blanks in,
        // the same place as in the trial-2-only form.
        std::string marks = t1 ? "T1" : "  ";
        if (trials.trial2 && t2)
            marks += "   T2";
        return marks;
    }
    return t2 ? "     T2" : "";
}

std::string multiDayMarks(MultiDayList list, bool d1t1, bool d1t2, bool d2t1, bool d2t2)
{
    auto mark = [](bool entered) { return entered ? std::string("x") : std::string("-"); };
    const std::string dayGap = list == MultiDayList::byClass ? "   " : "     ";
    // E.g. the class list with only day 1 trial 1 entered gives "x -   - - ".
    return mark(d1t1) + " " + mark(d1t2) + dayGap + mark(d2t1) + " " + mark(d2t2) + " ";
}

std::string longDateText(const DbfDate& date)
{
    if (date.isEmpty())
        return "";
    return std::string(kMonthNames[static_cast<std::size_t>(date.month() - 1)]) + " " +
           std::to_string(date.day()) + ", " + std::to_string(date.year());
}

std::string showDatesText(Tdmod& dmod)
{
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return "";
    TTzDbf& dates = dmod.ShowDates;
    const DbfDate first = dates.GetFieldDate("show_date");
    // Any day count other than 2 prints the first date with its weekday; a two-day show's second
    // date is the first plus one day, not read from the table.
    if (dates.GetFieldInteger("num_days") != 2)
        return std::string(first.dayName()) + " " + longDateText(first);
    return longDateText(first) + " - " + longDateText(first.addDays(1));
}

}  // namespace vardel
