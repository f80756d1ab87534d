#pragma once

#include "RichText.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vardel {

// The help and version-note files delivered in the program folder's help/ folder.
class HelpFile {
public:
    // Program folder + "help/" + name, as it is named to the user.
    static std::filesystem::path pathOf(const std::filesystem::path& programFolder,
                                        const std::string& fileName);
    // The file for `fileName`, its letter case disregarded (the names come from menus written
    // for a file system that ignores case); nullopt when help/ or the file is missing.
    static std::optional<std::filesystem::path> find(const std::filesystem::path& programFolder,
                                                     const std::string& fileName);
    // The file's content: RTF when it starts with "{\rtf", otherwise plain text lines.
    // nullopt when it cannot be read.
    static std::optional<RichText> load(const std::filesystem::path& path);
    // The text of the information box for a help file that cannot be found.
    static std::string missingMessage(const std::filesystem::path& path);
};

}  // namespace vardel
