/*
 * Checks drive discovery and the file helpers used to copy data files. The DrivesTest fixture
 * writes a mount table and a block-device tree with removable flags under its temporary root, and
 * SystemDriveList reads both from the paths it is given. Other tests cover filtering to removable
 * roots, copying through a temporary file on the real file system and on a MemoryFileSystem
 * installed with FileSystem::install, and making and removing folders.
 */
#include "Drives.h"
#include "FileOperations.h"
#include "MemoryFileSystem.h"
#include "TemporaryFolderTest.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

class DrivesTest : public testing::TemporaryFolderTest {
protected:
    // Creates block/<device>/removable holding the flag character and a newline, in the form
    // SystemDriveList reads.
    void removableFlag(const std::string& device, char flag)
    {
        std::filesystem::create_directories(root / "block" / device);
        writeFile(root / "block" / device / "removable", std::string(1, flag) + "\n");
    }
    std::vector<Drive> drivesOf(const std::string& mounts)
    {
        writeFile(root / "mounts", mounts);
        SystemDriveList list(root / "mounts", root / "block");
        return list.drives();
    }
};

TEST_F(DrivesTest, MountTableGivesDeviceDrivesInOrderWithTheirType)
{
    removableFlag("sda", '0');
    removableFlag("sdb", '1');
    removableFlag("mmcblk0", '1');
    removableFlag("nvme0n1", '0');
    // Only sources under /dev/ become drives; proc and tmpfs are dropped. Mount points gain a
    // trailing slash and have the \040 escape turned into a space. A repeated "/" appears once,
    // while the same device mounted at two points gives two drives. A partition name is traced to
    // its disk's flag (sdb1 to sdb, nvme0n1p3 to nvme0n1), and loop0, which has no flag, counts as
    // Fixed.
    const std::vector<Drive> drives = drivesOf("proc /proc proc rw 0 0\n"
                                               "/dev/sda2 / ext4 rw 0 0\n"
                                               "tmpfs /run tmpfs rw 0 0\n"
                                               "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
                                               "/dev/nvme0n1p3 /home ext4 rw 0 0\n"
                                               "/dev/mmcblk0p1 /media/card vfat rw 0 0\n"
                                               "/dev/sdb1 /media/again vfat rw 0 0\n"
                                               "/dev/sda2 / ext4 rw 0 0\n"
                                               "/dev/loop0 /snap/x squashfs ro 0 0\n");
    const std::vector<Drive> expected = {
        {"/", DriveType::Fixed},
        {"/media/usb stick/", DriveType::Removable},
        {"/home/", DriveType::Fixed},
        {"/media/card/", DriveType::Removable},
        {"/media/again/", DriveType::Removable},
        {"/snap/x/", DriveType::Fixed},
    };
    EXPECT_EQ(drives, expected);
}

TEST_F(DrivesTest, DrivesTheDesktopMountedAreRemovableWhatEverSysfsSays)
{
    // A USB hard disk says removable 0; the desktop still mounts it under /media or /run/media.
    removableFlag("sda", '0');
    // sdc and sdd report 0, yet are expected to be Removable only because of where they are
    // mounted.
    removableFlag("sdc", '0');
    removableFlag("sdd", '0');
    const std::vector<Drive> drives =
        drivesOf("/dev/sda1 / ext4 rw 0 0\n"
                 "/dev/sdc1 /run/media/sue/BACKUP\\040DISK exfat rw 0 0\n"
                 "/dev/sdd1 /media/vardel-usb ext2 rw 0 0\n"
                 "/dev/sda2 /mediadata ext4 rw 0 0\n"
                 "/dev/sda3 /srv/media/x ext4 rw 0 0\n");
    // /mediadata and /srv/media/x do not begin with /media/ or /run/media/ as whole path parts, so
    // they stay Fixed.
    const std::vector<Drive> expected = {
        {"/", DriveType::Fixed},
        {"/run/media/sue/BACKUP DISK/", DriveType::Removable},
        {"/media/vardel-usb/", DriveType::Removable},
        {"/mediadata/", DriveType::Fixed},
        {"/srv/media/x/", DriveType::Fixed},
    };
    EXPECT_EQ(drives, expected);
}

TEST_F(DrivesTest, MissingMountTableGivesNoDrives)
{
    // A missing mount table yields an empty list rather than an error.
    SystemDriveList list(root / "none", root / "block");
    EXPECT_TRUE(list.drives().empty());
}

TEST_F(DrivesTest, OnlyRemovableDrivesAreOfferedInTheListsOrder)
{
    // The result keeps this list's order rather than sorting: /media/b/ comes before /media/a/.
    FixedDriveList list({{"/", DriveType::Fixed},
                         {"/media/b/", DriveType::Removable},
                         {"/media/a/", DriveType::Removable}});
    EXPECT_EQ(removableDriveRoots(list), (std::vector<std::string>{"/media/b/", "/media/a/"}));
}

TEST_F(DrivesTest, CopyReplacesTheTargetWithTheWholeFile)
{
    const std::string content(200000, 'x');
    writeFile(root / "from.dbf", content);
    writeFile(root / "to.dbf", "old");
    // The whole 200000-byte source must reach the target, replacing "old", and the temporary named
    // target + ".tmp" must be gone afterwards.
    const FileOutcome outcome = copyFileThroughTemporary(root / "from.dbf", root / "to.dbf");
    EXPECT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(fileText(root / "to.dbf"), content);
    EXPECT_FALSE(std::filesystem::exists(root / "to.dbf.tmp"));
}

TEST_F(DrivesTest, FailedCopyLeavesTheTargetAsItWasAndNoTemporary)
{
    MemoryFileSystem memory;
    memory.put("/from.dbf", std::vector<char>(100000, 'x'));
    memory.put("/to.dbf", {'o', 'l', 'd'});
    // Writes fail after 70000 of the 100000 bytes, so the copy fails partway through writing the
    // temporary, before the target is touched.
    memory.failWritesAfter(70000);
    FileSystem::install(&memory);
    const FileOutcome outcome = copyFileThroughTemporary("/from.dbf", "/to.dbf");
    // Uninstalled straight after the call so that the rest of the test runs against the real file
    // system.
    FileSystem::install(nullptr);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(memory.bytes("/to.dbf"), (std::vector<char>{'o', 'l', 'd'}));
    EXPECT_FALSE(memory.exists("/to.dbf.tmp"));
}

TEST_F(DrivesTest, CopyOfAMissingFileFails)
{
    // A missing source fails without creating the target.
    EXPECT_FALSE(copyFileThroughTemporary(root / "none.dbf", root / "to.dbf").ok);
    EXPECT_FALSE(std::filesystem::exists(root / "to.dbf"));
}

TEST_F(DrivesTest, FoldersAreMadeAndRemovedWithTheirContent)
{
    EXPECT_TRUE(makeFolder(root / "a" / "b").ok);
    // Making a folder that already exists also reports success.
    EXPECT_TRUE(makeFolder(root / "a" / "b").ok);
    writeFile(root / "a" / "b" / "f.txt", "x");
    writeFile(root / "blocker", "x");
    // Fails because a part of the path is an ordinary file.
    EXPECT_FALSE(makeFolder(root / "blocker" / "c").ok);
    EXPECT_TRUE(removeFolder(root / "a").ok);
    EXPECT_FALSE(std::filesystem::exists(root / "a"));
}

}  // namespace
}  // namespace vardel
