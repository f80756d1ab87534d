/*
 * Builds the names of a show's entry table and data folder from the show number, and reads a show
 * number back out of such names. Each name uses "QRB-" or "cat" followed by the show number text.
 */
#include "ShowFileNames.h"

#include "NumberRules.h"
#include "ProgramFolders.h"

#include <cctype>
#include <filesystem>

namespace vardel {

std::string showFileName(int showNumber, const std::string& dateText)
{
    std::string date = dateText;
    for (char& c : date) {
        if (c == '/')
            c = '-';
    }
    return showFileNamePrefix(showNumber) + date + ".dbf";
}

std::string showFileNamePrefix(int showNumber)
{
    return kShowFilePrefix + showNumberText(showNumber) + "-";
}

std::string showDataFolderName(int showNumber)
{
    return kShowDataFolderPrefix + showNumberText(showNumber);
}

int showNumberFromFileName(const std::string& fileName)
{
    std::string name = std::filesystem::path(fileName).filename().string();
    if (name.size() <= 4)
        return 0;
    // For "QRB-00038-x.dbf", dropping four characters leaves "00038-x.dbf", and the text before
    // "-" gives "00038", read as 38. Without a "-", find returns npos and the whole rest is read.
    std::string rest = name.substr(4);
    return wholeNumberFromText(rest.substr(0, rest.find('-')));
}

int showNumberAfterPrefix(const std::string& name, const std::string& prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    std::string digits;
    // Only the digits right after the prefix are collected. With prefix "cat", "cat00038" yields
    // 38 and "catX" yields 0.
    for (std::size_t i = prefix.size();
         i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        digits += name[i];
    return digits.empty() ? 0 : wholeNumberFromText(digits);
}

}  // namespace vardel
