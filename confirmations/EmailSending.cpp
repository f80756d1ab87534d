/*
 * Decides whether a confirmation may be handed to the mail program, words the follow-up question
 * and stores the answer. Each refusal check returns its first failing condition as an information
 * message, or nothing when sending may go on. recordEmailSent writes the yes/no reply into the
 * current entry's emailsent field.
 */
#include "EmailSending.h"

#include "ProgramTitle.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

namespace {

Message information(const std::string& text)
{
    return Message{kProgramTitle, 0, text, {}, true};
}

}  // namespace

std::optional<Message> entryPanelSendRefusal(const std::string& shownOwnerEmail,
                                             const SenderInfo& sender)
{
    // An address of only blanks counts as missing. Because checks run in order, a missing address
    // is reported before an unset club or secretary.
    if (trimmed(shownOwnerEmail).empty())
        return information(kNoOwnerEmail);
    if (!sender.clubAndSecretaryKnown())
        return information("Enter Club Info and Secretary Info under Options first");
    return std::nullopt;
}

std::optional<Message> confirmationSendRefusal(const SenderInfo& sender, const OwnerContact& owner)
{
    if (!sender.emailKnown())
        return information(
            "You need to fill-in your information under Task\\Defaults before you can send");
    // The sender's e-mail is checked before the owner, so an unset secretary e-mail is reported
    // even when the owner is missing too.
    if (!owner.found)
        return information("Owner ID not found");
    if (owner.email.empty())
        return information(kNoOwnerEmail);
    return std::nullopt;
}

Message sentQuestion(SentQuestion which)
{
    return Message{{},
                   '?',
                   which == SentQuestion::SendWindow ? "Was the Email Sent Ok?" : "Was Send Ok?",
                   "Yes No",
                   false};
}

void recordEmailSent(TTzDbf& entries, bool sent)
{
    // While the record is in Edit or Insert, the value goes into the pending record so that its
    // later save keeps it.
    if (entries.State() == DataSetState::Edit || entries.State() == DataSetState::Insert) {
        entries.PutFieldBool("emailsent", sent);
        return;
    }
    const int field = findField(entries.Fields(), "emailsent") + 1;
    // Otherwise "T" or "F" is written straight into the file at the current record number. Refresh
    // then reloads the record for display.
    entries.Poke(sent ? "T" : "F", field, entries.RecNo());
    entries.Refresh();
}

}  // namespace vardel
