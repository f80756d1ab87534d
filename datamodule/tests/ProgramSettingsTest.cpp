/*
 * Tests ProgramSettings over gendefs.ini in the program folder. One parameterised case per key
 * checks that reading with no file gives the key's default without creating the file. It also
 * checks that the setter stores the expected text under the named section and key, and that a
 * fresh ProgramSettings reads that text back. Further tests cover defaults that depend on the
 * caller, a settings file named in another case, Preferences::load, and window places saved with
 * one rewrite per window.
 */
#include "ProgramSettings.h"
#include "DataModuleTestSupport.h"
#include "Preferences.h"
#include "WindowRect.h"

#include <functional>

namespace vardel {
namespace {

using testing::CaseName;
using testing::ProgramFolderTest;

// One key of the settings file: where it lives, its default on a missing file, and a value
// written through its accessor together with the text the file then holds.
struct SettingCase {
    std::string name;
    std::string section;
    std::string key;
    std::function<std::string(const ProgramSettings&)>
        read;  // as text: integers in decimal, booleans 1/0
    // Stores one fixed value through the accessor under test.
    std::function<void(ProgramSettings&)> write;
    // What read gives while gendefs.ini does not exist.
    std::string fallback;
    // The text expected in the file after write, and from a fresh read.
    std::string stored;

