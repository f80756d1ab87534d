#pragma once

#include "ConfirmationParts.h"
#include "EmailSending.h"
#include "RichText.h"
#include "SenderInfo.h"

#include <optional>

namespace vardel {

// Hands one confirmation to the mail program and asks the secretary how it went: the send
// checks (their message, and nothing more, when one fails), the mail program's failure as
// "MAPI Error n: text", then the question. Nothing when a check refused; else the answer.
std::optional<bool> sendConfirmation(const SenderInfo& sender, const OwnerContact& owner,
                                     const RichText& text, SentQuestion question);

}  // namespace vardel
