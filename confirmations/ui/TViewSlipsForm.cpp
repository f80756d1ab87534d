/*
 * Builds the current entry's confirmation once, in the constructor, and shows its text in the
 * listing next to a Send Email button. The button mails the text the listing currently holds
 * rather than a rebuilt one.
 */
#include "TViewSlipsForm.h"

#include "ConfirmationSending.h"
#include "EmailSending.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QPushButton>

namespace vardel {

TViewSlipsForm::TViewSlipsForm(Tdmod& dmod, QWidget* parent)
    : TextListingForm(QStringLiteral("View Exhibitor Confirmation for Current Dog"), parent),
      dmod_(dmod)
{
    setObjectName(QStringLiteral("TViewSlipsForm"));
    Notes notes;
    confirmation_ =
        currentConfirmation(dmod_, senderInfo(ProgramSettings(dmod_.folders().root())), notes);
    for (const Message& note : notes)
        showMessage(note);
    setDocument(confirmationText(confirmation_));
    connect(addButton(QStringLiteral("Send Email"), QStringLiteral("SendEmailButton")),
            &QPushButton::clicked, this, &TViewSlipsForm::SendEmailClick);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TViewSlipsForm");
}

void TViewSlipsForm::SendEmailClick()
{
    const std::optional<bool> sent = sendConfirmation(confirmation_.sender, confirmation_.owner,
                                                      document(), SentQuestion::ConfirmationView);
    // An empty result means a check refused the send, so the entry's emailsent flag is left as it
    // was.
    if (sent)
        recordEmailSent(dmod_.TzDbf1, *sent);
}

}  // namespace vardel
