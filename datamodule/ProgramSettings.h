#pragma once

#include "SettingsFile.h"

#include <filesystem>
#include <string>

namespace vardel {

// Defaults that differ by reader. The main window and the armband window number armbands on save
// when "Armbands" is missing, while the preferences window shows "Manual"; the main window and
// the preferences window take the editing keys as on when missing, the owner information dialog
// as off.
inline constexpr const char* kArmbandsDefault = "InputAutomatic";
inline constexpr const char* kArmbandsDefaultInPreferencesWindow = "Manual";
inline constexpr bool kEditingKeysDefault = true;
inline constexpr bool kEditingKeysDefaultInOwnerDialog = false;

enum class GateSheet { Agility, Rally };

// The program's settings file, gendefs.ini in the program folder, one named accessor per key.
// Every call reads or rewrites the file (see SettingsFile); a missing file or key reads the
// default named here; the file is created by the first write. Booleans are stored as 1 and 0.
class ProgramSettings {
public:
    explicit ProgramSettings(const std::filesystem::path& programFolder);

    SettingsFile& file() { return file_; }
    const SettingsFile& file() const { return file_; }

    // [ClubInfo], default "Unknown". The club name is read right-trimmed.
    std::string clubName() const;
    void setClubName(const std::string& value);
    std::string clubId() const;
    void setClubId(const std::string& value);

    // [SecretaryInfo], default "Unknown".
    std::string secretaryName() const;
    void setSecretaryName(const std::string& value);
    std::string secretaryAddress() const;
    void setSecretaryAddress(const std::string& value);
    std::string secretaryCity() const;
    void setSecretaryCity(const std::string& value);
    std::string secretaryState() const;
    void setSecretaryState(const std::string& value);
    std::string secretaryZip() const;
    void setSecretaryZip(const std::string& value);
    std::string secretaryPhone() const;
    void setSecretaryPhone(const std::string& value);
    std::string secretaryEmail() const;
    void setSecretaryEmail(const std::string& value);

    // [Preferences]. "Line1", the comment line of the exhibitor slips, default "Unknown".
    std::string commentLine() const;
    void setCommentLine(const std::string& value);
    // The editing keys and "Armbands" take the reader's default (constants above).
    bool enterAsTab(bool fallback) const;
    void setEnterAsTab(bool value);
    bool pgdnAsSave(bool fallback) const;
    void setPgdnAsSave(bool value);
    bool autoCaps(bool fallback) const;
    void setAutoCaps(bool value);
    std::string armbands(const std::string& fallback) const;
    void setArmbands(const std::string& value);
    // "Digits", default 3.
    int armbandDigits() const;
    void setArmbandDigits(int value);
    // "ArmbandStart", default "101".
    std::string armbandStart() const;
    void setArmbandStart(const std::string& value);
    // "UseCallName", default off.
    bool useCallName() const;
    void setUseCallName(bool value);

    // [HiCombinedReports] "Obed" and "Agil": "BOnly", "Normal" or "All"; default "Normal".
    std::string hiCombinedObedience() const;
    void setHiCombinedObedience(const std::string& value);
    std::string hiCombinedAgility() const;
    void setHiCombinedAgility(const std::string& value);

    // [LastShow], default "Unknown": the full path of the show entry table opened last, and the
    // last show processed into the mailing list.
    std::string lastOpenedShow() const;
    void setLastOpenedShow(const std::string& value);
    std::string lastShow() const;
    void setLastShow(const std::string& value);

    // How many automatic backups are kept: "Keep" in [Backups], default 30, at least 1.
    int backupsKept() const;
    void setBackupsKept(int value);

    // Column n of the grid window, keyed "TzGrid1[n]" in [ShowGridFields] (default "Unknown"),
    // [ShowGridTitles] ("Unknown"), [ShowGridWidths] (1) and [ShowGridAlignment] ("Left").
    std::string gridField(int column) const;
    void setGridField(int column, const std::string& value);
    std::string gridTitle(int column) const;
    void setGridTitle(int column, const std::string& value);
    int gridWidth(int column) const;
    void setGridWidth(int column, int value);
    std::string gridAlignment(int column) const;
    void setGridAlignment(int column, const std::string& value);

    // [AgilityGateSheetSettings] or [RallyGateSheetSettings] "ClassBreaks" and "DogName",
    // default 0.
    int gateSheetClassBreaks(GateSheet sheet) const;
    void setGateSheetClassBreaks(GateSheet sheet, int value);
    int gateSheetDogName(GateSheet sheet) const;
    void setGateSheetDogName(GateSheet sheet, int value);

private:
    SettingsFile file_;
};

}  // namespace vardel
