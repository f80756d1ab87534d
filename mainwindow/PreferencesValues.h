#pragma once

#include <string>

namespace vardel {

class ProgramSettings;

// What the preferences window shows and stores, as plain values: the rule behind its load and
// save, apart from the widgets.
struct PreferencesValues {
    std::string clubName, clubId;
    std::string secretaryName, phone, email, address, city, state, zip;
    std::string commentLine;
    bool enterAsTab = true, pgdnAsSave = true, autoCaps = true, useCallName = false;
    int armbandCreation = 1;  // 0 "AfterAutomatic", 1 "Manual", 2 "InputAutomatic"
    int armbandDigits = 0;    // 0 three digits, 1 four digits
    std::string armbandStart;
    int obedienceClasses = 1;  // 0 "BOnly", 1 "Normal", 2 "All"
    int agilityClasses = 1;

    static PreferencesValues load(const ProgramSettings& settings);
    void save(ProgramSettings& settings) const;
};

// The comment line used when none was set.
extern const char* const kDefaultCommentLine;

}  // namespace vardel
