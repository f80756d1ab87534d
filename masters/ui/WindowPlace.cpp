#include "WindowPlace.h"

#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowGeometry.h"
#include "WindowPlacement.h"

#include <stdexcept>

namespace vardel {

void restoreWindowPlace(QWidget& window, const Tdmod& dmod, const std::string& className)
{
    const ProgramSettings settings(dmod.folders().root());
    const WindowGeometry place = readWindowGeometry(settings, className);
    WindowPlacement::apply(window, WindowRect{place.top, place.left, place.height, place.width});
}

void storeWindowPlace(const QWidget& window, const Tdmod& dmod, const std::string& className)
{
    try {
        ProgramSettings settings(dmod.folders().root());
        const WindowRect place = WindowPlacement::capture(window);
        writeWindowGeometry(settings, className,
                            WindowGeometry{place.top, place.left, place.height, place.width});
    } catch (const std::exception&) {
        // Closing goes on without the place.
    }
}

}  // namespace vardel
