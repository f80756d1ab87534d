#pragma once

#include "TableDefinition.h"

#include <filesystem>
#include <string>

namespace vardel {

// The folders below the program folder: shows/, userdata/, pgmdata/, indexs/ and catdata/ with
// one catNNNNN/ folder per show. Folder creation failures throw EDataModuleError with the text
// the user is shown.
class ProgramFolders {
public:
    explicit ProgramFolders(std::filesystem::path programFolder);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path shows() const { return root_ / "shows"; }
    std::filesystem::path userData() const { return root_ / "userdata"; }
    std::filesystem::path pgmData() const { return root_ / "pgmdata"; }
    std::filesystem::path indexs() const { return root_ / "indexs"; }
    std::filesystem::path catData() const { return root_ / "catdata"; }
    // catdata/cat + show number text. REQUIRES: a valid show number (see showNumberText).
    std::filesystem::path showDataFolder(int showNumber) const;
    // The folder of a table; the show number is used only for per-show tables.
    std::filesystem::path folderOf(TableFolder folder, int showNumber = 0) const;

    // Throws "Program data folder is missing: <path>" when pgmdata/ is not a folder: the
    // installation is broken and no table can be opened.
    void requirePgmData() const;
    // Creates shows/, userdata/ and indexs/ when missing; throws "Cannot create <path>".
    void createStartFolders() const;
    // Creates catdata/ and the show's folder when missing and returns the show's folder.
    // Throws "Cannot create <catdata path>" or "Cannot create Special Data Folder<path>".
    std::filesystem::path makeShowDataFolder(int showNumber) const;

private:
    std::filesystem::path root_;
};

// The show number as five digits with leading zeros (38 gives "00038"), as used in folder and
// file names. Throws EDataModuleError for a number outside 1..99999, which has no such text.
std::string showNumberText(int showNumber);

// A folder's path as shown in messages: '/' separators and a trailing '/'.
std::string folderText(const std::filesystem::path& folder);

// The file `name` in `folder`, matched without regard to case when the exact spelling is not
// there (tables copied from another system may differ in case); the exact path when none matches.
std::filesystem::path findFileNoCase(const std::filesystem::path& folder, const std::string& name);

}  // namespace vardel
