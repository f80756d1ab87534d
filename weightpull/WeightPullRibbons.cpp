/*
 * Fills the ribbon label table from the results of the loaded class and describes the label that
 * prints it. `fillWeightPullRibbons` empties `vWpRibbons`, walks `WpResults` and appends zero, one
 * or two labels per row, depending on its place and the choices. It formats the class with
 * `weightPullFullClass` and the place with `weightPullPlaceText`. `weightPullRibbonTemplate`
 * positions the fields written there, and adds fixed captions and a computed "Most Pulled" text.
 */
#include "WeightPullRibbons.h"

#include "NumberRules.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <cctype>

namespace vardel {

std::string weightPullFullClass(const std::string& section, const std::string& weightClass)
{
    // Section "Reg  " with class "50   " gives "Reg 50 lbs"; class "unlimited" gives "Reg
    // Unlimited". The cut to 20 characters comes after the text is built.
    const std::string text =
        !weightClass.empty() && std::toupper(static_cast<unsigned char>(weightClass[0])) == 'U'
            ? rightTrimmed(section) + " Unlimited"
            : rightTrimmed(section) + " " + rightTrimmed(weightClass) + " lbs";
    return text.substr(0, 20);
}

std::string weightPullPlaceText(const std::string& place)
{
    static const char* const kPlaces[] = {"1st", "2nd", "3rd", "4th"};
    // Only the first character counts, so "10" gives "1st". Anything else, empty included, gives
    // one space.
    if (!place.empty() && place[0] >= '1' && place[0] <= '4')
        return kPlaces[place[0] - '1'];
    return " ";
}

int fillWeightPullRibbons(Tdmod& dmod, const WeightPullRibbonChoices& choices,
                          const std::string& clubName, DbfDate showDate)
{
    // The work tables are opened before `vWpRibbons` is emptied and written.
    dmod.openWorkTables();
    TTzDbf& labels = dmod.vWpRibbons;
    labels.Zap();
    TTzDbf& results = dmod.WpResults;
    int count = 0;
    for (results.First(); !results.Eof(); results.Next()) {
        // Status rows and rows without a result sort as 0 here, so only dogs that pulled a weight
        // can get labels.
        if (results.Deleted() || results.GetFieldFloat("srt_pulled") <= 0)
            continue;
        const std::string place = results.GetFieldText("place");
        const bool placed = decimalTextToNumber(place) > 0;
        // Place "2" with `twoPerPlacement` gives two labels, and without it one. An unplaced row
        // gets one only with `qualifyingToo`, otherwise none.
        const int copies = placed                  ? (choices.twoPerPlacement ? 2 : 1)
                           : choices.qualifyingToo ? 1
                                                   : 0;
        // Rows of day "2" are dated the day after `showDate`; any other day uses `showDate`
        // itself.
        const DbfDate date = results.GetFieldText("day") == "2" ? showDate.addDays(1) : showDate;
        for (int copy = 0; copy < copies; ++copy) {
            // Each copy starts from a cleared record before its fields are written and appended.
            labels.ClearRecord();
            labels.PutFieldDate("showdate", date);
            labels.PutFieldText("fullclass", weightPullFullClass(results.GetFieldText("regch"),
                                                                 results.GetFieldText("wclass")));
            for (const char* field : {"reg", "dog", "callname", "bodywt", "wtperbod"})
                labels.PutFieldText(field, results.GetFieldText(field));
            labels.PutFieldText("pulled", results.GetFieldText("maxpulled"));
            labels.PutFieldText("time", results.GetFieldText("runtime"));
            labels.PutFieldText("place", weightPullPlaceText(place));
            // The club name is cut to 60 characters and the owner to 30.
            labels.PutFieldText("clubname", clubName.substr(0, 60));
            labels.PutFieldText("owner", (rightTrimmed(results.GetFieldText("last")) + ", " +
                                          rightTrimmed(results.GetFieldText("first")))
                                             .substr(0, 30));
            labels.AppendRec();
            ++count;
        }
    }
    // The new labels are flushed, then both tables are put back on their first rows for the caller
    // and the printer.
    labels.FlushDbf();
    results.First();
    labels.First();
    return count;
}

LabelTemplate weightPullRibbonTemplate()
{
    using I = LabelItem;
    constexpr bool B = true;
    LabelTemplate t;
    t.add(I::field("showdate", 2.5, 1.5, 17, 7));
    t.add(I::field("clubname", 20, 1.5, 45, 7));
    t.add(I::field("fullclass", 2.5, 5.4, 30, 8, B));
    t.add(I::fixed("Place", "Place", 46, 5.4, 8, 7));
    t.add(I::field("place", 55, 5.4, 9, 8, B));
    t.add(I::field("dog", 2.5, 9.3, 62, 7));
    t.add(I::field("reg", 2.5, 13.2, 24, 7));
    t.add(I::fixed("Wt/Bod", "Wt/Bod", 35, 13.2, 10, 7));
    t.add(I::field("wtperbod", 46, 13.2, 10, 7, B));
    t.add(I::field("owner", 2.5, 17.1, 40, 7));
    t.add(I::fixed("Body Wt", "Body Wt", 44, 17.1, 11, 7));
    t.add(I::field("bodywt", 55, 17.1, 9, 7));
    t.add(I::field("callname", 2.5, 21, 22, 7, B));
    t.add(I::computed(
        "pulled",
        [](RowSource& row) { return "Most Pulled: " + rightTrimmed(row.field("pulled")) + "lbs"; },
        25, 21, 24, 7));
    t.add(I::fixed("Time", "Time", 49, 21, 6, 7));
    t.add(I::field("time", 55, 21, 10, 7));
    return t;
}

}  // namespace vardel
