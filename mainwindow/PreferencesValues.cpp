/*
 * Converts between the stored program settings and the plain values of the preferences window.
 * load reads each setting and replaces an "Unknown" comment line with the default. It also turns
 * stored choice words into list indexes by their first letter. save writes each value back,
 * turning indexes into the stored words and digit choice 0 or 1 into 3 or 4.
 */
#include "PreferencesValues.h"

#include "ProgramSettings.h"
#include "TextRules.h"

namespace vardel {

const char* const kDefaultCommentLine =
    "Any Errors?  Please CONTACT the Show Secretary as soon as possible.";

namespace {

// Finds the stored text's first letter, after right-trimming and upper-casing, in `letters` and
// returns its index; empty or unmatched text gives `fallback`. Example: "inputautomatic" against
// "AMI" gives 2, and "xyz" gives the fallback.
int choiceOf(const std::string& stored, const std::string& letters, int fallback)
{
    std::string text = upperCased(rightTrimmed(stored));
    std::size_t at = text.empty() ? std::string::npos : letters.find(text[0]);
    return at == std::string::npos ? fallback : static_cast<int>(at);
}

const char* const kHiCombined[] = {"BOnly", "Normal", "All"};

}  // namespace

PreferencesValues PreferencesValues::load(const ProgramSettings& settings)
{
    PreferencesValues v;
    v.clubName = settings.clubName();
    v.clubId = settings.clubId();
    v.secretaryName = settings.secretaryName();
    v.phone = settings.secretaryPhone();
    v.email = settings.secretaryEmail();
    v.address = settings.secretaryAddress();
    v.city = settings.secretaryCity();
    v.state = settings.secretaryState();
    v.zip = settings.secretaryZip();
    v.commentLine = settings.commentLine();
    if (rightTrimmed(v.commentLine) == "Unknown")
        v.commentLine = kDefaultCommentLine;
    v.enterAsTab = settings.enterAsTab(true);
    v.pgdnAsSave = settings.pgdnAsSave(true);
    v.autoCaps = settings.autoCaps(true);
    v.useCallName = settings.useCallName();
    // The window shows "Manual" when nothing was stored; the main window numbers automatically.
    v.armbandCreation = choiceOf(settings.armbands("Manual"), "AMI", 1);
    // Only a stored 4 selects four digits; any other stored count shows as three.
    v.armbandDigits = settings.armbandDigits() == 4 ? 1 : 0;
    v.armbandStart = settings.armbandStart();
    // B, N and A pick BOnly, Normal and All; anything else shows Normal.
    v.obedienceClasses = choiceOf(settings.hiCombinedObedience(), "BNA", 1);
    v.agilityClasses = choiceOf(settings.hiCombinedAgility(), "BNA", 1);
    return v;
}

void PreferencesValues::save(ProgramSettings& settings) const
{
    settings.setClubName(clubName);
    settings.setClubId(clubId);
    settings.setSecretaryName(secretaryName);
    settings.setSecretaryPhone(phone);
    settings.setSecretaryEmail(email);
    settings.setSecretaryAddress(address);
    settings.setSecretaryCity(city);
    settings.setSecretaryState(state);
    settings.setSecretaryZip(zip);
    // Only the text before the first line break is stored; a comment without one is stored whole.
    settings.setCommentLine(commentLine.substr(0, commentLine.find('\n')));
    settings.setEnterAsTab(enterAsTab);
    settings.setPgdnAsSave(pgdnAsSave);
    settings.setAutoCaps(autoCaps);
    settings.setUseCallName(useCallName);
    // The indexes follow the window's order, which choiceOf reads back by the first letters A, M
    // and I.
    const char* const creations[] = {"AfterAutomatic", "Manual", "InputAutomatic"};
    settings.setArmbands(creations[armbandCreation]);
    settings.setArmbandDigits(armbandDigits == 1 ? 4 : 3);
    settings.setArmbandStart(armbandStart);
    settings.setHiCombinedObedience(kHiCombined[obedienceClasses]);
    settings.setHiCombinedAgility(kHiCombined[agilityClasses]);
}

}  // namespace vardel
