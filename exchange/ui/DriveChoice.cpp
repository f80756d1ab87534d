/*
 * Helpers for the transfer windows' drive choice. fillDriveList lists the removable drive roots
 * with the first one selected. chosenDrive returns the selection, refilling an empty list once
 * before telling the user that no drive is mounted. failedWriteText adds what to check on the
 * drive to the reason a write failed.
 */
#include "DriveChoice.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "Drives.h"

#include <QListWidget>

namespace vardel {

void fillDriveList(QListWidget& list, DriveList& drives)
{
    list.clear();
    for (const std::string& root : removableDriveRoots(drives))
        list.addItem(toQString(root));
    if (list.count() > 0)
        list.setCurrentRow(0);
}

std::optional<std::filesystem::path> chosenDrive(QListWidget& list, DriveList& drives)
{
    if (list.count() == 0)
        fillDriveList(list, drives);
    if (list.count() == 0 || !list.currentItem()) {
        dialogs().messageDialog("", '!', kNoRemovableDriveText, "");
        return std::nullopt;
    }
    return std::filesystem::path(fromQString(list.currentItem()->text()));
}

std::string failedWriteText(const std::string& reason, const std::filesystem::path& drive)
{
    return reason + "\n\nCheck that the drive " + drive.generic_string() +
           " is still plugged in, is not full and is not write-protected, then click Go again.";
}

}  // namespace vardel
