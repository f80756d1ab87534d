/*
 * Converts between the program's Windows-1252 strings and QString by way of UTF-8, in both
 * directions.
 */
#include "AnsiText.h"

#include "CodePage.h"

namespace vardel {

QString toQString(const std::string& ansi)
{
    return QString::fromStdString(ansiToUtf8(ansi));
}

std::string fromQString(const QString& text)
{
    return utf8ToAnsi(text.toStdString());
}

}  // namespace vardel
