#pragma once

#include <filesystem>

namespace vardel {

// A new folder name below `base` for a backup taken before tables are changed: the local date
// and time, with a number added when that name is taken. Creates nothing.
std::filesystem::path datedBackupFolder(const std::filesystem::path& base);

}  // namespace vardel
