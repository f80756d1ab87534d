/*
 * Builds the paths below the program folder and creates the folders the program and each show
 * need. Failures throw EDataModuleError with the text the user is shown. Filesystem checks use the
 * std::error_code overloads, so an error shows up as a false test rather than an exception from
 * that call. The show number text is checked and zero-padded here, and findFileNoCase finds a file
 * whose name differs only in letter case.
 */
#include "ProgramFolders.h"

#include "DataModuleError.h"
#include "ShowFileNames.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>
#include <vector>

namespace vardel {

namespace fs = std::filesystem;

namespace {

// Five digits, the width of showNumberText's padded text.
constexpr int kHighestShowNumber = 99999;

// Creates one folder level; an existing folder is fine, a file in its place is not.
bool makeFolder(const fs::path& folder)
{
    std::error_code ec;
    // An existing folder counts as success without trying to create it.
    if (fs::is_directory(folder, ec))
        return true;
    // Creates only one level, so the parent must already exist; this is why makeShowDataFolder
    // creates catdata/ first.
    fs::create_directory(folder, ec);
    // Tested again after creating, so a folder made by someone else in the meantime still
    // succeeds, while a file of that name fails.
    return fs::is_directory(folder, ec);
}

void makeFolderOrThrow(const fs::path& folder, const std::string& prefix)
{
    if (!makeFolder(folder))
        throw EDataModuleError(prefix + folderText(folder));
}

std::string lowerAscii(std::string text)
{
    // Cast to unsigned char because std::tolower requires a value representable as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

ProgramFolders::ProgramFolders(fs::path programFolder) : root_(std::move(programFolder)) {}

fs::path ProgramFolders::showDataFolder(int showNumber) const
{
    return catData() / showDataFolderName(showNumber);
}

fs::path ProgramFolders::folderOf(TableFolder folder, int showNumber) const
{
    switch (folder) {
    case TableFolder::UserData: return userData();
    case TableFolder::PgmData: return pgmData();
    case TableFolder::Shows: return shows();
    case TableFolder::ShowData: return showDataFolder(showNumber);
    }
    // Reached only for a value outside the named enumerators.
    return root_;
}

void ProgramFolders::requirePgmData() const
{
    std::error_code ec;
    // Any error while reading the status counts as missing.
    if (!fs::is_directory(pgmData(), ec))
        throw EDataModuleError("Program data folder is missing: " + folderText(pgmData()));
}

void ProgramFolders::createStartFolders() const
{
    // Created in this order, one level below the root. The first failure throws and the remaining
    // folders are not tried.
    for (const fs::path& folder : {shows(), userData(), indexs()})
        makeFolderOrThrow(folder, "Cannot create ");
}

fs::path ProgramFolders::makeShowDataFolder(int showNumber) const
{
    fs::path folder = showDataFolder(showNumber);
    std::error_code ec;
    // An existing show folder is returned without looking at catdata/.
    if (fs::is_directory(folder, ec))
        return folder;
    makeFolderOrThrow(catData(), "Cannot create ");
    makeFolderOrThrow(folder, "Cannot create Special Data Folder");
    return folder;
}

std::string showNumberText(int showNumber)
{
    // Checked before formatting so that the five digits and the terminator fit in the 8-byte
    // buffer.
    if (showNumber < 1 || showNumber > kHighestShowNumber)
        throw EDataModuleError("Invalid show number: " + std::to_string(showNumber));
    char text[8];
    std::snprintf(text, sizeof text, "%05d", showNumber);
    return text;
}

std::string folderText(const fs::path& folder)
{
    std::string text = folder.generic_string();
    // "prog/shows" becomes "prog/shows/", and an empty path becomes "/".
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

fs::path findFileNoCase(const fs::path& folder, const std::string& name)
{
    fs::path exact = folder / name;
    std::error_code ec;
    // The exact spelling is tried first, so the folder is read only when it is missing.
    if (fs::exists(exact, ec))
        return exact;
    std::vector<fs::path> matches;
    const std::string wanted = lowerAscii(name);
    // An unreadable folder yields no entries, so the exact path comes back.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (lowerAscii(entry.path().filename().string()) == wanted)
            matches.push_back(entry.path());
    }
    // With no match, the caller gets the requested spelling even though no such file exists.
    if (matches.empty())
        return exact;
    // Several spellings of one name: pick one the same way every time.
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace vardel
