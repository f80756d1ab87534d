#pragma once

#include "MainGuards.h"

#include <filesystem>
#include <string>

namespace vardel {

class Tdmod;
class ProgramSettings;

enum class OpenShowOutcome { Opened, OldVersion, NoSuchShow };

struct OpenShowResult {
    OpenShowOutcome outcome = OpenShowOutcome::Opened;
    GuardMessage message;  // what to tell the user when the show was not opened
};

// Shown for a show file of the previous version (stopped by the version check).
extern const GuardMessage kOldShowVersionMessage;

// Opens a chosen show file: refuses a file of the previous version, finds the show number of
// the file name in the show dates table, sets the current show number and date, remembers the
// file as the last opened show and opens it as the entry table with its index rebuilt.
OpenShowResult openShowFile(Tdmod& dmod, ProgramSettings& settings,
                            const std::filesystem::path& file);

// Creates the files of a new show just saved in the show dates window: the show folders, the
// entry table as an empty copy of the template in shows/, opened as the entry table with its
// index; sets the current show number and date ("/" made "-"). Returns the entry table's path.
// Folder failures throw EDataModuleError with their message.
std::filesystem::path createShowFiles(Tdmod& dmod, int showNumber, const std::string& dateText);

// The text shown for a show without entries.
extern const char* const kEmptyShowMessage;

}  // namespace vardel
