#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vardel {

enum class DriveType { Removable, Fixed };

struct Drive {
    std::string rootPath;  // the mount point, ending in '/'
    DriveType type = DriveType::Fixed;

    bool operator==(const Drive&) const = default;
};

// The mounted drives, in the order the system lists them. Tests replace it with a fixed list.
class DriveList {
public:
    virtual ~DriveList() = default;
    virtual std::vector<Drive> drives() = 0;
};

// The system's mount table; a drive is removable when its block device (or the disk its
// partition is on) says so in sysfs, or when it is mounted under /media/ or /run/media/ where the
// desktop puts plugged-in drives. Pseudo file systems (no /dev/ device) are left out.
class SystemDriveList : public DriveList {
public:
    explicit SystemDriveList(std::filesystem::path mountTable = "/proc/self/mounts",
                             std::filesystem::path sysBlock = "/sys/block");
    std::vector<Drive> drives() override;

private:
    std::filesystem::path mountTable_;
    std::filesystem::path sysBlock_;
};

class FixedDriveList : public DriveList {
public:
    explicit FixedDriveList(std::vector<Drive> drives) : drives_(std::move(drives)) {}
    std::vector<Drive> drives() override { return drives_; }

private:
    std::vector<Drive> drives_;
};

// The root paths of the removable drives, in the list's order: what the transfer windows offer.
std::vector<std::string> removableDriveRoots(DriveList& list);

// A mount table field with its octal escapes ("\040" for a blank) turned back into bytes.
std::string unescapeMountField(const std::string& field);

}  // namespace vardel
