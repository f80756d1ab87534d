#pragma once

#include "TransferLog.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

inline constexpr const char* kTransferFolderExistsQuestion =
    " This disk contains a QRBDATA folder.\r\n All data will be DELETED.  Continue?";

struct TransferOutcome {
    bool ok = false;
    // The drive already holds a transfer folder and deleting it was not agreed: nothing done.
    bool needsReplaceConfirmation = false;
    std::string message;             // why the transfer failed
    std::vector<std::string> notes;  // a source file that was missing, each
    std::filesystem::path folder;
    std::vector<std::string> filesWritten;
};

// Writes the open show's results and course-time tables and the transfer log to the drive's
// transfer folder. An existing transfer folder is deleted only when `replaceExisting` (the
// secretary agreed); without it the outcome asks for that. Closes the two tables of the data
// module so that their files are complete. Each file goes through a temporary file, so a full or
// pulled drive leaves no half file under the real name. `progress` hears each step as the window
// shows it: "Deleting files....", "Creating Special Tranfer Log File", "Copying file....   " +
// name.
using TransferProgress = std::function<void(const std::string& step)>;
TransferOutcome transferResults(Tdmod& dmod, int showNumber, const std::string& showDateText,
                                const std::filesystem::path& driveRoot, bool replaceExisting,
                                const std::string& programVersion = kProgramVersionText,
                                const TransferProgress& progress = {});

}  // namespace vardel