    // Lets GoogleTest print a case by its name in failure output.
    friend void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramSettingsKeyTest : public ProgramFolderTest,
                               public ::testing::WithParamInterface<SettingCase> {};

TEST_P(ProgramSettingsKeyTest, DefaultsOnMissingFileAndRoundTrip)
{
    const SettingCase& c = GetParam();
    ProgramSettings settings(root);
    EXPECT_EQ(c.read(settings), c.fallback);
    // Reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists(root / "gendefs.ini"));

    c.write(settings);
    // Opens the file directly, so the check sees the stored text and not the accessor's view;
    // "<missing>" makes an absent key fail visibly.
    SettingsFile raw(root / "gendefs.ini");
    EXPECT_EQ(raw.ReadString(c.section, c.key, "<missing>"), c.stored);
    // A new ProgramSettings on the same root must read the value back from the file.
    EXPECT_EQ(c.read(ProgramSettings(root)), c.stored);
}

using Get = std::string (ProgramSettings::*)() const;
using Set = void (ProgramSettings::*)(const std::string&);

// Builds a case for a plain text key by wrapping the getter and setter member pointers in lambdas.
// Every text key writes and expects "Written Value".
SettingCase text(const char* name, const char* section, const char* key, Get get, Set set,
                 const char* fallback)
{
    return {name,
            section,
            key,
            [get](const ProgramSettings& s) { return (s.*get)(); },
            [set](ProgramSettings& s) { (s.*set)("Written Value"); },
            fallback,
            "Written Value"};
}

// Turns a bool read into the "1" or "0" form the file holds, so it compares with stored.
std::string bit(bool value)
{
    return value ? "1" : "0";
}

using PS = ProgramSettings;

// Text keys default to "Unknown", except ArmbandStart ("101") and the two high-combined report
// keys ("Normal").
INSTANTIATE_TEST_SUITE_P(
    TextKeys, ProgramSettingsKeyTest,
    ::testing::Values(
        text("ClubName", "ClubInfo", "ClubName", &PS::clubName, &PS::setClubName, "Unknown"),
        text("ClubID", "ClubInfo", "ClubID", &PS::clubId, &PS::setClubId, "Unknown"),
        text("SecretaryName", "SecretaryInfo", "Name", &PS::secretaryName, &PS::setSecretaryName,
             "Unknown"),
        text("Address", "SecretaryInfo", "Address", &PS::secretaryAddress, &PS::setSecretaryAddress,
             "Unknown"),
        text("City", "SecretaryInfo", "City", &PS::secretaryCity, &PS::setSecretaryCity, "Unknown"),
        text("State", "SecretaryInfo", "State", &PS::secretaryState, &PS::setSecretaryState,
             "Unknown"),
        text("Zip", "SecretaryInfo", "Zip", &PS::secretaryZip, &PS::setSecretaryZip, "Unknown"),
        text("Phone", "SecretaryInfo", "Phone", &PS::secretaryPhone, &PS::setSecretaryPhone,
             "Unknown"),
        text("Email", "SecretaryInfo", "Email", &PS::secretaryEmail, &PS::setSecretaryEmail,
             "Unknown"),
        text("Line1", "Preferences", "Line1", &PS::commentLine, &PS::setCommentLine, "Unknown"),
        text("ArmbandStart", "Preferences", "ArmbandStart", &PS::armbandStart, &PS::setArmbandStart,
             "101"),
        text("Obed", "HiCombinedReports", "Obed", &PS::hiCombinedObedience,
             &PS::setHiCombinedObedience, "Normal"),
        text("Agil", "HiCombinedReports", "Agil", &PS::hiCombinedAgility, &PS::setHiCombinedAgility,
             "Normal"),
        text("LastOpenedShow", "LastShow", "LastOpenedShow", &PS::lastOpenedShow,
             &PS::setLastOpenedShow, "Unknown"),
        text("LastShow", "LastShow", "LastShow", &PS::lastShow, &PS::setLastShow, "Unknown")),
    CaseName());

// Boolean keys are read with fallback true and written false, so the write is a visible change.
// Grid keys live under names like TzGrid1[12], with one section per kind. Agility and Rally gate
// sheets use the same key names in separate sections.
INSTANTIATE_TEST_SUITE_P(
    OtherKeys, ProgramSettingsKeyTest,
    ::testing::Values(
        SettingCase{"EnterAsTab", "Preferences", "EnterAsTab",
                    [](const PS& s) { return bit(s.enterAsTab(true)); },
                    [](PS& s) { s.setEnterAsTab(false); }, "1", "0"},
        SettingCase{"PgdnAsSave", "Preferences", "PgdnAsSave",
                    [](const PS& s) { return bit(s.pgdnAsSave(true)); },
                    [](PS& s) { s.setPgdnAsSave(false); }, "1", "0"},
        SettingCase{"AutoCaps", "Preferences", "AutoCaps",
                    [](const PS& s) { return bit(s.autoCaps(true)); },
                    [](PS& s) { s.setAutoCaps(false); }, "1", "0"},
        SettingCase{"Armbands", "Preferences", "Armbands",
                    [](const PS& s) { return s.armbands(kArmbandsDefault); },
                    [](PS& s) { s.setArmbands("AfterAutomatic"); }, "InputAutomatic",
                    "AfterAutomatic"},
        SettingCase{"Digits", "Preferences", "Digits",
                    [](const PS& s) { return std::to_string(s.armbandDigits()); },
                    [](PS& s) { s.setArmbandDigits(4); }, "3", "4"},
        SettingCase{"UseCallName", "Preferences", "UseCallName",
                    [](const PS& s) { return bit(s.useCallName()); },
                    [](PS& s) { s.setUseCallName(true); }, "0", "1"},
        SettingCase{"GridField", "ShowGridFields", "TzGrid1[3]",
                    [](const PS& s) { return s.gridField(3); },
                    [](PS& s) { s.setGridField(3, "reg"); }, "Unknown", "reg"},
        SettingCase{"GridTitle", "ShowGridTitles", "TzGrid1[0]",
                    [](const PS& s) { return s.gridTitle(0); },
                    [](PS& s) { s.setGridTitle(0, "QRB #"); }, "Unknown", "QRB #"},
        SettingCase{"GridWidth", "ShowGridWidths", "TzGrid1[12]",
                    [](const PS& s) { return std::to_string(s.gridWidth(12)); },
                    [](PS& s) { s.setGridWidth(12, 85); }, "1", "85"},
        SettingCase{"GridAlignment", "ShowGridAlignment", "TzGrid1[5]",
                    [](const PS& s) { return s.gridAlignment(5); },
                    [](PS& s) { s.setGridAlignment(5, "Center"); }, "Left", "Center"},
        SettingCase{
            "AgilityClassBreaks", "AgilityGateSheetSettings", "ClassBreaks",
            [](const PS& s) { return std::to_string(s.gateSheetClassBreaks(GateSheet::Agility)); },
            [](PS& s) { s.setGateSheetClassBreaks(GateSheet::Agility, 1); }, "0", "1"},
        SettingCase{
            "AgilityDogName", "AgilityGateSheetSettings", "DogName",
            [](const PS& s) { return std::to_string(s.gateSheetDogName(GateSheet::Agility)); },
            [](PS& s) { s.setGateSheetDogName(GateSheet::Agility, 2); }, "0", "2"},
        SettingCase{
            "RallyClassBreaks", "RallyGateSheetSettings", "ClassBreaks",
            [](const PS& s) { return std::to_string(s.gateSheetClassBreaks(GateSheet::Rally)); },
            [](PS& s) { s.setGateSheetClassBreaks(GateSheet::Rally, 1); }, "0", "1"},
        SettingCase{
            "RallyDogName", "RallyGateSheetSettings", "DogName",
            [](const PS& s) { return std::to_string(s.gateSheetDogName(GateSheet::Rally)); },
            [](PS& s) { s.setGateSheetDogName(GateSheet::Rally, 1); }, "0", "1"}),
    CaseName());

class ProgramSettingsTest : public ProgramFolderTest {};

TEST_F(ProgramSettingsTest, EditingKeysTakeTheReadersDefaultOnlyWhenMissing)
{
    ProgramSettings settings(root);
    // With no file, the argument decides: kEditingKeysDefault yields true and the owner-dialog
    // default yields false.
    EXPECT_TRUE(settings.enterAsTab(kEditingKeysDefault));
    EXPECT_FALSE(settings.enterAsTab(kEditingKeysDefaultInOwnerDialog));
    EXPECT_TRUE(settings.pgdnAsSave(kEditingKeysDefault));
    EXPECT_FALSE(settings.pgdnAsSave(kEditingKeysDefaultInOwnerDialog));
    EXPECT_TRUE(settings.autoCaps(kEditingKeysDefault));
    EXPECT_FALSE(settings.autoCaps(kEditingKeysDefaultInOwnerDialog));

    settings.setEnterAsTab(true);
    settings.setPgdnAsSave(false);
    settings.setAutoCaps(true);
    // Once a value is written, the stored value wins whatever fallback is passed.
    for (bool fallback : {true, false}) {
        SCOPED_TRACE(fallback);
        EXPECT_TRUE(settings.enterAsTab(fallback));
        EXPECT_FALSE(settings.pgdnAsSave(fallback));
        EXPECT_TRUE(settings.autoCaps(fallback));
    }
}

TEST_F(ProgramSettingsTest, MissingArmbandsReadsDifferentlyPerWindow)
{
    ProgramSettings settings(root);
    // The same missing key reads as InputAutomatic with the main default and as Manual with the
    // preferences-window default.
    EXPECT_EQ(settings.armbands(kArmbandsDefault), "InputAutomatic");
    EXPECT_EQ(settings.armbands(kArmbandsDefaultInPreferencesWindow), "Manual");
    Preferences preferences;
    preferences.load(settings);
    // Preferences loads with the main default, so armbands are numbered on save until Manual is
    // stored.
    EXPECT_TRUE(preferences.numbersArmbandsOnSave());

    // Apply in the preferences window stores what it showed.
    settings.setArmbands(settings.armbands(kArmbandsDefaultInPreferencesWindow));
    preferences.load(settings);
    // load upper-cases the stored value.
    EXPECT_EQ(preferences.armbands, "MANUAL");
    EXPECT_FALSE(preferences.numbersArmbandsOnSave());
}

TEST_F(ProgramSettingsTest, ExistingFileInOtherCaseIsUsed)
{
    // Only an upper-case file name exists, and ProgramSettings must still read it.
    writeFile(root / "GENDEFS.INI", "[ClubInfo]\nClubName=Hill Dogs\n");
    EXPECT_EQ(ProgramSettings(root).clubName(), "Hill Dogs");
}

TEST_F(ProgramSettingsTest, PreferencesLoadWithTheMainWindowsDefaults)
{
    ProgramSettings settings(root);
    Preferences preferences;
    // Sets every field away from what load should produce, so each expectation shows that load
    // overwrote it.
    preferences.enterAsTab = preferences.pgdnAsSave = preferences.autoCaps = false;
    preferences.useCallName = true;
    preferences.armbands = "X";
    preferences.load(settings);
    EXPECT_TRUE(preferences.enterAsTab);
    EXPECT_TRUE(preferences.pgdnAsSave);
    EXPECT_TRUE(preferences.autoCaps);
    EXPECT_EQ(preferences.armbands, "INPUTAUTOMATIC");
    EXPECT_FALSE(preferences.useCallName);

    settings.setEnterAsTab(false);
    settings.setPgdnAsSave(false);
    settings.setAutoCaps(false);
    // Mixed case on disk still loads upper-cased, as "AFTERAUTOMATIC".
    settings.setArmbands("afterAutomatic");
    settings.setUseCallName(true);
    preferences.load(settings);
    EXPECT_FALSE(preferences.enterAsTab);
    EXPECT_FALSE(preferences.pgdnAsSave);
    EXPECT_FALSE(preferences.autoCaps);
    EXPECT_EQ(preferences.armbands, "AFTERAUTOMATIC");
    EXPECT_TRUE(preferences.useCallName);
}

TEST_F(ProgramSettingsTest, WindowRectRoundTrip)
{
    ProgramSettings settings(root);
    // With no section stored, the default WindowRect comes back, and it counts as centred.
    EXPECT_EQ(readWindowPlace(settings.file(), "TMainForm"), WindowRect{});
    EXPECT_TRUE(readWindowPlace(settings.file(), "TMainForm").centred());

    // Snapshot of a static counter; only the difference after the two writes is checked.
    const std::uint64_t rewrites = SettingsFile::rewrites();
    writeWindowPlace(settings.file(), "TMainForm", WindowRect{10, 20, 300, 400});
    // The file still records this window's Left as 5, yet reading the place back gives the default
    // rect.
    writeWindowPlace(settings.file(), "TShowDatesForm", WindowRect{-1, 5, 6, 7});
    EXPECT_EQ(SettingsFile::rewrites(), rewrites + 2);  // one rewrite per window, not per key
    EXPECT_EQ(readWindowPlace(settings.file(), "TMainForm"), (WindowRect{10, 20, 300, 400}));
    // The fourth value of the rect is stored as Width.
    EXPECT_EQ(settings.file().ReadInteger("TMainForm", "Width", 0), 400);
    EXPECT_EQ(settings.file().ReadInteger("TShowDatesForm", "Left", 0), 5);
    // A centred window keeps its other values in the file but they are not used.
    EXPECT_EQ(readWindowPlace(settings.file(), "TShowDatesForm"), WindowRect{});
}

}  // namespace
}  // namespace vardel
