#pragma once

#include <filesystem>
#include <optional>
#include <string>

class QListWidget;

namespace vardel {

class DriveList;

// Shows the removable drives' root paths in the list, the first selected.
void fillDriveList(QListWidget& list, DriveList& drives);

// The selected drive. With none listed the drives are read again (a stick plugged in since the
// window opened); still none says so and gives nullopt.
std::optional<std::filesystem::path> chosenDrive(QListWidget& list, DriveList& drives);

inline constexpr const char* kNoRemovableDriveText =
    "No removable drive is mounted.\nInsert the USB Flash Drive, wait until the desktop shows "
    "it, then click Go again.";

// A transfer that could not write: the reason, and what to look at.
std::string failedWriteText(const std::string& reason, const std::filesystem::path& drive);

}  // namespace vardel
