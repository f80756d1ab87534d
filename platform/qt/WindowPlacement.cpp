/*
 * Places windows from a stored WindowRect and keeps them inside the available area of a screen.
 * apply resizes, then centres or moves and clamps; for a hidden window it also attaches a
 * PlaceOnShow child that repeats the centring or clamping once, at the first Show event, when the
 * layout has settled the size. Any pending child from an earlier apply is found by its object name
 * and deleted first, so a window carries at most one. capture reads back the same frame position
 * and client size that apply sets.
 */
#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vardel {

namespace {

const char* const kPendingName = "vardelPendingPlacement";

// The screen that holds the centre of the window's frame; the primary screen when none does.
QScreen* screenOf(const QWidget& window)
{
    // screenAt returns null when the frame's centre lies on no screen, for example a place saved
    // on a monitor since removed.
    if (QScreen* at = QGuiApplication::screenAt(window.frameGeometry().center()))
        return at;
    return QGuiApplication::primaryScreen();
}

// Places the window once more when it is first shown: before that its size is a default that
// its layout has not yet replaced.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QWidget& window, bool centred) : QObject(&window), centred_(centred)
    {
        setObjectName(QString::fromLatin1(kPendingName));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(parent());
            // The filter is removed and the object deleted later, so it acts only on the first
            // Show; deleteLater, because this runs inside its own eventFilter.
            window->removeEventFilter(this);
            if (centred_)
                WindowPlacement::centre(*window);
            else
                WindowPlacement::keepOnScreen(*window);
            deleteLater();
        }
        // Returning false lets the Show event reach the window as usual.
        return false;
    }

private:
    bool centred_;
};

}  // namespace

void WindowPlacement::apply(QWidget& window, const WindowRect& rect)
{
    delete window.findChild<QObject*>(QString::fromLatin1(kPendingName),
                                      Qt::FindDirectChildrenOnly);
    // A zero or negative size keeps the window's current size; only the position is applied.
    if (rect.height > 0 && rect.width > 0)
        window.resize(rect.width, rect.height);
    if (rect.centred()) {
        centre(window);
    } else {
        window.move(rect.left, rect.top);
        keepOnScreen(window);
    }
    if (!window.isVisible())
        new PlaceOnShow(window, rect.centred());
}

WindowRect WindowPlacement::capture(const QWidget& window)
{
    return WindowRect{window.y(), window.x(), window.height(), window.width()};
}

void WindowPlacement::centre(QWidget& window)
{
    // Without any screen there is no area to centre in, and the window stays where it is.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    // Example: available area at 0,0 sized 1920x1040 and a frame of 800x600 move the frame to
    // 560,220.
    window.move(area.x() + (area.width() - frame.width()) / 2,
                area.y() + (area.height() - frame.height()) / 2);
    keepOnScreen(window);
}

void WindowPlacement::keepOnScreen(QWidget& window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame (title bar and borders) counts: it is what must stay on the screen.
    const QRect frame = window.frameGeometry();
    // Margins are frame minus client size, e.g. 808x631 around 800x600 gives 8x31; on a 1920x1040
    // area the client may then be at most 1912x1009.
    const QSize margins = frame.size() - window.size();
    const QSize room = area.size() - margins;
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(std::min(window.width(), room.width()),
                      std::min(window.height(), room.height()));
    const QSize size = window.frameGeometry().size();
    // QRect's right is inclusive, hence the +1: area 0..1919 with an 808-wide frame allows left up
    // to 1112, so a frame at 1500 moves to 1112; std::max keeps the range valid when the frame is
    // wider than the area.
    const int left =
        std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int top =
        std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    // Moves only when clamping changed the position, so a window already on screen is left
    // untouched.
    if (left != frame.x() || top != frame.y())
        window.move(left, top);
}

}  // namespace vardel
