/*
 * Checks the mail layer: failure codes map to the mail client's error texts, and mail() sends
 * through whatever setMail installed.
 */
#include "Mail.h"
#include "RecordingMail.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(MailTest, FailuresReadAsTheClientsErrorTexts)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "MAPI Error 1: User cancelled request"},   {7, "MAPI Error 7: Unknown Error Code: 7"},
        {18, "MAPI Error 18: Text too large."},        {26, "MAPI Error 26: Not supported"},
        {27, "MAPI Error 27: Unknown Error Code: 27"}, {0, "MAPI Error 0: Unknown Error Code: 0"},
    };
    // Codes without a known text, here 0, 7 and 27, fall back to the Unknown Error Code form with
    // the number repeated.
    for (const auto& [code, message] : cases)
        EXPECT_EQ(mailFailureMessage(mailFailure(code)), message) << code;
}

// The default stands in until the application installs its own: it sends nothing anywhere.
TEST(MailTest, InstalledMailReceivesTheMessages)
{
    RecordingMail recording;
    setMail(&recording);
    MailMessage message{"Subject", "Body\r\n", "Sue", "sue@example.org", {"ann@example.org"}};
    EXPECT_FALSE(mail().send(message).has_value());
    // A send returns nothing on success and a MailFailure on failure; failWith makes later sends
    // fail but the recording still keeps them, so sent() holds both messages.
    recording.failWith(1);
    std::optional<MailFailure> failure = mail().send(message);
    // Passing null restores the default, which the last check relies on.
    setMail(nullptr);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, 1);
    ASSERT_EQ(recording.sent().size(), 2u);
    EXPECT_EQ(recording.sent()[0].recipients, std::vector<std::string>{"ann@example.org"});
    EXPECT_NE(&mail(), &recording);
}

}  // namespace
}  // namespace vardel
