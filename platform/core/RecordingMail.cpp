/*
 * Records every message, including those it then answers with the configured failure.
 */
#include "RecordingMail.h"

namespace vardel {

std::optional<MailFailure> RecordingMail::send(const MailMessage& message)
{
    sent_.push_back(message);
    if (failCode_ != 0)
        return mailFailure(failCode_);
    return std::nullopt;
}

}  // namespace vardel
