/*
 * Supplies the day tabs, trial list and class list of the report windows from the open show's
 * dates row and running order. A TrialOffers callback decides whether a day and trial offers
 * something; sectionOffers builds one that reads the dates row flag "d<day>t<trial>" plus the
 * section's suffix. reportDayTabs and reportTrials pair that callback with the section's
 * no-classes wording. reportClasses works on its own, scanning the running order for rows of the
 * chosen day, trial and section.
 */
#include "ReportChoices.h"

#include "NumberRules.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <algorithm>

namespace vardel {

namespace {

// The trailing empty return is reached only for a value outside the four enumerators.
const char* noClassesWording(Section section)
{
    switch (section) {
    case Section::Agility: return "No Agility Classes";
    case Section::Obedience: return "No Obed Classes";
    case Section::Rally: return "No Rally Classes";
    case Section::FamObed: return "No Family Obedience Classes";
    }
    return "";
}

}  // namespace

TrialOffers sectionOffers(Section section)
{
    return [section](TTzDbf& dates, int day, int trial) {
        return dates.GetFieldBool("d" + std::to_string(day) + "t" + std::to_string(trial) +
                                  offeredFlagSuffix(section));
    };
}

std::vector<DayTab> showDayTabs(Tdmod& dmod, const TrialOffers& offers,
                                const std::string& noClassesWording)
{
    std::vector<DayTab> tabs;
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return tabs;
    TTzDbf& dates = dmod.ShowDates;
    // Any num_days other than 2 gives one day; day 2's date is show_date plus one.
    const int days = dates.GetFieldInteger("num_days") == 2 ? 2 : 1;
    const DbfDate first = dates.GetFieldDate("show_date");
    for (int day = 1; day <= days; ++day) {
        DayTab tab;
        tab.day = day;
        const DbfDate date = day == 1 ? first : first.addDays(1);
        tab.dateText = date.toText();
        tab.offered = offers(dates, day, 1) || offers(dates, day, 2);
        const std::string prefix = "Day " + std::to_string(day) + " - ";
        // A day shows its date when it offers something or no wording was given, so passing ""
        // dates every tab. On a one-day show an empty day stops the loop before its tab is pushed,
        // giving no tabs; on a two-day show it gets the wording tab.
        const bool dated = tab.offered || noClassesWording.empty();
        tab.text = dated ? prefix + std::string(date.dayName()) + "  " + tab.dateText
                         : prefix + noClassesWording;
        if (days == 1 && !dated)
            break;
        tabs.push_back(tab);
    }
    return tabs;
}

std::vector<int> offeringTrials(Tdmod& dmod, const TrialOffers& offers, int day)
{
    std::vector<int> trials;
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return trials;
    for (int trial : {1, 2})
        if (offers(dmod.ShowDates, day, trial))
            trials.push_back(trial);
    return trials;
}

std::vector<DayTab> reportDayTabs(Tdmod& dmod, Section section)
{
    return showDayTabs(dmod, sectionOffers(section), noClassesWording(section));
}

std::vector<int> reportTrials(Tdmod& dmod, Section section, int day)
{
    return offeringTrials(dmod, sectionOffers(section), day);
}

std::vector<ClassChoice> reportClasses(Tdmod& dmod, Section section, int day, int trial,
                                       ClassListStyle style)
{
    dmod.openRunOrder(dmod.currentShowNumber);
    TTzDbf& runOrder = dmod.RunOrder;
    runOrder.SetOrderToTag("RUNKEY");
    const std::string dayTrial = std::to_string(day) + std::to_string(trial);
    struct Row {
        std::string ring, name, division, dbKey;
    };
    std::vector<Row> rows;
    int highestRing = 0;
    for (runOrder.First(); !runOrder.Eof(); runOrder.Skip(1)) {
        if (runOrder.Deleted())
            continue;
        const std::string ring = rightTrimmed(runOrder.GetFieldString("ring"));
        // highestRing is taken over every row that is not deleted, of any day, trial or section,
        // so a second ring anywhere in the show puts "Ring n" before every choice.
        highestRing = std::max(highestRing, wholeNumberFromText(ring));
        // The match uses the raw fields joined together, so day 1 trial 2 must read exactly "12".
        if (runOrder.GetFieldString("day_num") + runOrder.GetFieldString("trial_num") != dayTrial ||
            trimmed(runOrder.GetFieldString("section")) != sectionName(section))
            continue;
        rows.push_back({ring, trimmed(runOrder.GetFieldString("classname")),
                        trimmed(runOrder.GetFieldString("div")),
                        rightTrimmed(runOrder.GetFieldString("db_key"))});
    }
    // Leaves the running order on its first row after the scan.
    runOrder.First();
    std::vector<ClassChoice> choices;
    for (const Row& row : rows) {
        std::string text = highestRing >= 2 ? "Ring " + row.ring + "    " : std::string();
        text += row.name;
        if (style.divisionSeparator && !row.division.empty())
            text += style.divisionSeparator + row.division;
        const std::string key = dayTrial + row.dbKey;
        // With rallyThreeByDivision, a Rally class whose db_key starts with "R3" gives three
        // choices, each with " Div 1", " Div 2" or " Div 3" appended to the text and the same
        // digit appended to the key.
        if (style.rallyThreeByDivision && section == Section::Rally &&
            row.dbKey.starts_with("R3")) {
            for (const char* division : {"1", "2", "3"})
                choices.push_back({text + " Div " + division, key + division});
        } else {
            choices.push_back({text, key});
        }
    }
    return choices;
}

}  // namespace vardel
