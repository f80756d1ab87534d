#pragma once

#include <stdexcept>
#include <string>

namespace vardel {

// An error of the table store: a numeric code with its code text and a detail line.
// what() is the full message: "Error # <code> (<code text>)\n<detail>".
class ETableError : public std::runtime_error {
public:
    ETableError(int code, std::string detail);

    int code() const { return code_; }
    const std::string& detail() const { return detail_; }

private:
    int code_;
    std::string detail_;
};

// The text that stands beside an error code in every message.
std::string tableErrorCodeText(int code);

// "Error # " + code + " (" + code text + ")" + line break + detail.
std::string tableErrorMessage(int code, const std::string& detail);

// Called for every error while reporting is on. The application installs one that shows
// the "Program halted." box and ends the program with the code; a handler that returns
// lets the error be thrown as ETableError.
using TableErrorHandler = void (*)(const ETableError&);

// The default handler writes the message to stderr and exits with the code.
void setTableErrorHandler(TableErrorHandler handler);
TableErrorHandler tableErrorHandler();

bool tableErrorReporting();
void setTableErrorReporting(bool on);

// Switches reporting off for its lifetime (the table store does this around probes; tests
// and command-line tools keep it off for the whole run).
class ReportingOff {
public:
    ReportingOff();
    ~ReportingOff();
    ReportingOff(const ReportingOff&) = delete;
    ReportingOff& operator=(const ReportingOff&) = delete;

private:
    bool was_;
};

// Reports the error (when reporting is on) and throws it.
[[noreturn]] void raiseTableError(int code, const std::string& detail);

// Error codes the table store raises.
namespace err {
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kSharingViolation = 32;
constexpr int kDiskRead = 100;
constexpr int kDiskWrite = 101;
constexpr int kNotDbase = 210;
constexpr int kInvalidFieldType = 211;
constexpr int kBeyondRange = 212;
constexpr int kUnexpectedEof = 213;
constexpr int kInvalidParameter = 220;
constexpr int kIndexNotOpen = 221;
constexpr int kCorruptIndex = 222;
constexpr int kExclusiveRequired = 225;
constexpr int kDiskSpace = 227;
constexpr int kInternal = 254;
constexpr int kExpressionTooLong = 300;
constexpr int kEvaluation = 358;
constexpr int kInvalidSize = 266;
constexpr int kInvalidOperation = 1103;
}  // namespace err

}  // namespace vardel
