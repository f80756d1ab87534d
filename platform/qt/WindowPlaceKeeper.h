#pragma once

#include "SettingsFile.h"

#include <QObject>

#include <string>

class QWidget;

namespace vardel {

// Keeps a window's place in the settings file under its class name: the constructor puts the
// window where it was left (centred when "Top" is -1, always wholly on the screen); when the
// window is hidden (closed), "Top", "Left", "Height" and "Width" are written back, captured the
// same way they are applied, so a window opened and closed again stays where it was. Create it
// in the window's constructor; it belongs to the window.
class WindowPlaceKeeper : public QObject {
public:
    WindowPlaceKeeper(QWidget& window, SettingsFile settings, std::string className);

    // Stores the place now (once the window has been shown). A settings file that cannot be
    // written costs only the place: nothing is thrown.
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    SettingsFile settings_;
    std::string className_;
    bool shown_ = false;
};

}  // namespace vardel
