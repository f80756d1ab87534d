/*
 * Converts pipe-separated description/pattern pairs into Qt's ";;"-joined filter entries.
 */
#include "FileFilter.h"

#include "AnsiText.h"

#include <QStringList>

namespace vardel {

QString qtFileFilter(const std::string& filter)
{
    const QString text = toQString(filter);
    if (!text.contains('|'))
        return text;
    const QStringList parts = text.split('|');
    QStringList entries;
    // Steps through the parts in pairs, so a trailing description with no pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ').trimmed();
        // "All files" with "*.*" becomes "All files (*.*)". A description already showing its
        // patterns is left as it is.
        if (!description.contains('(' + patterns + ')'))
            description += " (" + patterns + ")";
        entries << description;
    }
    return entries.join(";;");
}

}  // namespace vardel
