/*
 * Copies the preference values from the settings file into memory, taking the editing keys as on
 * when they are missing.
 */
#include "Preferences.h"

#include "ProgramSettings.h"
#include "TextRules.h"

namespace vardel {

void Preferences::load(const ProgramSettings& settings)
{
    enterAsTab = settings.enterAsTab(kEditingKeysDefault);
    pgdnAsSave = settings.pgdnAsSave(kEditingKeysDefault);
    autoCaps = settings.autoCaps(kEditingKeysDefault);
    // Normalized so that numbersArmbandsOnSave only needs to test for an upper-case 'I':
    // "inputautomatic " still counts.
    armbands = upperCased(rightTrimmed(settings.armbands(kArmbandsDefault)));
    useCallName = settings.useCallName();
}

}  // namespace vardel
