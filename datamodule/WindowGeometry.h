#pragma once

#include <string>

namespace vardel {

class ProgramSettings;

// Where a window that remembers its place was last left: "Top", "Left", "Height" and "Width" in
// the settings section named after the window's class (TMainForm). A "Top" of -1 (or missing)
// centres the window on the screen.
struct WindowGeometry {
    int top = -1;
    int left = -1;
    int height = -1;
    int width = -1;

    bool centred() const { return top == -1; }
    bool operator==(const WindowGeometry&) const = default;
};

// A centred geometry when "Top" is -1; only then are the other three keys left unread.
WindowGeometry readWindowGeometry(const ProgramSettings& settings, const std::string& className);
void writeWindowGeometry(ProgramSettings& settings, const std::string& className,
                         const WindowGeometry& geometry);

}  // namespace vardel
