#pragma once

#include "ConfirmationParts.h"
#include "Message.h"
#include "SenderInfo.h"

#include <optional>
#include <string>

namespace vardel {

class TTzDbf;

// The checks around handing a confirmation to the mail program and the record of the answer.
// A refusal is the message to show; nothing is sent or written after it.

inline constexpr const char* kNoOwnerEmail =
    "There is NO Owner Email Address for this record - aborting";

// The entry panel's "Send": the owner shown must have an e-mail, the club and the secretary
// must be set.
std::optional<Message> entryPanelSendRefusal(const std::string& shownOwnerEmail,
                                             const SenderInfo& sender);
// Before the message is built: the secretary's e-mail is set, the owner is in the owner table
// and has an e-mail.
std::optional<Message> confirmationSendRefusal(const SenderInfo& sender, const OwnerContact& owner);

// The question after the mail program was opened (or failed): "Was the Email Sent Ok?" from
// the send window, "Was Send Ok?" from the confirmation view; buttons "Yes" and "No".
enum class SentQuestion { SendWindow, ConfirmationView };
Message sentQuestion(SentQuestion which);

// Writes the answer into `emailsent` of the current entry: straight into the file, without
// edit mode, when the entry is only shown; into the record being edited otherwise, so that its
// save keeps the answer. The table is refreshed.
// REQUIRES: the table is on a record.
void recordEmailSent(TTzDbf& entries, bool sent);

}  // namespace vardel
