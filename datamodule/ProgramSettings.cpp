/*
 * Maps each setting to a section and key of gendefs.ini through SettingsFile. Each getter is a
 * single read with its default, and each setter the matching write. Nothing is cached here, so
 * every call goes to file_, and a value written is seen by the next read from any reader. Section
 * names shared by several keys are constants; grid columns are keyed by index through gridKey, and
 * the two gate sheets choose their section by enum.
 */
#include "ProgramSettings.h"

#include "ProgramFolders.h"
#include "TextRules.h"

#include <algorithm>

namespace vardel {

namespace {

// The default of most text keys, so a caller cannot tell a key that holds "Unknown" from a missing
// one.
constexpr const char* kUnknown = "Unknown";
// One constant per shared section, so that each getter and its setter name the same section.
constexpr const char* kClub = "ClubInfo";
constexpr const char* kSecretary = "SecretaryInfo";
constexpr const char* kPreferences = "Preferences";
constexpr const char* kHiCombined = "HiCombinedReports";
constexpr const char* kLastShow = "LastShow";

std::string gridKey(int column)
{
    // Column 3 gives "TzGrid1[3]"; the index is not range-checked, so -1 gives "TzGrid1[-1]".
    return "TzGrid1[" + std::to_string(column) + "]";
}

const char* gateSheetSection(GateSheet sheet)
{
    // Any value other than Agility selects the Rally section.
    return sheet == GateSheet::Agility ? "AgilityGateSheetSettings" : "RallyGateSheetSettings";
}

}  // namespace

// An existing file spelled in another letter case is used as it is.
ProgramSettings::ProgramSettings(const std::filesystem::path& programFolder)
    : file_(findFileNoCase(programFolder, "gendefs.ini"))
{
}

std::string ProgramSettings::clubName() const
{
    // Only the club name is trimmed: "Club  " is stored as written and read back as "Club".
    return rightTrimmed(file_.ReadString(kClub, "ClubName", kUnknown));
}

void ProgramSettings::setClubName(const std::string& value)
{
    file_.WriteString(kClub, "ClubName", value);
}

std::string ProgramSettings::clubId() const
{
    // Returned as stored, trailing blanks included, unlike the club name.
    return file_.ReadString(kClub, "ClubID", kUnknown);
}

void ProgramSettings::setClubId(const std::string& value)
{
    file_.WriteString(kClub, "ClubID", value);
}

std::string ProgramSettings::secretaryName() const
{
    // The secretary's fields are read and written exactly as typed, with no trimming or checks.
    return file_.ReadString(kSecretary, "Name", kUnknown);
}

void ProgramSettings::setSecretaryName(const std::string& value)
{
    file_.WriteString(kSecretary, "Name", value);
}

std::string ProgramSettings::secretaryAddress() const
{
    return file_.ReadString(kSecretary, "Address", kUnknown);
}

void ProgramSettings::setSecretaryAddress(const std::string& value)
{
    file_.WriteString(kSecretary, "Address", value);
}

std::string ProgramSettings::secretaryCity() const
{
    return file_.ReadString(kSecretary, "City", kUnknown);
}

void ProgramSettings::setSecretaryCity(const std::string& value)
{
    file_.WriteString(kSecretary, "City", value);
}

std::string ProgramSettings::secretaryState() const
{
    return file_.ReadString(kSecretary, "State", kUnknown);
}

void ProgramSettings::setSecretaryState(const std::string& value)
{
    file_.WriteString(kSecretary, "State", value);
}

std::string ProgramSettings::secretaryZip() const
{
    return file_.ReadString(kSecretary, "Zip", kUnknown);
}

void ProgramSettings::setSecretaryZip(const std::string& value)
{
    file_.WriteString(kSecretary, "Zip", value);
}

std::string ProgramSettings::secretaryPhone() const
{
    return file_.ReadString(kSecretary, "Phone", kUnknown);
}

void ProgramSettings::setSecretaryPhone(const std::string& value)
{
    file_.WriteString(kSecretary, "Phone", value);
}

std::string ProgramSettings::secretaryEmail() const
{
    return file_.ReadString(kSecretary, "Email", kUnknown);
}

void ProgramSettings::setSecretaryEmail(const std::string& value)
{
    file_.WriteString(kSecretary, "Email", value);
}

std::string ProgramSettings::commentLine() const
{
    return file_.ReadString(kPreferences, "Line1", kUnknown);
}

void ProgramSettings::setCommentLine(const std::string& value)
{
    file_.WriteString(kPreferences, "Line1", value);
}

bool ProgramSettings::enterAsTab(bool fallback) const
{
    // The fallback comes from the caller, so a missing key reads true in Preferences::load, which
    // passes kEditingKeysDefault.
    return file_.ReadBool(kPreferences, "EnterAsTab", fallback);
}

void ProgramSettings::setEnterAsTab(bool value)
{
    // Once written, the stored value wins over every reader's fallback.
    file_.WriteBool(kPreferences, "EnterAsTab", value);
}

bool ProgramSettings::pgdnAsSave(bool fallback) const
{
    return file_.ReadBool(kPreferences, "PgdnAsSave", fallback);
}

void ProgramSettings::setPgdnAsSave(bool value)
{
    file_.WriteBool(kPreferences, "PgdnAsSave", value);
}

bool ProgramSettings::autoCaps(bool fallback) const
{
    return file_.ReadBool(kPreferences, "AutoCaps", fallback);
}

void ProgramSettings::setAutoCaps(bool value)
{
    file_.WriteBool(kPreferences, "AutoCaps", value);
}

std::string ProgramSettings::armbands(const std::string& fallback) const
{
    // Read raw; Preferences::load trims and upper-cases it before testing the first letter.
    return file_.ReadString(kPreferences, "Armbands", fallback);
}

void ProgramSettings::setArmbands(const std::string& value)
{
    file_.WriteString(kPreferences, "Armbands", value);
}

int ProgramSettings::backupsKept() const
{
    // "Keep=0" or a negative value reads as 1, and a missing key as 30.
    return std::max(1, file_.ReadInteger("Backups", "Keep", 30));
}

void ProgramSettings::setBackupsKept(int value)
{
    // Written unchecked, so a stored 0 still reads back as 1.
    file_.WriteInteger("Backups", "Keep", value);
}

int ProgramSettings::armbandDigits() const
{
    // Not range-checked, so whatever integer is stored is returned.
    return file_.ReadInteger(kPreferences, "Digits", 3);
}

void ProgramSettings::setArmbandDigits(int value)
{
    file_.WriteInteger(kPreferences, "Digits", value);
}

std::string ProgramSettings::armbandStart() const
{
    // Kept as text; no number is read from it here.
    return file_.ReadString(kPreferences, "ArmbandStart", "101");
}

void ProgramSettings::setArmbandStart(const std::string& value)
{
    file_.WriteString(kPreferences, "ArmbandStart", value);
}

bool ProgramSettings::useCallName() const
{
    return file_.ReadBool(kPreferences, "UseCallName", false);
}

void ProgramSettings::setUseCallName(bool value)
{
    file_.WriteBool(kPreferences, "UseCallName", value);
}

std::string ProgramSettings::hiCombinedObedience() const
{
    // Returned as stored, with no check against "BOnly", "Normal" or "All".
    return file_.ReadString(kHiCombined, "Obed", "Normal");
}

void ProgramSettings::setHiCombinedObedience(const std::string& value)
{
    file_.WriteString(kHiCombined, "Obed", value);
}

std::string ProgramSettings::hiCombinedAgility() const
{
    return file_.ReadString(kHiCombined, "Agil", "Normal");
}

void ProgramSettings::setHiCombinedAgility(const std::string& value)
{
    file_.WriteString(kHiCombined, "Agil", value);
}

std::string ProgramSettings::lastOpenedShow() const
{
    // Gives "Unknown" rather than an empty path when no show has been opened, so a caller must
    // test for that word.
    return file_.ReadString(kLastShow, "LastOpenedShow", kUnknown);
}

void ProgramSettings::setLastOpenedShow(const std::string& value)
{
    file_.WriteString(kLastShow, "LastOpenedShow", value);
}

std::string ProgramSettings::lastShow() const
{
    return file_.ReadString(kLastShow, "LastShow", kUnknown);
}

void ProgramSettings::setLastShow(const std::string& value)
{
    file_.WriteString(kLastShow, "LastShow", value);
}

std::string ProgramSettings::gridField(int column) const
{
    return file_.ReadString("ShowGridFields", gridKey(column), kUnknown);
}

void ProgramSettings::setGridField(int column, const std::string& value)
{
    file_.WriteString("ShowGridFields", gridKey(column), value);
}

std::string ProgramSettings::gridTitle(int column) const
{
    return file_.ReadString("ShowGridTitles", gridKey(column), kUnknown);
}

void ProgramSettings::setGridTitle(int column, const std::string& value)
{
    file_.WriteString("ShowGridTitles", gridKey(column), value);
}

int ProgramSettings::gridWidth(int column) const
{
    // A column with no stored width reads as 1.
    return file_.ReadInteger("ShowGridWidths", gridKey(column), 1);
}

void ProgramSettings::setGridWidth(int column, int value)
{
    file_.WriteInteger("ShowGridWidths", gridKey(column), value);
}

std::string ProgramSettings::gridAlignment(int column) const
{
    return file_.ReadString("ShowGridAlignment", gridKey(column), "Left");
}

void ProgramSettings::setGridAlignment(int column, const std::string& value)
{
    file_.WriteString("ShowGridAlignment", gridKey(column), value);
}

int ProgramSettings::gateSheetClassBreaks(GateSheet sheet) const
{
    // Both gate sheets use the same key names; only the section differs.
    return file_.ReadInteger(gateSheetSection(sheet), "ClassBreaks", 0);
}

void ProgramSettings::setGateSheetClassBreaks(GateSheet sheet, int value)
{
    file_.WriteInteger(gateSheetSection(sheet), "ClassBreaks", value);
}

int ProgramSettings::gateSheetDogName(GateSheet sheet) const
{
    return file_.ReadInteger(gateSheetSection(sheet), "DogName", 0);
}

void ProgramSettings::setGateSheetDogName(GateSheet sheet, int value)
{
    file_.WriteInteger(gateSheetSection(sheet), "DogName", value);
}

}  // namespace vardel
