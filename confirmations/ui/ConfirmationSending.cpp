/*
 * Runs the send checks and shows a refusal, returning nullopt. Otherwise it sends under a wait
 * cursor, reports a mail failure as an 'H' message, and still asks the sent question, returning
 * true only for 'Y'.
 */
#include "ConfirmationSending.h"

#include "ConfirmationText.h"
#include "Mail.h"
#include "ProgramTitle.h"
#include "WaitCursor.h"

namespace vardel {

std::optional<bool> sendConfirmation(const SenderInfo& sender, const OwnerContact& owner,
                                     const RichText& text, SentQuestion question)
{
    if (const std::optional<Message> refusal = confirmationSendRefusal(sender, owner)) {
        showMessage(*refusal);
        return std::nullopt;
    }
    std::optional<MailFailure> failure;
    {
        // The scope limits the wait cursor to the send itself, so it is gone before any message
        // box appears.
        WaitCursor hourglass;
        failure = mail().send(confirmationMail(sender, owner.email, text));
    }
    if (failure)
        showMessage(Message{kProgramTitle, 'H', mailFailureMessage(*failure), {}, false});
    return showMessage(sentQuestion(question)) == 'Y';
}

}  // namespace vardel
