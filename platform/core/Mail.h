#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vardel {

// One message handed to the user's mail program. Texts are ANSI, as everywhere in memory.
struct MailMessage {
    std::string subject;
    std::string body;  // lines ended by CR LF
    std::string senderName;
    std::string senderAddress;
    // A recipient starting with "CC:" or "BCC:" is a copy or blind copy, the prefix removed.
    std::vector<std::string> recipients;
    // The mail program's compose window opens filled in, and the user sends or cancels there.
    bool showDialog = true;
};

// Why a message could not be handed over: the mail client's error number and its text.
struct MailFailure {
    int code = 0;
    std::string text;
};

// The mail client error texts: 1 "User cancelled request" .. 26 "Not supported", any other
// number "Unknown Error Code: " + number.
std::string mailErrorText(int code);
// How a failure is shown: "MAPI Error <code>: <text>".
std::string mailFailureMessage(const MailFailure& failure);
MailFailure mailFailure(int code);

// Hands messages to the user's mail program. The application installs the desktop
// implementation; tests install a RecordingMail.
class Mail {
public:
    virtual ~Mail() = default;
    // Nothing when the message was handed over.
    virtual std::optional<MailFailure> send(const MailMessage& message) = 0;
};

Mail& mail();
// Installs the implementation (the caller keeps it alive); nullptr restores the default, which
// records and sends nothing.
void setMail(Mail* implementation);

}  // namespace vardel
