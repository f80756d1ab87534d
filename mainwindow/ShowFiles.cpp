/*
 * Tells a current-version show file from an older one by the record length in its header. It also
 * picks the number for a new show: one above the highest number found in the show dates table and
 * in the shows and catdata folders.
 */
#include "ShowFiles.h"

#include "NumberRules.h"
#include "ProgramFolders.h"
#include "ShowFileNames.h"
#include "Tdmod.h"

#include <fstream>

namespace vardel {

namespace {

constexpr int kShowRecordLength = 450;

// The highest show number among the names in `folder` that begin with `prefix` and digits.
int highestNumbered(const std::filesystem::path& folder, const std::string& prefix)
{
    int highest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        highest =
            std::max(highest, showNumberAfterPrefix(entry.path().filename().string(), prefix));
    return highest;
}

}  // namespace

ShowFileVersion showFileVersion(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[32] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return ShowFileVersion::Unreadable;
    // The record length is stored little-endian, so bytes 0xC2 0x01 give 450 and mark the current
    // version; a file shorter than 32 bytes is Unreadable.
    int recordLength = header[10] | (header[11] << 8);
    return recordLength == kShowRecordLength ? ShowFileVersion::Current : ShowFileVersion::Previous;
}

int nextShowNumber(Tdmod& dmod)
{
    int highest = 0;
    TTzDbf& dates = dmod.ShowDates;
    dates.SetOrderToTag("SHOWNUM");
    // In SHOWNUM order the last record holds the highest number, and Eof or record 0 means the
    // table is empty. Example: 7 in the table and a file for show 9 in shows/ give 10.
    dates.Last();
    if (!dates.Eof() && dates.RecNo() != 0)
        highest = dates.GetFieldInteger("show_num");
    highest = std::max(highest, highestNumbered(dmod.folders().shows(), kShowFilePrefix));
    highest = std::max(highest, highestNumbered(dmod.folders().catData(), kShowDataFolderPrefix));
    return highest + 1;
}

}  // namespace vardel
