// Writing one PC's results of the open show to a removable drive.

#include "ResultsTransfer.h"

#include "FileOperations.h"
#include "ProgramFolders.h"
#include "Tdmod.h"

#include <system_error>

namespace vardel {

namespace fs = std::filesystem;

// Copies the open show's results and course-time tables, with a transfer log, into the transfer
// folder of a removable drive, and reports each step through an optional callback. The steps run
// in a fixed order: refuse or clear an existing folder, create it, write the log, close the two
// tables, then copy each table file. The first hard failure returns with ok false and a message,
// and the files written before it stay on the drive.
TransferOutcome transferResults(Tdmod& dmod, int showNumber, const std::string& showDateText,
                                const fs::path& driveRoot, bool replaceExisting,
                                const std::string& programVersion, const TransferProgress& progress)
{
    const auto announce = [&](const std::string& step) {
        if (progress)
            progress(step);
    };
    TransferOutcome outcome;
    outcome.folder = transferFolderOf(driveRoot);
    std::error_code ec;
    // With an error code passed in, a failed check reads as no folder, so the code goes on to
    // create one.
    if (fs::exists(outcome.folder, ec)) {
        if (!replaceExisting) {
            outcome.needsReplaceConfirmation = true;
            outcome.message = kTransferFolderExistsQuestion;
            return outcome;
        }
        announce("Deleting files....");
        const FileOutcome removed = removeFolder(outcome.folder);
        if (!removed.ok) {
            outcome.message = "Error: " + removed.error;
            return outcome;
        }
    }
    if (!makeFolder(outcome.folder).ok) {
        outcome.message = "Cannot create Special Data Folder" + folderText(outcome.folder);
        return outcome;
    }

    announce("Creating Special Tranfer Log File");
    const FileOutcome log =
        writeFileThroughTemporary(outcome.folder / kTransferLogName,
                                  transferLogText(showNumber, showDateText, programVersion));
    if (!log.ok) {
        outcome.message = "Could not write the transfer file " +
                          (outcome.folder / kTransferLogName).generic_string() + ": " + log.error;
        return outcome;
    }
    outcome.filesWritten.push_back(kTransferLogName);

    // Both tables are closed before their files are looked up and copied, and they are not
    // reopened here.
    dmod.Results.Close();
    dmod.SCT.Close();
    const fs::path showFolder = dmod.folders().showDataFolder(showNumber);
    // A missing source file only adds a note and the outcome is still ok, so a transfer can end
    // with just the log in filesWritten.
    for (const char* name : {kTransferResultsName, kTransferCourseTimesName}) {
        const fs::path source = findFileNoCase(showFolder, name);
        if (!fs::exists(source, ec)) {
            outcome.notes.push_back("Source file\n [" + source.generic_string() +
                                    "] not found!\nFile not copied");
            continue;
        }
        announce(std::string("Copying file....   ") + name);
        const FileOutcome copied = copyFileThroughTemporary(source, outcome.folder / name);
        if (!copied.ok) {
            outcome.message = "Could not copy file " + source.filename().string() + " to " +
                              folderText(outcome.folder) + ": " + copied.error;
            return outcome;
        }
        outcome.filesWritten.push_back(name);
    }
    outcome.ok = true;
    return outcome;
}

}  // namespace vardel
