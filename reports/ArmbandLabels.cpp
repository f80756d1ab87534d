/*
 * Makes the armband labels. Entries are read in NAME order with deleted ones left out; an entry
 * gets one identical label for each chosen day on which it is entered, and none if there is no
 * such day. The dog line shows the call name or the registered name, the owner line may be left
 * blank, and long texts are cut. armbandTemplate places the dog, armband and owner fields for the
 * 10-label, 4-card or 30-label sheet.
 */
#include "ArmbandLabels.h"

#include "ClassCodes.h"
#include "TTzDbf.h"

namespace vardel {

// Tries the flag of every class code of the flag sections in trials 1 and 2 of the day; the first
// flag set ends the search with true.
bool entersDay(const ReportRow& entry, int day)
{
    for (Section section : kFlagSections)
        for (const ClassCode& code : classCodes(section))
            for (int trial = 1; trial <= 2; ++trial)
                if (entry.flag(flagFieldName(day, trial, code)))
                    return true;
    return false;
}

std::vector<ReportRow> armbandLabelRows(TTzDbf& entries, const ArmbandChoices& choices)
{
    // Setting the order here puts the labels in owner-name order.
    entries.SetOrderToTag("NAME");
    std::vector<ReportRow> labels;
    for (const ReportRow& entry : readReportRows(entries, RowsFrom::first, true)) {
        int count = 0;
        for (int day = 1; day <= 2; ++day) {
            // A day is chosen when both days are, or when it is the chosen day. With day 2 chosen,
            // day 1 gives (true == false), which is false, and day 2 gives (false == false), which
            // is true.
            const bool chosen = choices.days == ArmbandDays::both ||
                                (day == 1) == (choices.days == ArmbandDays::day1);
            if (chosen && entersDay(entry, day))
                ++count;
        }
        if (count == 0)
            continue;
        std::string dog = entry.trimmed("dog");
        // The call name replaces the dog's name only when asked for and not blank.
        if (choices.callName && !entry.trimmed("callname").empty())
            dog = entry.trimmed("callname");
        const std::string owner =
            choices.ownerName ? entry.trimmed("first") + " " + entry.trimmed("last") : "";
        // The dog's name is cut to 40 characters and the owner to 43; the armband text is taken as
        // stored.
        const ReportRow label = ReportRow::of({{"dog", dog.substr(0, 40)},
                                               {"armband", entry.text("arm")},
                                               {"owner", owner.substr(0, 43)}});
        // An entry entered on both chosen days gets two copies of its label, for example.
        for (int i = 0; i < count; ++i)
            labels.push_back(label);
    }
    entries.First();
    return labels;
}

LabelTemplate armbandTemplate(const LabelSheet& sheet)
{
    struct Spot {
        double left, top, width, points;
    };
    struct Layout {
        Spot dog, armband, owner;
    };
    static constexpr Layout k30{{2.4, 2.4, 60.6, 8}, {4.2, 7.4, 53.2, 30}, {2.9, 20.1, 61.1, 8}};
    static constexpr Layout k10{{6.1, 2.6, 89.4, 12}, {6.3, 12.7, 89.2, 56}, {6.1, 43.9, 88.9, 10}};
    static constexpr Layout k4{
        {6.1, 2.6, 89.4, 12}, {5.3, 22.2, 118.8, 120}, {32.8, 86.0, 88.9, 10}};
    // The sheet is matched by its labels per sheet; any count other than those of the 10 and 4
    // sheets gets the 30-label layout.
    const Layout& spots = sheet.perSheet() == kSheet10.perSheet()  ? k10
                          : sheet.perSheet() == kSheet4.perSheet() ? k4
                                                                   : k30;
    LabelTemplate layout;
    layout.add(
        LabelItem::field("dog", spots.dog.left, spots.dog.top, spots.dog.width, spots.dog.points));
    // The armband number is drawn centred in its box.
    layout.add(LabelItem::field("armband", spots.armband.left, spots.armband.top,
                                spots.armband.width, spots.armband.points, true,
                                TextAlign::centre));
    layout.add(LabelItem::field("owner", spots.owner.left, spots.owner.top, spots.owner.width,
                                spots.owner.points));
    return layout;
}

}  // namespace vardel
