#pragma once

#include <string>

class QWidget;

namespace vardel {

class Tdmod;

// The place of a window in the settings file, under its class name.

// Puts the window where it was left, or centres it when "Top" is -1 or missing. A stored size
// is taken at once; the place is applied when the window is first shown, after its layout has
// given it its size.
void restoreWindowPlace(QWidget& window, const Tdmod& dmod, const std::string& className);

// Stores where the window is now; a settings file that cannot be written costs only the place.
void storeWindowPlace(const QWidget& window, const Tdmod& dmod, const std::string& className);

}  // namespace vardel
