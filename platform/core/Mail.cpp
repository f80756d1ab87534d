/*
 * Turns mail client error numbers into texts and holds the process-wide Mail that mail() returns.
 * setMail stores only a pointer, and while none is set, mail() hands out one static RecordingMail.
 */
#include "Mail.h"

#include "RecordingMail.h"

#include <array>

namespace vardel {

namespace {

Mail* g_mail = nullptr;

// By error number, from 1; 7 has no text of its own.
constexpr std::array<const char*, 26> kErrorTexts = {
    "User cancelled request",
    "General MAPI failure",
    "Logon failure",
    "Disk full",
    "Insufficient memory",
    "Access denied",
    nullptr,
    "Too many sessions",
    "Too many files open",
    "Too many recipients",
    "Attachment not found",
    "Failed to open attachment",
    "Failed to write attachment",
    "Unknown recipient",
    "Invalid recipient type",
    "No messages",
    "Invalid message",
    "Text too large.",
    "Invalid session",
    "Type not supported",
    "Ambiguous recipient",
    "Message in use",
    "Network failure",
    "Invalid edit fields",
    "Invalid recipients",
    "Not supported",
};

}  // namespace

std::string mailErrorText(int code)
{
    // Codes out of range, and the code with a null entry, fall through to the numbered unknown
    // text.
    if (code >= 1 && code <= static_cast<int>(kErrorTexts.size()) && kErrorTexts[code - 1])
        return kErrorTexts[code - 1];
    return "Unknown Error Code: " + std::to_string(code);
}

std::string mailFailureMessage(const MailFailure& failure)
{
    return "MAPI Error " + std::to_string(failure.code) + ": " + failure.text;
}

MailFailure mailFailure(int code)
{
    return MailFailure{code, mailErrorText(code)};
}

Mail& mail()
{
    // Created on first use and shared by every caller while no implementation is installed.
    static RecordingMail fallback;
    return g_mail ? *g_mail : fallback;
}

void setMail(Mail* implementation)
{
    g_mail = implementation;
}

}  // namespace vardel
