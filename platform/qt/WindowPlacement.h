#pragma once

#include "WindowRect.h"

class QWidget;

namespace vardel {

// Puts a window where it was left, or centres it, and reads back where it is now. Top and left
// are the window frame's position, height and width the window's own size.
class WindowPlacement {
public:
    // A `top` of -1 centres the window on its screen; a height or width below 1 keeps the
    // window's size.
    static void apply(QWidget& window, const WindowRect& rect);
    static WindowRect capture(const QWidget& window);
    // Left = (screen width - window width) / 2, top likewise.
    static void centre(QWidget& window);
};

}  // namespace vardel
