#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vardel {

// The folder at the root of a removable drive that carries one PC's results, and its files.
inline constexpr const char* kTransferFolderName = "qrbdata";
inline constexpr const char* kTransferLogName = "transinfo.txt";
inline constexpr const char* kTransferResultsName = "results.dbf";
inline constexpr const char* kTransferCourseTimesName = "sctinfo.dbf";

// The version text written into the transfer log and compared when merging.
inline constexpr const char* kProgramVersionText = "5.0.0.0";

std::filesystem::path transferFolderOf(const std::filesystem::path& driveRoot);

// What the transfer log says: the show number text (five digits), the date with '-' for '/',
// and the writing program's version.
struct TransferLog {
    std::string showNumber;
    std::string showDate;
    std::string programVersion;
};

// The three lines, each ended by CR LF.
std::string transferLogText(int showNumber, const std::string& showDateText,
                            const std::string& programVersion);

// Reads each line's value as a fixed number of characters after its first '=' (5, 10 and 8);
// nullopt when the text has fewer than three lines or a line without '='.
std::optional<TransferLog> parseTransferLog(const std::string& text);

// The log's show number as a whole number; 0 when it is not one.
int transferLogShowNumber(const TransferLog& log);

}  // namespace vardel
