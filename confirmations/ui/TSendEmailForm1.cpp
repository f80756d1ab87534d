/*
 * Shows a one-line status dialog and, once it is on screen, builds the current entry's
 * confirmation, shows its notes, hands the text to sendConfirmation and closes itself. showEvent
 * defers FormActivate to the event loop, and the activated_ flag keeps any later show from sending
 * again.
 */
#include "TSendEmailForm1.h"

#include "ConfirmationSending.h"
#include "ConfirmationText.h"
#include "ProgramSettings.h"
#include "Tdmod.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace vardel {

TSendEmailForm1::TSendEmailForm1(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TSendEmailForm1"));
    setWindowTitle(QStringLiteral("Send Email"));
    status_ =
        new QLabel(QStringLiteral("Opening your mail program with the confirmation..."), this);
    status_->setObjectName(QStringLiteral("StatusLabel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
}

void TSendEmailForm1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the window is on screen, so the mail program opens over it.
    QTimer::singleShot(0, this, &TSendEmailForm1::FormActivate);
}

void TSendEmailForm1::FormActivate()
{
    // A second call, from a later show or a direct call, returns without building or sending
    // anything.
    if (activated_)
        return;
    activated_ = true;
    Notes notes;
    const SenderInfo sender = senderInfo(ProgramSettings(dmod_.folders().root()));
    const Confirmation confirmation = currentConfirmation(dmod_, sender, notes);
    for (const Message& note : notes)
        showMessage(note);
    answer_ = sendConfirmation(sender, confirmation.owner, confirmationText(confirmation),
                               SentQuestion::SendWindow);
    // An empty answer, meaning a check refused the send, closes as Rejected just like a "not sent"
    // answer.
    done(answer_.value_or(false) ? Accepted : Rejected);
}

}  // namespace vardel
