/*
 * Takes, lists, prunes and restores backups under the program folder's backups folder. takeBackup
 * copies the requested files into a hidden ".NAME.partial" folder, writes a manifest of show,
 * time, reason and file sizes, and only then renames the folder to NAME. readListing treats dot
 * folders as incomplete and checks every other folder against its manifest. listBackups sorts the
 * folders newest first, and needsDailyBackup and pruneBackups decide from that list. restoreBackup
 * first takes a safety backup of the current files and puts those back if copying fails.
 */
#include "ShowBackups.h"

#include "FileOperations.h"
#include "ProgramFolders.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace vardel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPartialEnding = ".partial";

// "YYYY-MM-DD HH:MM:SS" becomes "YYYY-MM-DD_HH-MM-SS", which is usable as a folder name and still
// sorts by time.
std::string folderNameOf(const std::string& taken)
{
    std::string name = taken;
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), ':', '-');
    return name;
}

// A relative path is taken as already relative to the program folder. Absolute paths are converted
// lexically, without touching the disk.
fs::path relativeTo(const fs::path& root, const fs::path& path)
{
    return path.is_absolute() ? path.lexically_relative(root) : path;
}

// The regular files of the request, relative to the program folder, folders walked.
std::vector<fs::path> filesOf(const fs::path& root, const std::vector<fs::path>& paths)
{
    std::set<fs::path> files;
    std::error_code ec;
    for (const fs::path& given : paths) {
        const fs::path relative = relativeTo(root, given);
        const fs::path full = root / relative;
        if (fs::is_regular_file(full, ec)) {
            files.insert(relative);
        } else if (fs::is_directory(full, ec)) {
            for (const auto& item : fs::recursive_directory_iterator(full, ec))
                if (item.is_regular_file(ec))
                    files.insert(item.path().lexically_relative(root));
        }
    }
    return {files.begin(), files.end()};
}

// Sizes are read from the copies in the backup folder, so readListing can later tell whether a
// copy has changed. Lines end in CRLF.
std::string manifestText(int showNumber, const std::string& taken, const std::string& reason,
                         const fs::path& folder, const std::vector<fs::path>& files)
{
    std::string text = "Show=" + backupShowText(showNumber) + "\r\nTaken=" + taken +
                       "\r\nReason=" + reason + "\r\n";
    std::error_code ec;
    for (const fs::path& file : files)
        text += "File=" + file.generic_string() + "|" +
                std::to_string(fs::file_size(folder / file, ec)) + "\r\n";
    return text;
}

std::string withoutCr(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

BackupListing readListing(const fs::path& folder)
{
    BackupListing listing;
    listing.folder = folder;
    const std::string name = folder.filename().string();
    // A dot folder is still being written or was abandoned: ".NAME.partial" yields NAME as its
    // time, and it is never restorable.
    if (name.front() == '.') {
        listing.taken = name.substr(1, name.size() - 1 - std::string(kPartialEnding).size());
        listing.problem = "incomplete";
        return listing;
    }
    listing.taken = name;
    std::ifstream in(folder / kBackupManifest, std::ios::binary);
    if (!in) {
        listing.problem = "damaged: no " + std::string(kBackupManifest);
        return listing;
    }
    std::map<fs::path, std::uintmax_t> sizes;
    bool hasShow = false;
    // Lines without "=" are ignored and a repeated key overwrites the earlier one. A Taken line
    // replaces the folder name as the time shown.
    for (std::string line; std::getline(in, line);) {
        line = withoutCr(line);
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "Show") {
            hasShow = true;
            listing.showNumber = std::atoi(value.c_str());
        } else if (key == "Taken") {
            listing.taken = value;
        } else if (key == "Reason") {
            listing.reason = value;
        } else if (key == "File") {
            // The size follows the last "|". A name that is absolute, empty or starts with ".."
            // would write outside the program folder on restore, so the whole backup is refused.
            const size_t bar = value.rfind('|');
            const fs::path file = fs::path(value.substr(0, bar)).lexically_normal();
            if (bar == std::string::npos || file.is_absolute() || file.empty() ||
                *file.begin() == "..") {
                listing.problem = "damaged: a file name outside the program folder";
                return listing;
            }
            sizes[file] = std::strtoull(value.c_str() + bar + 1, nullptr, 10);
        }
    }
    // A manifest without a Show line or without any File line is treated as cut short.
    if (!hasShow || sizes.empty()) {
        listing.problem = "damaged: " + std::string(kBackupManifest) + " is incomplete";
        return listing;
    }
    std::error_code ec;
    // Files are listed in sorted order. The first one missing or with a different size stops the
    // check, and the backup stays unrestorable.
    for (const auto& [file, size] : sizes) {
        listing.files.push_back(file);
        if (!fs::is_regular_file(folder / file, ec) || fs::file_size(folder / file, ec) != size) {
            listing.problem = "damaged: " + file.generic_string() + " is missing or changed";
            return listing;
        }
    }
    listing.restorable = true;
    return listing;
}

}  // namespace

