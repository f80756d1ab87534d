/*
 * Answers what the show dates row under the cursor offers. positionOnShow must move the cursor to
 * the right show first. Agility, obedience, rally and family obedience look for any true flag
 * named by a day/trial prefix plus an event suffix, such as "d2t1ro". Weight pull reads the two
 * per-day flags.
 */
#include "ShowOfferings.h"

#include "NumberText.h"
#include "Tdmod.h"

namespace vardel {

namespace {

bool anyTrial(Tdmod& dmod, const char* suffix)
{
    TTzDbf& dates = dmod.ShowDates;
    // A closed table, end of file or record number 0 means there is no current row, so nothing
    // counts as offered.
    if (!dates.Active() || dates.Eof() || dates.RecNo() == 0)
        return false;
    for (const char* dayTrial : {"d1t1", "d1t2", "d2t1", "d2t2"}) {
        if (dates.GetFieldBool(std::string(dayTrial) + suffix))
            return true;
    }
    return false;
}

}  // namespace

bool positionOnShow(Tdmod& dmod, int showNumber)
{
    TTzDbf& dates = dmod.ShowDates;
    if (!dates.Active())
        return false;
    // The lookup runs on the SHOWNUM tag, so afterwards the table stays in that order, not in the
    // one it had before.
    dates.SetOrderToTag("SHOWNUM");
    return dates.Find(formatNumber(showNumber, 5, 0));
}

bool agilityOffered(Tdmod& dmod)
{
    return anyTrial(dmod, "ag");
}

bool obedienceOffered(Tdmod& dmod)
{
    return anyTrial(dmod, "ob");
}

bool rallyOffered(Tdmod& dmod)
{
    return anyTrial(dmod, "ro");
}

bool familyObedienceOffered(Tdmod& dmod)
{
    return anyTrial(dmod, "fo");
}

bool weightPullOffered(Tdmod& dmod)
{
    TTzDbf& dates = dmod.ShowDates;
    if (!dates.Active() || dates.Eof() || dates.RecNo() == 0)
        return false;
    return dates.GetFieldBool("d1wp") || dates.GetFieldBool("d2wp");
}

std::string dateOfDay(Tdmod& dmod, char day)
{
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return std::string();
    DbfDate first = dmod.ShowDates.GetFieldDate("show_date");
    if (first.isEmpty())
        return std::string();
    // Day '2' is show_date plus one calendar day. Any other character, '1' included, gives
    // show_date itself.
    return (day == '2' ? first.addDays(1) : first).toText();
}

}  // namespace vardel
