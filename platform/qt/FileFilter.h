#pragma once

#include <QString>

#include <string>

namespace vardel {

// A file-type filter as the program writes it, description and pattern in pipe-separated pairs
// ("Show Databases  (*.dbf)|*.dbf|All files|*.*"), as Qt's file dialogs take it
// ("Show Databases  (*.dbf);;All files (*.*)"). Patterns joined by ';' become blank-separated;
// a description without its pattern in parentheses gets it added. Text without a '|' is kept.
QString qtFileFilter(const std::string& filter);

}  // namespace vardel
