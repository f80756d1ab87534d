#pragma once

#include <filesystem>
#include <string>

namespace vardel {

// What a file operation did; `error` is the system's text when it failed.
struct FileOutcome {
    bool ok = true;
    std::string error;
};

// Copies `from` to `to` through a temporary file beside `to` and a rename, so `to` is either the
// whole new copy or what it was before; a failed copy leaves no temporary file behind. Goes
// through the table store's file system, so a full or pulled disk fails here as it does there.
FileOutcome copyFileThroughTemporary(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

// Writes `bytes` as the whole file `to`, through a temporary file in the same way.
FileOutcome writeFileThroughTemporary(const std::filesystem::path& to, const std::string& bytes);

// Creates the folder and its missing parents; an existing folder is fine.
FileOutcome makeFolder(const std::filesystem::path& folder);

// Removes the folder with every file and folder in it; a missing folder is fine.
FileOutcome removeFolder(const std::filesystem::path& folder);

}  // namespace vardel
