#pragma once

#include "ConfirmationParts.h"
#include "EntryConfirmation.h"
#include "Mail.h"
#include "RichText.h"
#include "SenderInfo.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// Everything one entry's confirmation is made of.
struct Confirmation {
    ConfirmationEntry entry;
    OwnerContact owner;
    EntryConfirmation summary;
    std::vector<std::string> printedNotes;
    SenderInfo sender;
};

// The confirmation of the show entry table's current entry; the owner table is left in order
// OWNERID. Classes missing from the class table are noted.
// REQUIRES: the show is open, the show dates table positioned on it.
Confirmation currentConfirmation(Tdmod& dmod, const SenderInfo& sender, Notes& notes);

// The confirmation as the view window shows it and the e-mail carries it: the title line bold
// in 10 points, the rest in 8, every class of every day and trial on a line of its own.
RichText confirmationText(const Confirmation& confirmation);

// The message handed to the mail program: the text's lines right-trimmed, each ended by CR LF,
// to the owner's e-mail, from the secretary.
MailMessage confirmationMail(const SenderInfo& sender, const std::string& ownerEmail,
                             const RichText& text);

}  // namespace vardel
