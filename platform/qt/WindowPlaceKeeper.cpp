#include "WindowPlaceKeeper.h"

#include "WindowPlacement.h"
#include "WindowRect.h"

#include <QEvent>
#include <QWidget>

#include <stdexcept>

namespace vardel {

WindowPlaceKeeper::WindowPlaceKeeper(QWidget& window, SettingsFile settings, std::string className)
    : QObject(&window), window_(window), settings_(std::move(settings)),
      className_(std::move(className))
{
    WindowPlacement::apply(window_, readWindowPlace(settings_, className_));
    window_.installEventFilter(this);
}

void WindowPlaceKeeper::save()
{
    // A window never shown keeps what it read, so a centred one stays centred.
    if (!shown_)
        return;
    try {
        writeWindowPlace(settings_, className_, WindowPlacement::capture(window_));
    } catch (const std::runtime_error&) {
        // The window is closing; a place that cannot be stored is not worth a message box.
    }
}

bool WindowPlaceKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show)
        shown_ = true;
    // Closing a window hides it: its place is stored then, whichever way it was closed.
    if (watched == &window_ && event->type() == QEvent::Hide && !event->spontaneous())
        save();
    return QObject::eventFilter(watched, event);
}

}  // namespace vardel
