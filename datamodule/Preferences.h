#pragma once

#include <string>

namespace vardel {

class ProgramSettings;

// The preference values every window reads from memory. The main window loads them at start and
// each time it is activated; the preferences window updates the three editing keys on Apply.
struct Preferences {
    bool enterAsTab = true;  // Enter moves to the next field
    bool pgdnAsSave = true;  // PageUp/PageDown save, Esc cancels, arrows move between fields
    bool autoCaps = true;    // automatic capitals in name fields
    std::string armbands = "INPUTAUTOMATIC";  // right-trimmed and upper-cased
    bool useCallName = false;

    // Reads the values with the main window's defaults.
    void load(const ProgramSettings& settings);
    // Whether armbands are numbered when an entry is saved ("Armbands" starting with "I").
    bool numbersArmbandsOnSave() const { return !armbands.empty() && armbands.front() == 'I'; }
};

}  // namespace vardel
