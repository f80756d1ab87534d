/*
 * Writes an entry's weight pull fields as the panel's day fields are left. Body weight and class
 * section are remembered per day in the markers, so the weight class can be derived from both
 * whichever field is left last.
 */
#include "WeightPullEntry.h"

#include "DerivedFields.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

namespace {

void startEditing(TTzDbf& entries)
{
    // Only a browsing table is put into edit; an entry already being inserted or edited stays in
    // its state.
    if (entries.State() == DataSetState::Browse)
        entries.Edit();
}

}  // namespace

void bodyWeightExit(TTzDbf& entries, EntryMarkers& markers, int day, const std::string& weight)
{
    // Day 2 uses slot 1; any other day number uses slot 0.
    std::size_t index = day == 2 ? 1 : 0;
    markers.bodyWeight[index] = rightTrimmed(weight);
    startEditing(entries);
    entries.PutFieldText(dayField(day, "bodywt"), markers.bodyWeight[index]);
    entries.PutFieldText(dayField(day, "wpdiv"), weightPullDivision(markers.bodyWeight[index]));
}

void classSectionExit(TTzDbf& entries, EntryMarkers& markers, int day, int item)
{
    std::size_t index = day == 2 ? 1 : 0;
    // Items other than 1 and 2 keep the remembered section, and the class is recomputed from it
    // and the remembered body weight.
    if (item == 1)
        markers.classSection[index] = "Reg";
    else if (item == 2)
        markers.classSection[index] = "GrCh";
    startEditing(entries);
    entries.PutFieldText(dayField(day, "wpsec"), markers.classSection[index]);
    entries.PutFieldText(dayField(day, "wpclass"),
                         weightPullClass(markers.bodyWeight[index], markers.classSection[index]));
}

int classSectionItem(const std::string& section)
{
    if (section.empty())
        return 0;
    char first = upperCased(section.substr(0, 1))[0];
    // Example: "grch" gives 2, "Reg" 1 and "x" 0.
    return first == 'G' ? 2 : first == 'R' ? 1 : 0;
}

}  // namespace vardel
