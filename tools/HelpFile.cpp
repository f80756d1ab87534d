/*
 * Locates and reads the files in the program folder's help/ folder. find first tries the exact
 * name, then scans help/ for a regular file whose lowercased name matches. load chooses RTF or
 * plain text from the file's first bytes, not from its extension. missingMessage builds the text
 * shown when a file is absent.
 */
#include "HelpFile.h"

#include "CodePage.h"
#include "RtfReader.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace vardel {

namespace {

std::string lowerCase(const std::string& text)
{
    std::string lower = text;
    // Lowercases each byte through lowerAnsi, so names are compared byte for byte in the ANSI code
    // page.
    for (char& c : lower)
        c = static_cast<char>(lowerAnsi(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::filesystem::path HelpFile::pathOf(const std::filesystem::path& programFolder,
                                       const std::string& fileName)
{
    return programFolder / "help" / fileName;
}

std::optional<std::filesystem::path> HelpFile::find(const std::filesystem::path& programFolder,
                                                    const std::string& fileName)
{
    std::filesystem::path exact = pathOf(programFolder, fileName);
    std::error_code error;
    // The exact name is tried first, so the common case needs no folder scan.
    if (std::filesystem::is_regular_file(exact, error))
        return exact;
    const std::string wanted = lowerCase(fileName);
    std::filesystem::directory_iterator entries(programFolder / "help", error);
    // Errors are reported through error_code instead of thrown; a missing help/ folder ends the
    // loop at once and gives nullopt.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        // An entry whose name matches but that is not a regular file, such as a folder, is
        // skipped.
        if (lowerCase(entries->path().filename().string()) == wanted &&
            entries->is_regular_file(error))
            return entries->path();
    }
    return std::nullopt;
}

std::optional<RichText> HelpFile::load(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // bad() reports a real read error; reaching the end of the file is not one.
    if (file.bad())
        return std::nullopt;
    // rfind at position 0 tests only the prefix.
    if (bytes.rfind("{\\rtf", 0) == 0)
        return RtfReader::read(bytes);
    return RichText::fromPlainText(bytes);
}

std::string HelpFile::missingMessage(const std::filesystem::path& path)
{
    // The path is converted from UTF-8 with utf8ToAnsi to join the ANSI message text.
    return "I'm Sorry!  The help file: \n" + utf8ToAnsi(path.string()) +
           " cannot be found.\nYou need to contact the programmer!";
}

}  // namespace vardel
