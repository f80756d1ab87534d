#include "WindowPlaceKeeper.h"

#include "ProgramSettings.h"
#include "WindowGeometry.h"
#include "WindowPlacement.h"

#include <QEvent>
#include <QWidget>

#include <stdexcept>

namespace vardel {

WindowPlaceKeeper::WindowPlaceKeeper(QWidget& window, std::filesystem::path programFolder,
                                     std::string className)
    : QObject(&window), window_(window), programFolder_(std::move(programFolder)),
      className_(std::move(className))
{
    const WindowGeometry geometry = readWindowGeometry(ProgramSettings(programFolder_), className_);
    WindowPlacement::apply(
        window_, WindowRect{geometry.top, geometry.left, geometry.height, geometry.width});
    window_.installEventFilter(this);
}

void WindowPlaceKeeper::save()
{
    // A window never shown keeps what it read, so a centred one stays centred.
    if (!shown_)
        return;
    const WindowRect rect = WindowPlacement::capture(window_);
    try {
        ProgramSettings settings(programFolder_);
        writeWindowGeometry(settings, className_,
                            WindowGeometry{rect.top, rect.left, rect.height, rect.width});
    } catch (const std::runtime_error&) {
        // The program is closing the window; a place that cannot be stored is not worth a box.
    }
}

bool WindowPlaceKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show)
        shown_ = true;
    return QObject::eventFilter(watched, event);
}

}  // namespace vardel
