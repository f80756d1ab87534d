#pragma once

#include "TransferLog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// What the transfer log of a disk says, checked against the open show.
struct DiskCheck {
    bool ok = false;
    std::string message;         // why the disk cannot be merged
    TransferLog log;             // as read, when there was one
    std::string versionMessage;  // set when the disk was written by another program version
};

// Reads the transfer folder's log; refuses a disk without one, or of another show than the open
// one.
DiskCheck checkTransferDisk(const std::filesystem::path& driveRoot, int openShowNumber,
                            const std::string& ownVersion = kProgramVersionText);

// A field both PCs typed, differently: this PC's value is kept.
struct MergeConflict {
    std::string table;  // the file name on the disk
    std::string rowKey;
    std::string field;
    std::string localValue;
    std::string diskValue;
};

struct MergeOutcome {
    bool ok = false;
    std::string message;  // why nothing was merged
    std::filesystem::path backupFolder;
    int resultsUpdated = 0;
    int resultsAdded = 0;
    int courseTimesUpdated = 0;
    int courseTimesAdded = 0;
    int deletedRowsSkipped = 0;
    std::vector<MergeConflict> conflicts;
};

// Merges the disk's results and course times into the open show's tables. A field blank on the
// disk never clears this PC's value; a field blank here takes the disk's; rows missing here are
// added through the table component, so every index key follows. The disk is read and checked in
// full, and this PC's tables are copied to a dated backup folder, before anything is written; a
// failed write puts the tables back from that copy.
MergeOutcome mergeTransferDisk(Tdmod& dmod, int openShowNumber,
                               const std::filesystem::path& driveRoot);

// The folder a merge's backup goes to: mergebackup/<date and time> in the show's data folder, with
// a number added when that name is taken.
std::filesystem::path mergeBackupFolder(const Tdmod& dmod, int showNumber);

}  // namespace vardel
