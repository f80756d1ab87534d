#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vardel {

void WindowPlacement::apply(QWidget& window, const WindowRect& rect)
{
    if (rect.height > 0 && rect.width > 0)
        window.resize(rect.width, rect.height);
    if (rect.centred())
        centre(window);
    else
        window.move(rect.left, rect.top);
}

WindowRect WindowPlacement::capture(const QWidget& window)
{
    return WindowRect{window.y(), window.x(), window.height(), window.width()};
}

void WindowPlacement::centre(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window.frameGeometry().size();
    window.move(area.x() + (area.width() - frame.width()) / 2,
                area.y() + (area.height() - frame.height()) / 2);
}

}  // namespace vardel
