// Drives from the mount table, their type from sysfs.

#include "Drives.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace vardel {

namespace fs = std::filesystem;

namespace {

bool readsOne(const fs::path& flagFile)
{
    std::ifstream in(flagFile);
    char flag = '0';
    // A missing or unreadable file fails the extraction, so it counts as not removable.
    return in >> flag && flag == '1';
}

// sdb1 is on sdb, mmcblk0p1 on mmcblk0, nvme0n1p2 on nvme0n1.
std::string diskOfPartition(const std::string& name)
{
    std::string disk = name;
    // Strips the trailing digits, then a 'p' only when a digit comes before it; "sdp1" becomes
    // "sdp".
    while (!disk.empty() && std::isdigit(static_cast<unsigned char>(disk.back())))
        disk.pop_back();
    if (disk.size() > 1 && disk.back() == 'p' &&
        std::isdigit(static_cast<unsigned char>(disk[disk.size() - 2])))
        disk.pop_back();
    return disk;
}

bool isRemovable(const fs::path& sysBlock, const std::string& device)
{
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole name is used.
    const std::string name = device.substr(device.rfind('/') + 1);
    std::error_code ec;
    // Whole disks have their own removable file. Partitions do not, so they are looked up on their
    // disk.
    if (fs::exists(sysBlock / name / "removable", ec))
        return readsOne(sysBlock / name / "removable");
    const std::string disk = diskOfPartition(name);
    return !disk.empty() && readsOne(sysBlock / disk / "removable");
}

// The desktop mounts USB sticks and USB hard disks under these folders; a USB hard disk reports
// removable 0 in sysfs, so the place counts too.
bool mountedAsMedia(const std::string& root)
{
    // rfind with position 0 matches only at the start, so this is a prefix test.
    return root.rfind("/media/", 0) == 0 || root.rfind("/run/media/", 0) == 0;
}

}  // namespace

std::string unescapeMountField(const std::string& field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Decodes only a backslash followed by three octal digits whose first is 0 to 3, so the
        // value fits a byte. "\040" gives 32, a blank, and any other backslash is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' &&
            field[i + 1] <= '3' && field[i + 2] >= '0' && field[i + 2] <= '7' &&
            field[i + 3] >= '0' && field[i + 3] <= '7') {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

SystemDriveList::SystemDriveList(fs::path mountTable, fs::path sysBlock)
    : mountTable_(std::move(mountTable)), sysBlock_(std::move(sysBlock))
{
}

std::vector<Drive> SystemDriveList::drives()
{
    std::vector<Drive> result;
    std::set<std::string> seen;
    std::ifstream in(mountTable_);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device;
        std::string mountPoint;
        // Lines with fewer than two fields, or whose device is not under /dev/, are skipped.
        if (!(fields >> device >> mountPoint) || device.rfind("/dev/", 0) != 0)
            continue;
        std::string root = unescapeMountField(mountPoint);
        // "/media/usb" becomes "/media/usb/", while "/" stays as it is. This gives every root the
        // same form before the duplicate check.
        if (root.empty() || root.back() != '/')
            root += '/';
        // A drive mounted twice is listed once, where it first appears.
        if (!seen.insert(root).second)
            continue;
        const bool removable =
            mountedAsMedia(root) || isRemovable(sysBlock_, unescapeMountField(device));
        result.push_back({root, removable ? DriveType::Removable : DriveType::Fixed});
    }
    return result;
}

std::vector<std::string> removableDriveRoots(DriveList& list)
{
    std::vector<std::string> roots;
    // Calls drives() once and keeps that list's order.
    for (const Drive& drive : list.drives())
        if (drive.type == DriveType::Removable)
            roots.push_back(drive.rootPath);
    return roots;
}

}  // namespace vardel
