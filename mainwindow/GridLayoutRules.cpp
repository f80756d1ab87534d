/*
 * Loads and saves the grid's column layout as four settings sections, each keyed "TzGrid1[n]" per
 * column. Loading reads n = 0, 1, … until a field reads "Unknown". Saving writes an "Unknown"
 * field just after the last column, so a shorter layout reads back at its own length.
 */
#include "GridLayoutRules.h"

#include "SettingsFile.h"

namespace vardel {

namespace {

std::string key(std::size_t n)
{
    return "TzGrid1[" + std::to_string(n) + "]";
}

}  // namespace

std::vector<GridColumnSetting> loadGridLayout(const SettingsFile& settings)
{
    std::vector<GridColumnSetting> columns;
    // The first missing field ends the layout, so a gap drops every column after it.
    for (std::size_t n = 0;; ++n) {
        std::string field = settings.ReadString("ShowGridFields", key(n), "Unknown");
        if (field == "Unknown")
            break;
        std::string align = settings.ReadString("ShowGridAlignment", key(n), "Left");
        // Only the first character counts: "Right" gives 'R', "Center" gives 'C', and blank or
        // anything else gives 'L'. A missing width reads as 1 and a missing title as "Unknown".
        char first = align.empty() ? 'L' : align[0];
        columns.push_back({field, settings.ReadString("ShowGridTitles", key(n), "Unknown"),
                           settings.ReadInteger("ShowGridWidths", key(n), 1),
                           first == 'C' || first == 'R' ? first : 'L'});
    }
    return columns;
}

void saveGridLayout(SettingsFile& settings, const std::vector<GridColumnSetting>& columns)
{
    for (std::size_t n = 0; n < columns.size(); ++n) {
        const GridColumnSetting& c = columns[n];
        settings.WriteString("ShowGridFields", key(n), c.field);
        settings.WriteString("ShowGridTitles", key(n), c.title);
        settings.WriteInteger("ShowGridWidths", key(n), c.width);
        // The words are written in full, and loading reads back only their first letter.
        settings.WriteString("ShowGridAlignment", key(n),
                             c.alignment == 'C'   ? "Center"
                             : c.alignment == 'R' ? "Right"
                                                  : "Left");
    }
    // A shorter layout than the one saved before ends here.
    settings.WriteString("ShowGridFields", key(columns.size()), "Unknown");
}

}  // namespace vardel
