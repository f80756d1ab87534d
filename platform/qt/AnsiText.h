#pragma once

#include <QString>

#include <string>

namespace vardel {

// The one crossing between the program's text (Windows-1252 bytes) and Qt's. A character that
// 1252 cannot hold becomes '?'.
QString toQString(const std::string& ansi);
std::string fromQString(const QString& text);

}  // namespace vardel
