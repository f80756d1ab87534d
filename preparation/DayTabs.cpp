/*
 * Builds the day tab captions of the show windows from a show's row in the show dates table. A
 * show has one or two days, each dated from its first date, and the agility windows mark days that
 * offer no agility.
 */
#include "DayTabs.h"

#include "DbfDate.h"
#include "ShowOfferings.h"
#include "Tdmod.h"

namespace vardel {

namespace {

std::string dayPrefix(int day)
{
    return "Day " + std::to_string(day) + " - ";
}

std::string datedCaption(int day, const std::string& dateText)
{
    return dayPrefix(day) + weekdayName(dateText) + "  " + dateText;
}

int numberOfDays(Tdmod& dmod)
{
    int days = dmod.ShowDates.GetFieldInteger("num_days");
    // Any value below 2, zero included, gives one day; 2 or more gives two.
    return days >= 2 ? 2 : 1;
}

bool dayOffersAgility(Tdmod& dmod, int day)
{
    std::string prefix = "d" + std::to_string(day);
    return dmod.ShowDates.GetFieldBool(prefix + "t1ag") ||
           dmod.ShowDates.GetFieldBool(prefix + "t2ag");
}

std::string dayDate(Tdmod& dmod, int day)
{
    DbfDate first = dmod.ShowDates.GetFieldDate("show_date");
    // Day 2 is the day after show_date; any other day number gives show_date itself.
    return (day == 2 ? first.addDays(1) : first).toText();
}

}  // namespace

std::string weekdayName(const std::string& dateText)
{
    return std::string(DbfDate::fromText(dateText).dayName());
}

std::vector<std::string> showDayCaptions(Tdmod& dmod, int showNumber)
{
    std::vector<std::string> captions;
    if (!positionOnShow(dmod, showNumber))
        return captions;
    // The row is positioned first because numberOfDays and dayDate read the current row.
    for (int day = 1; day <= numberOfDays(dmod); ++day)
        captions.push_back(datedCaption(day, dayDate(dmod, day)));
    return captions;
}

std::vector<std::string> agilityDayCaptions(Tdmod& dmod, int showNumber)
{
    std::vector<std::string> captions;
    if (!positionOnShow(dmod, showNumber))
        return captions;
    int days = numberOfDays(dmod);
    if (days == 1) {
        if (dayOffersAgility(dmod, 1))
            captions.push_back(datedCaption(1, dayDate(dmod, 1)));
        return captions;
    }
    for (int day = 1; day <= 2; ++day) {
        captions.push_back(dayOffersAgility(dmod, day) ? datedCaption(day, dayDate(dmod, day))
                                                       : dayPrefix(day) + "No Agility Classes");
    }
    return captions;
}

}  // namespace vardel
