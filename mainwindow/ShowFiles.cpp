#include "ShowFiles.h"

#include "NumberRules.h"
#include "ProgramFolders.h"
#include "Tdmod.h"

#include <fstream>

namespace vardel {

namespace {

constexpr int kShowRecordLength = 450;

// The highest show number among names of the form <prefix>NNNNN...
int highestNumbered(const std::filesystem::path& folder, const std::string& prefix)
{
    int highest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string digits;
        for (std::size_t i = prefix.size();
             i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
            digits += name[i];
        if (!digits.empty())
            highest = std::max(highest, wholeNumberFromText(digits));
    }
    return highest;
}

}  // namespace

std::string showFileName(int showNumber, const std::string& dateText)
{
    std::string date = dateText;
    for (char& c : date) {
        if (c == '/')
            c = '-';
    }
    return "QRB-" + showNumberText(showNumber) + "-" + date + ".dbf";
}

int showNumberFromFileName(const std::string& fileName)
{
    std::string name = std::filesystem::path(fileName).filename().string();
    if (name.size() <= 4)
        return 0;
    std::string rest = name.substr(4);
    return wholeNumberFromText(rest.substr(0, rest.find('-')));
}

ShowFileVersion showFileVersion(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[32] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return ShowFileVersion::Unreadable;
    int recordLength = header[10] | (header[11] << 8);
    return recordLength == kShowRecordLength ? ShowFileVersion::Current : ShowFileVersion::Previous;
}

int nextShowNumber(Tdmod& dmod)
{
    int highest = 0;
    TTzDbf& dates = dmod.ShowDates;
    dates.SetOrderToTag("SHOWNUM");
    dates.Last();
    if (!dates.Eof() && dates.RecNo() != 0)
        highest = dates.GetFieldInteger("show_num");
    const std::filesystem::path& root = dmod.folders().root();
    highest = std::max(highest, highestNumbered(root / "shows", "QRB-"));
    highest = std::max(highest, highestNumbered(root / "catdata", "cat"));
    return highest + 1;
}

}  // namespace vardel
