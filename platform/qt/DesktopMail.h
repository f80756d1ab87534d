#pragma once

#include "Mail.h"

#include <QUrl>

namespace vardel {

// Hands a message to the desktop's mail program as a mailto: link, which opens its compose
// window filled in; the user sends it from there. A mailto: link has no sender: the mail
// program sends from its own account.
class DesktopMail : public Mail {
public:
    std::optional<MailFailure> send(const MailMessage& message) override;

    // The link: the direct recipients in the path, "CC:" and "BCC:" ones as cc and bcc, the
    // subject and the body (its line breaks kept) percent-encoded.
    static QUrl mailtoUrl(const MailMessage& message);
};

}  // namespace vardel
