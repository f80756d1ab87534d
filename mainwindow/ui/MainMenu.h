#pragma once

#include <string_view>
#include <vector>

namespace vardel {

// When a menu item may be used.
enum class MenuAvailability {
    Always,      // also with no show open
    ShowOpen,    // disabled while no show is open
    NotYetBuilt  // its window comes later; disabled in every state
};

// One item of the main window's menu bar: its path of captions ('|' between levels) and the
// name of the handler it runs, which is also the QAction's object name.
struct MainMenuEntry {
    std::string_view path;
    std::string_view handler;
    MenuAvailability availability;
};

const std::vector<MainMenuEntry>& mainMenuEntries();

}  // namespace vardel
