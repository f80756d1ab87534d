#pragma once

#include "WindowRect.h"

class QWidget;

namespace vardel {

// Puts a window where it was left, or centres it, and reads back where it is now. Top and left
// are the window frame's position, height and width the window's own size. A placed window lies
// wholly inside the available area of its screen (without task bars and docks): a place off the
// screen is pulled in, a size bigger than the screen shrunk to fit.
class WindowPlacement {
public:
    // A `top` of -1 centres the window on its screen; a height or width below 1 keeps the
    // window's size. A window not yet shown is placed again as it is first shown, once its layout
    // has given it its final size, so windows may call this from their constructor.
    static void apply(QWidget& window, const WindowRect& rect);
    static WindowRect capture(const QWidget& window);
    // Left = (available width - frame width) / 2, top likewise, on the window's screen.
    static void centre(QWidget& window);
    // Moves the window, and shrinks it when it is larger, so its frame lies within the available
    // area of the screen that holds most of it (the primary screen when none does).
    static void keepOnScreen(QWidget& window);
};

}  // namespace vardel
