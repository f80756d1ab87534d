#pragma once

namespace vardel {

// A window's remembered place: the four values a window stores under its class name. A `top` of
// -1 asks for the window to be centred on the screen.
struct WindowRect {
    int top = -1;
    int left = -1;
    int height = -1;
    int width = -1;

    bool centred() const { return top == -1; }
    bool operator==(const WindowRect&) const = default;
};

}  // namespace vardel