std::string backupShowText(int showNumber)
{
    // Show 0, meaning no open show, is written as "00000".
    return showNumber > 0 ? showNumberText(showNumber) : "00000";
}

BackupOutcome takeBackup(const fs::path& programFolder, const BackupRequest& request,
                         const std::string& taken)
{
    BackupOutcome outcome;
    const fs::path backups = programFolder / kBackupsFolder;
    std::string name = folderNameOf(taken);
    std::error_code ec;
    // A second backup in the same second becomes NAME-2, then NAME-3, and so on.
    for (int n = 2; fs::exists(backups / name, ec); ++n)
        name = folderNameOf(taken) + "-" + std::to_string(n);
    const fs::path partial = backups / ("." + name + kPartialEnding);
    const fs::path folder = backups / name;

    const std::vector<fs::path> files = filesOf(programFolder, request.paths);
    // Every failure removes the partial folder, so a failed backup leaves nothing that could be
    // listed as restorable.
    auto fail = [&](const std::string& error) {
        removeFolder(partial);
        outcome.message = "The backup of show " + backupShowText(request.showNumber) +
                          " could not be made in " + backups.string() + ": " + error +
                          "\r\nNothing was changed.";
        return outcome;
    };
    if (FileOutcome made = makeFolder(partial); !made.ok)
        return fail(made.error);
    for (const fs::path& file : files) {
        // Each file's subfolders are created first, because the copies keep their paths relative
        // to the program folder.
        FileOutcome done = makeFolder((partial / file).parent_path());
        if (done.ok)
            done = copyFileThroughTemporary(programFolder / file, partial / file);
        if (!done.ok)
            return fail(done.error);
    }
    FileOutcome manifest = writeFileThroughTemporary(
        partial / kBackupManifest,
        manifestText(request.showNumber, taken, request.reason, partial, files));
    if (!manifest.ok)
        return fail(manifest.error);
    // The rename is the last step, so a folder without the leading dot always has its manifest and
    // all its copies.
    fs::rename(partial, folder, ec);
    if (ec)
        return fail(ec.message());
    outcome.ok = true;
    outcome.folder = folder;
    return outcome;
}

std::vector<BackupListing> listBackups(const fs::path& programFolder)
{
    std::vector<BackupListing> listings;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(programFolder / kBackupsFolder, ec))
        if (item.is_directory(ec))
            listings.push_back(readListing(item.path()));
    // By when they were taken: the folder names, a temporary folder's leading dot set aside.
    auto stamp = [](const BackupListing& listing) {
        const std::string name = listing.folder.filename().string();
        return name.front() == '.' ? name.substr(1) : name;
    };
    std::sort(listings.begin(), listings.end(),
              [&](const auto& a, const auto& b) { return stamp(a) > stamp(b); });
    return listings;
}

bool needsDailyBackup(const fs::path& programFolder, int showNumber, const std::string& date)
{
    // Only restorable backups of this show whose time starts with the date count. A damaged or
    // incomplete one does not stop the day's backup.
    for (const BackupListing& listing : listBackups(programFolder))
        if (listing.restorable && listing.showNumber == showNumber &&
            listing.taken.rfind(date, 0) == 0)
            return false;
    return true;
}

