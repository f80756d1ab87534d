#include "WindowPlace.h"

#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowGeometry.h"
#include "WindowPlacement.h"

#include <QEvent>
#include <QWidget>

#include <stdexcept>

namespace vardel {

namespace {

// Puts the window in its place when it is first shown: only then has its layout given it the
// size that centring must use.
class PlaceOnFirstShow : public QObject {
public:
    PlaceOnFirstShow(QWidget& window, const WindowRect& place)
        : QObject(&window), window_(window), place_(place)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            WindowPlacement::apply(window_, place_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    WindowRect place_;
};

}  // namespace

void restoreWindowPlace(QWidget& window, const Tdmod& dmod, const std::string& className)
{
    const ProgramSettings settings(dmod.folders().root());
    const WindowGeometry place = readWindowGeometry(settings, className);
    const WindowRect rect{place.top, place.left, place.height, place.width};
    // A stored size is taken at once, so the window is laid out in it.
    if (rect.height > 0 && rect.width > 0)
        window.resize(rect.width, rect.height);
    new PlaceOnFirstShow(window, rect);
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
