#pragma once

#include "Mail.h"

#include <vector>

namespace vardel {

// Mail for tests: keeps every message handed to it and answers with the failure set, if any.
class RecordingMail : public Mail {
public:
    std::optional<MailFailure> send(const MailMessage& message) override;

    const std::vector<MailMessage>& sent() const { return sent_; }
    // The next sends fail with the client error `code`; 0 lets them pass again.
    void failWith(int code) { failCode_ = code; }
    void clear() { sent_.clear(); }

private:
    std::vector<MailMessage> sent_;
    int failCode_ = 0;
};

}  // namespace vardel
