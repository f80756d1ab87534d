// Merging another PC's results and course times into this PC's copy of the show.

#include "ResultsMerge.h"

#include "BackupFolder.h"
#include "FileOperations.h"
#include "ProgramFolders.h"
#include "TableError.h"
#include "Tdmod.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace vardel {

namespace fs = std::filesystem;

namespace {

// Results rows are matched on fields 2 to 5, course-time rows on field 2; fields from these on
// are merged.
constexpr int kResultsKeyFields = 5;
// keyOf reads fields 2 to kResultsKeyFields for results and only field 2 for course times; merging
// starts at the field after the key.
constexpr int kCourseTimesKeyFields = 2;

// One disk record in three forms per field: values for writing and keys, stored bytes for
// comparing against local Peek, and trimmed text for conflict messages.
struct DiskRow {
    bool deleted = false;
    std::vector<std::string> values;  // field texts, from field 1
    std::vector<std::string> stored;  // the fields' stored bytes
    std::vector<std::string> shown;   // the texts for messages
};

struct DiskTable {
    bool present = false;
    std::vector<DiskRow> rows;
};

// Trims spaces only, on both sides; an all-space text becomes "".
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Blank means not typed: a stored field of spaces, or a number field at zero (a row loaded but
// not yet scored).
bool isBlank(const std::string& stored, char type)
{
    // Examples: "   " is blank; "0.00" in an N or F field is blank; "1.5" is not blank. Text that
    // does not parse fully as a number is not blank either, since end must stop at the string's
    // end.
    const std::string value = trimmed(stored);
    if (value.empty())
        return true;
    if (type == 'N' || type == 'F') {
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        return end != value.c_str() && *end == '\0' && number == 0.0;
    }
    return false;
}

// Reads a whole table of the disk, after checking it has the local table's fields.
DiskTable readDiskTable(const fs::path& file, TTzDbf& local, std::string& error)
{
    // A missing file gives present false, no rows and no error, so the caller merges an empty
    // table.
    DiskTable table;
    if (!fs::exists(file))
        return table;
    table.present = true;
    ReportingOff quiet;
    try {
        TTzDbf disk("DiskTable");
        disk.CreateIfNotFound = false;
        disk.ReadOnly = true;
        disk.SetExclusive(true);
        disk.SetDbfFileName(file.string());
        disk.Open();
        // Field count, field names (ignoring case) and field types must match position by
        // position; field lengths are not compared.
        bool sameFields = disk.FieldCount() == local.FieldCount();
        for (int i = 1; sameFields && i <= local.FieldCount(); ++i)
            sameFields = upper(disk.Field(i)) == upper(local.Field(i)) &&
                         disk.Fields()[static_cast<std::size_t>(i - 1)].type ==
                             local.Fields()[static_cast<std::size_t>(i - 1)].type;
        if (!sameFields) {
            error = "The file " + file.generic_string() + " on the disk is not a " +
                    file.filename().string() + " table of this program. Nothing was merged.";
            return table;
        }
        const uint32_t count = disk.RecordCount();
        for (uint32_t recNo = 1; recNo <= count; ++recNo) {
            // Go makes recNo the current record for Deleted and the GetField calls; Peek takes the
            // record number itself.
            disk.Go(recNo);
            DiskRow row;
            row.deleted = disk.Deleted();
            for (int i = 1; i <= disk.FieldCount(); ++i) {
                row.values.push_back(disk.GetFieldText(disk.Field(i)));
                row.stored.push_back(disk.Peek(i, recNo));
                row.shown.push_back(trimmed(disk.GetFieldString(disk.Field(i))));
            }
            table.rows.push_back(std::move(row));
        }
    } catch (const ETableError& e) {
        // Rows read before the error stay in the returned table; callers check error before using
        // it.
        error = "The file " + file.generic_string() +
                " on the disk is damaged and cannot be read:\n" +
                tableErrorMessage(e.code(), e.detail()) + "\nNothing was merged.";
    }
    return table;
}

// A disk row of another show means the file came from another show's disk. A row without a
// show number (blank or 0, as rows made from entries typed without one are) is the disk's show.
bool rowsBelongTo(const DiskTable& table, int showNumber, std::string& error,
                  const std::string& fileName)
{
    // The first field is taken as the show number; atoi gives 0 for text that does not start with
    // a number, so such rows pass as the disk's show. An empty table passes.
    for (const DiskRow& row : table.rows) {
        const std::string number = trimmed(row.values.front());
        const int rowShow = std::atoi(number.c_str());
        if (row.deleted || rowShow == 0 || rowShow == showNumber)
            continue;
        error = "The file " + fileName + " on the disk holds results of Show #  " + number +
                ", not of the open Show #  " + std::to_string(showNumber) + ". Nothing was merged.";
        return false;
    }
    return true;
}

// The key is the untrimmed texts of fields 2 to keyFields joined directly, the form passed to
// local.Find.
std::string keyOf(const DiskRow& row, int keyFields)
{
    std::string key;
    for (int i = 1; i < keyFields; ++i)
        key += row.values[static_cast<std::size_t>(i)];
    return key;
}

// For messages only: the same key fields trimmed and joined with spaces, for example "A 12".
std::string keyTextOf(const DiskRow& row, int keyFields)
{
    std::string text;
    for (int i = 1; i < keyFields; ++i)
        text += (text.empty() ? "" : " ") + trimmed(row.values[static_cast<std::size_t>(i)]);
    return text;
}

struct TableMerge {
    int updated = 0;
    int added = 0;
};

// Needs local set to the tag whose key matches keyOf before the call. Counts one update per
// changed row, not per field.
TableMerge mergeTable(TTzDbf& local, const DiskTable& disk, int keyFields,
                      const std::string& fileName, MergeOutcome& outcome)
{
    TableMerge counts;
    for (const DiskRow& row : disk.rows) {
        // Deleted disk rows are never applied, whether or not they match a local row.
        if (row.deleted) {
            ++outcome.deletedRowsSkipped;
            continue;
        }
        if (local.Find(keyOf(row, keyFields))) {
            bool changed = false;
            for (int i = keyFields + 1; i <= local.FieldCount(); ++i) {
                const std::string name = local.Field(i);
                const char type = local.Fields()[static_cast<std::size_t>(i - 1)].type;
                const auto index = static_cast<std::size_t>(i - 1);
                const std::string& diskStored = row.stored[index];
                const std::string localStored = local.Peek(i, local.RecNo());
                // An equal value, or a blank disk value, leaves the local field as it is.
                if (localStored == diskStored || isBlank(diskStored, type))
                    continue;
                // Both sides typed but different: a conflict is recorded and the local value is
                // kept.
                if (!isBlank(localStored, type)) {
                    outcome.conflicts.push_back({fileName, keyTextOf(row, keyFields), name,
                                                 trimmed(local.GetFieldString(name)),
                                                 row.shown[index]});
                    continue;
                }
                // The local field is blank and the disk field typed, so the disk value fills it;
                // for example a local 0 score and a disk 85 give 85.
                local.PutFieldText(name, row.values[index]);
                changed = true;
            }
            if (changed) {
                local.ReplaceRec();
                ++counts.updated;
            }
        } else {
            // With no match, every field of the disk row is written, key fields included, and
            // appended as a new record.
            local.ClearRecord();
            for (int i = 1; i <= local.FieldCount(); ++i)
                local.PutFieldText(local.Field(i), row.values[static_cast<std::size_t>(i - 1)]);
            local.AppendRec();
            ++counts.added;
        }
    }
    local.FlushDbf();
    return counts;
}

std::string readWholeFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Checks in order that the log exists, that it parses, and that its show number matches the open
// show. A differing version only sets versionMessage; ok is still true.
DiskCheck checkTransferDisk(const fs::path& driveRoot, int openShowNumber,
                            const std::string& ownVersion)
{
    DiskCheck check;
    const fs::path logFile = transferFolderOf(driveRoot) / kTransferLogName;
    if (!fs::exists(logFile)) {
        check.message = "The disk has no transfer file " + logFile.generic_string() +
                        ". It was not written by \"Transfer Results Data To a Disk\".";
        return check;
    }
    const std::optional<TransferLog> log = parseTransferLog(readWholeFile(logFile));
    if (!log) {
        check.message = "The transfer file " + logFile.generic_string() + " cannot be read.";
        return check;
    }
    check.log = *log;
    const int diskShow = transferLogShowNumber(*log);
    if (diskShow != openShowNumber) {
        check.message = "The Disk contains data for Show #  " + trimmed(log->showNumber) +
                        ", but Show #  " + std::to_string(openShowNumber) +
                        " is open. Open that show to merge this disk. Nothing was merged.";
        return check;
    }
    // Only the first 8 characters of ownVersion are compared with the logged version.
    if (log->programVersion != ownVersion.substr(0, 8))
        check.versionMessage = "The Program Versions are not the same!  \r\nYou may need to "
                               "update the EXE\r\n\r\nYour Program Version is  " +
                               ownVersion + "\r\n" + "The datafiles were created with Version  " +
                               log->programVersion;
    check.ok = true;
    return check;
}

fs::path mergeBackupFolder(const Tdmod& dmod, int showNumber)
{
    return datedBackupFolder(dmod.folders().showDataFolder(showNumber) / "mergebackup");
}

MergeOutcome mergeTransferDisk(Tdmod& dmod, int openShowNumber, const fs::path& driveRoot)
{
    MergeOutcome outcome;
    const DiskCheck check = checkTransferDisk(driveRoot, openShowNumber);
    if (!check.ok) {
        outcome.message = check.message;
        return outcome;
    }

    // The local tables give the fields the disk's tables must have.
    dmod.openResults(openShowNumber);
    dmod.openCourseTimes(openShowNumber);
    const fs::path folder = transferFolderOf(driveRoot);
    std::string error;
    const DiskTable results =
        readDiskTable(findFileNoCase(folder, kTransferResultsName), dmod.Results, error);
    // A results error stops here, before course times are read.
    if (!error.empty() || !rowsBelongTo(results, openShowNumber, error, kTransferResultsName)) {
        outcome.message = error;
        return outcome;
    }
    // error is still empty at this point, so the same string can collect the course-times error.
    const DiskTable courseTimes =
        readDiskTable(findFileNoCase(folder, kTransferCourseTimesName), dmod.SCT, error);
    if (!error.empty() ||
        !rowsBelongTo(courseTimes, openShowNumber, error, kTransferCourseTimesName)) {
        outcome.message = error;
        return outcome;
    }

    // The tables are closed so that their files are complete for the backup and the restore.
    dmod.Results.Close();
    dmod.SCT.Close();
    const fs::path showFolder = dmod.folders().showDataFolder(openShowNumber);
    const fs::path localFiles[] = {findFileNoCase(showFolder, kTransferResultsName),
                                   findFileNoCase(showFolder, kTransferCourseTimesName)};
    const fs::path backup = mergeBackupFolder(dmod, openShowNumber);
    FileOutcome made = makeFolder(backup);
    // Copying stops at the first failure, and the partial backup folder is then removed.
    for (const fs::path& file : localFiles)
        if (made.ok)
            made = copyFileThroughTemporary(file, backup / file.filename());
    if (!made.ok) {
        removeFolder(backup);
        outcome.message = "Could not back up this PC's results to " + folderText(backup) + ": " +
                          made.error + "\nNothing was merged.";
        return outcome;
    }
    outcome.backupFolder = backup;

    try {
        ReportingOff quiet;
        dmod.openResults(openShowNumber);
        // The tags are set so that local.Find in mergeTable looks up the key built by keyOf.
        dmod.Results.SetOrderToTag("REGKEY");
        const TableMerge resultCounts =
            mergeTable(dmod.Results, results, kResultsKeyFields, kTransferResultsName, outcome);
        outcome.resultsUpdated = resultCounts.updated;
        outcome.resultsAdded = resultCounts.added;
        dmod.openCourseTimes(openShowNumber);
        dmod.SCT.SetOrderToTag("DBKEY");
        const TableMerge timeCounts = mergeTable(dmod.SCT, courseTimes, kCourseTimesKeyFields,
                                                 kTransferCourseTimesName, outcome);
        outcome.courseTimesUpdated = timeCounts.updated;
        outcome.courseTimesAdded = timeCounts.added;
    } catch (const ETableError& e) {
        dmod.Results.Close();
        dmod.SCT.Close();
        bool restored = true;
        // The copy is written before "&& restored", so both files are put back even when the first
        // restore fails.
        for (const fs::path& file : localFiles)
            restored = copyFileThroughTemporary(backup / file.filename(), file).ok && restored;
        // The outcome is reset, dropping the counts and conflicts of the partial merge; only the
        // backup folder and the message remain.
        outcome = MergeOutcome{};
        outcome.backupFolder = backup;
        outcome.message = "The merge failed:\n" + tableErrorMessage(e.code(), e.detail()) +
                          (restored ? "\nThis PC's results were put back from "
                                    : "\nThis PC's results could not be put back; copy them "
                                      "back by hand from ") +
                          folderText(backup) + ".";
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

}  // namespace vardel
