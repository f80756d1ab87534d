#pragma once

#include <string>
#include <vector>

namespace vardel {

class SettingsFile;

// One remembered column of the show grid window.
struct GridColumnSetting {
    std::string field;
    std::string title;
    int width = 1;
    char alignment = 'L';  // 'L', 'R' or 'C'
    bool operator==(const GridColumnSetting&) const = default;
};

// The saved layout under `TzGrid1[n]`; empty when none was saved (key [0] reads "Unknown").
std::vector<GridColumnSetting> loadGridLayout(const SettingsFile& settings);
// Writes every column in display order under its index.
void saveGridLayout(SettingsFile& settings, const std::vector<GridColumnSetting>& columns);

}  // namespace vardel
