#include "DesktopMail.h"

#include "AnsiText.h"

#include <QByteArrayList>
#include <QDesktopServices>
#include <QStringList>

namespace vardel {

namespace {

constexpr int kGeneralFailure = 2;

// The address without a "CC:" or "BCC:" prefix (any case), and which list it goes to.
QString withoutPrefix(const QString& recipient, const QString& prefix, bool& matched)
{
    matched = recipient.startsWith(prefix, Qt::CaseInsensitive);
    return matched ? recipient.mid(prefix.size()).trimmed() : recipient;
}

}  // namespace

QUrl DesktopMail::mailtoUrl(const MailMessage& message)
{
    QStringList to;
    QStringList cc;
    QStringList bcc;
    for (const std::string& recipient : message.recipients) {
        const QString text = toQString(recipient).trimmed();
        bool matched = false;
        if (QString address = withoutPrefix(text, QStringLiteral("BCC:"), matched); matched)
            bcc << address;
        else if (address = withoutPrefix(text, QStringLiteral("CC:"), matched); matched)
            cc << address;
        else
            to << text;
    }
    // Built encoded in full, so "&", "+", "=" and line breaks in a text survive the link, and
    // each address on its own, so a comma or "?" inside one cannot add a recipient or a field.
    QByteArrayList addresses;
    for (const QString& address : to)
        addresses << QUrl::toPercentEncoding(address, "@");
    QByteArray link = "mailto:" + addresses.join(',');
    QByteArrayList items;
    auto add = [&items](const char* key, const QString& value) {
        items << QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
    };
    if (!cc.isEmpty())
        add("cc", cc.join(QLatin1Char(',')));
    if (!bcc.isEmpty())
        add("bcc", bcc.join(QLatin1Char(',')));
    add("subject", toQString(message.subject));
    add("body", toQString(message.body));
    link += '?' + items.join('&');
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

std::optional<MailFailure> DesktopMail::send(const MailMessage& message)
{
    if (message.recipients.empty())
        return mailFailure(25);  // "Invalid recipients"
    if (!QDesktopServices::openUrl(mailtoUrl(message)))
        return mailFailure(kGeneralFailure);
    return std::nullopt;
}

}  // namespace vardel