// keep limits restorable backups across all shows, but each show's last one is always kept. With
// keep 2 and shows A, A, B, A newest first, both A's and B stay, and the oldest A goes because A
// still has others. Incomplete folders are always removed, and damaged ones are left alone.
void pruneBackups(const fs::path& programFolder, int keep)
{
    std::vector<BackupListing> listings = listBackups(programFolder);
    std::map<int, int> perShow;
    for (const BackupListing& listing : listings)
        if (listing.restorable)
            ++perShow[listing.showNumber];
    int kept = 0;
    for (const BackupListing& listing : listings) {
        if (listing.problem == "incomplete") {
            removeFolder(listing.folder);
        } else if (listing.restorable) {
            if (kept < keep || perShow[listing.showNumber] == 1) {
                ++kept;
            } else if (removeFolder(listing.folder).ok) {
                // The count drops only when removal succeeded, so a folder that could not be
                // removed still counts as that show's copy.
                --perShow[listing.showNumber];
            }
        }
    }
}

RestoreOutcome restoreBackup(const fs::path& programFolder, const BackupListing& backup,
                             const std::string& taken)
{
    RestoreOutcome outcome;
    if (!backup.restorable) {
        outcome.message = "The backup " + backup.taken + " cannot be restored: " + backup.problem;
        return outcome;
    }
    // The show's folder as it is now goes into the safety backup whole: files the backup lacks
    // are removed by the restore.
    std::vector<fs::path> showFolders;
    if (backup.showNumber > 0)
        showFolders.push_back(ProgramFolders(programFolder).showDataFolder(backup.showNumber));
    std::vector<fs::path> current = backup.files;
    current.insert(current.end(), showFolders.begin(), showFolders.end());
    // The safety backup covers the backup's files and the show's whole folder as they are now. The
    // same time text is used, so takeBackup gives it a "-n" suffix if the name is taken.
    const BackupOutcome safety = takeBackup(
        programFolder,
        {backup.showNumber, "Before restoring the backup of " + backup.taken, current}, taken);
    if (!safety.ok) {
        outcome.message = safety.message;
        return outcome;
    }
    outcome.safetyBackup = safety.folder;
    // Read back from disk to get the file list of the state before the restore, used for rollback.
    const BackupListing before = readListing(safety.folder);

    // Copies the listing's files over the program folder's and stops at the first failure.
    auto putFiles = [&](const BackupListing& from) -> FileOutcome {
        for (const fs::path& file : from.files) {
            FileOutcome done = makeFolder((programFolder / file).parent_path());
            if (done.ok)
                done = copyFileThroughTemporary(from.folder / file, programFolder / file);
            if (!done.ok)
                return done;
        }
        return {};
    };
    // Files the state being put in place does not hold: in the show's folder, and those the
    // backup brought that were not there before.
    auto removeOthers = [&](const BackupListing& kept) {
        const std::set<fs::path> keep(kept.files.begin(), kept.files.end());
        std::vector<fs::path> candidates = filesOf(programFolder, showFolders);
        candidates.insert(candidates.end(), backup.files.begin(), backup.files.end());
        std::error_code ec;
        for (const fs::path& file : candidates)
            if (!keep.contains(file))
                fs::remove(programFolder / file, ec);
    };

    const FileOutcome restored = putFiles(backup);
    if (!restored.ok) {
        // Rollback: files that were not there before are removed, then the safety copies are put
        // back over whatever was partly restored.
        removeOthers(before);
        putFiles(before);
        outcome.message = "The backup " + backup.taken +
                          " could not be restored: " + restored.error +
                          "\r\nThe files were put back as they were before.";
        return outcome;
    }
    // After a good restore, show-folder files the backup did not hold are removed, so the folder
    // matches the backup.
    removeOthers(backup);
    outcome.ok = true;
    outcome.message = "The backup of show " + backupShowText(backup.showNumber) + " taken " +
                      backup.taken +
                      " was restored.\r\nThe files as they were before are kept in " +
                      safety.folder.string() + ".";
    return outcome;
}

}  // namespace vardel
