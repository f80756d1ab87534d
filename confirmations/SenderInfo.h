#pragma once

#include <string>

namespace vardel {

class ProgramSettings;

// Who sends the confirmations: the club and the show secretary, from the settings, each
// trimmed; a value never set reads "Unknown".
struct SenderInfo {
    std::string clubName;
    std::string name;
    std::string address;
    std::string city;
    std::string state;
    std::string zip;
    std::string phone;
    std::string email;
    std::string commentLine;  // "Line1" as set

    bool clubAndSecretaryKnown() const;
    bool emailKnown() const;
};

inline constexpr const char* kUnknownSetting = "Unknown";

SenderInfo senderInfo(const ProgramSettings& settings);

// The comment line under a confirmation: "Line1", or when it was never set the request to
// report errors, worded for the slip (two blanks before "as") or for the text and e-mail.
enum class CommentFor { Slip, Text };
std::string commentLineText(const SenderInfo& sender, CommentFor where);

}  // namespace vardel
