#pragma once

#include <string_view>
#include <vector>

namespace vardel {

class TMainForm;
using MenuCommand = void (TMainForm::*)();

// When a menu item may be used.
enum class MenuAvailability {
    Always,      // also with no show open
    ShowOpen,    // disabled while no show is open
    NotYetBuilt  // its window comes later; disabled in every state
};

// One item of the main window's menu bar: its path of captions ('|' between levels), the name of
// its handler (also the QAction's object name) and what it does: a command of the main window,
// a help file to show, or an Index order to select (its handler names the order).
struct MainMenuEntry {
    std::string_view path;
    std::string_view handler;
    MenuAvailability availability;
    MenuCommand run = nullptr;
    std::string_view helpFile = {};
    bool order = false;
};

const std::vector<MainMenuEntry>& mainMenuEntries();

// Items that can be used but do nothing, or that do something although not built yet, or
// whose order is unknown; empty when the table is right.
std::vector<std::string_view> unwiredMenuItems();

}  // namespace vardel
