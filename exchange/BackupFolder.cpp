/*
 * Builds the path of a new backup folder under a base folder, named for the current local date and
 * time, and adds a numeric suffix while that name already exists on disk.
 */
#include "BackupFolder.h"

#include <chrono>
#include <ctime>
#include <string>

namespace vardel {

namespace fs = std::filesystem;

namespace {

std::string timeStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &parts);
    return text;
}

}  // namespace

fs::path datedBackupFolder(const fs::path& base)
{
    const std::string stamp = timeStamp();
    fs::path folder = base / stamp;
    // Suffixes start at 2, so a clash on "stamp" tries "stamp-2", then "stamp-3", and so on.
    for (int n = 2; fs::exists(folder); ++n)
        folder = base / (stamp + "-" + std::to_string(n));
    return folder;
}

}  // namespace vardel
