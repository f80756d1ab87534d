#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vardel {

// Copies of a show's files taken before the program changes them in bulk, kept in backups/ of
// the program folder: one folder per backup, named by when it was taken, holding the files under
// their paths relative to the program folder and a manifest "backup.txt". A backup is made in a
// temporary folder and renamed when complete, so a half backup never counts.

inline constexpr const char* kBackupsFolder = "backups";
inline constexpr const char* kBackupManifest = "backup.txt";
inline constexpr int kDefaultBackupsKept = 30;

// The show number as the manifest and the list give it: five digits, "00000" for a backup taken
// with no show open.
std::string backupShowText(int showNumber);

struct BackupRequest {
    int showNumber = 0;  // 0: no show open
    std::string reason;  // "Pack/Remove Deletes", "Daily", ...
    // Files and folders to copy, inside the program folder; missing ones are left out.
    std::vector<std::filesystem::path> paths;
};

struct BackupOutcome {
    bool ok = false;
    std::string message;  // why no backup was made; nothing may then be changed
    std::filesystem::path folder;
};

// `taken` is the local date and time, "YYYY-MM-DD HH:MM:SS".
BackupOutcome takeBackup(const std::filesystem::path& programFolder, const BackupRequest& request,
                         const std::string& taken);

struct BackupListing {
    std::filesystem::path folder;
    std::string taken;
    int showNumber = 0;
    std::string reason;
    bool restorable = false;
    std::string problem;  // why it cannot be restored: "incomplete", "damaged: ..."
    std::vector<std::filesystem::path> files;  // relative to the program folder
};

// Every backup, newest first; incomplete and damaged ones are listed as such.
std::vector<BackupListing> listBackups(const std::filesystem::path& programFolder);

// Whether the show has no complete backup taken on `date` ("YYYY-MM-DD").
bool needsDailyBackup(const std::filesystem::path& programFolder, int showNumber,
                      const std::string& date);

// Keeps the newest `keep` complete backups; an older one survives when it is the only backup
// of its show. Left-over temporary folders of failed backups are removed.
void pruneBackups(const std::filesystem::path& programFolder, int keep);

struct RestoreOutcome {
    bool ok = false;
    std::string message;
    std::filesystem::path safetyBackup;  // the state before the restore
};

// Puts the backup's files back: first takes a backup of the same files as they are now (a
// restore that cannot back up changes nothing); the show's folder loses files the backup does not
// hold. A copy that fails half way puts back the state before the restore.
// REQUIRES: the show is closed.
RestoreOutcome restoreBackup(const std::filesystem::path& programFolder,
                             const BackupListing& backup, const std::string& taken);

}  // namespace vardel
