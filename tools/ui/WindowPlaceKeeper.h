#pragma once

#include <QObject>

#include <filesystem>
#include <string>

class QWidget;

namespace vardel {

// Keeps a window's place in gendefs.ini under its class name: the constructor puts the window
// where it was left (centred when "Top" is -1), save() writes "Top", "Left", "Height" and "Width"
// back once the window has been shown. Create it at the end of the window's constructor and call
// save() from its destructor.
class WindowPlaceKeeper : public QObject {
public:
    WindowPlaceKeeper(QWidget& window, std::filesystem::path programFolder, std::string className);

    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::filesystem::path programFolder_;
    std::string className_;
    bool shown_ = false;
};

}  // namespace vardel
