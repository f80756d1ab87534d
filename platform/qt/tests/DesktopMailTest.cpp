#include "DesktopMail.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

// Marks that end or split a mailto: link ("&", "=", "?", line breaks) reach the mail program
// as typed; "CC:" and "BCC:" recipients go to their own lists.
TEST(DesktopMailTest, LinkKeepsEveryCharacterOfTheMessage)
{
    MailMessage message;
    message.subject = "QRB Trial Results - Dogs & Co = Club?";
    message.body = "Dear Ann,\r\n\tRover 100%\r\n";
    message.recipients = {"ann@example.org", "CC: bob@example.org", "bcc:cy@example.org"};

    const QUrl url = DesktopMail::mailtoUrl(message);

    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.toEncoded(),
              QByteArray("mailto:ann@example.org?cc=bob%40example.org&bcc=cy%40example.org"
                         "&subject=QRB%20Trial%20Results%20-%20Dogs%20%26%20Co%20%3D%20Club%3F"
                         "&body=Dear%20Ann%2C%0D%0A%09Rover%20100%25%0D%0A"));
}

// An owner's address typed with a comma, a "?" or an "&" stays one recipient: the marks that
// would add a recipient or a field of the link are encoded.
TEST(DesktopMailTest, AnAddressCannotAddRecipientsOrFields)
{
    MailMessage message;
    message.subject = "S";
    message.recipients = {"ann@example.org,eve@evil.org?bcc=x@y.z&subject=Hi"};

    const QUrl url = DesktopMail::mailtoUrl(message);

    EXPECT_EQ(url.toEncoded(),
              QByteArray("mailto:ann@example.org%2Ceve@evil.org%3Fbcc%3Dx@y.z%26subject%3DHi"
                         "?subject=S&body="));
    EXPECT_EQ(url.path(), QStringLiteral("ann@example.org,eve@evil.org?bcc=x@y.z&subject=Hi"));
    EXPECT_EQ(url.query(QUrl::FullyDecoded), QStringLiteral("subject=S&body="));
}

}  // namespace
}  // namespace vardel
