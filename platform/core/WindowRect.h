#pragma once

#include <string>

namespace vardel {

class SettingsFile;

// A window's remembered place: the four values a window stores under its class name. Top and
// left are where the window's frame is, height and width the window's own size. A `top` of -1
// asks for the window to be centred on the screen.
struct WindowRect {
    int top = -1;
    int left = -1;
    int height = -1;
    int width = -1;

    bool centred() const { return top == -1; }
    bool operator==(const WindowRect&) const = default;
};

// "Top", "Left", "Height" and "Width" in the section named after the window's class
// ("TMainForm"). A "Top" of -1, or missing, reads as centred; only then are the other three left
// unread.
WindowRect readWindowPlace(const SettingsFile& settings, const std::string& className);
// Writes the four keys in one rewrite. Throws std::runtime_error when the file cannot be written.
void writeWindowPlace(SettingsFile& settings, const std::string& className,
                      const WindowRect& place);

}  // namespace vardel
