#pragma once

#include <QDialog>

#include <filesystem>

class QCalendarWidget;
class QPushButton;

namespace vardel {

class WindowPlaceKeeper;

// The month calendar of Tools / "Calendar". Created at program start and shown modelessly
// (show(), raise()) whenever the secretary asks for it; every activation turns it to today.
class Tpopcalform : public QDialog {
    Q_OBJECT

public:
    explicit Tpopcalform(std::filesystem::path programFolder, QWidget* parent = nullptr);
    ~Tpopcalform() override;

    QCalendarWidget* calendar() const { return MonthCalendar1; }
    QPushButton* closeButton() const { return Button1; }

    void FormActivate();

protected:
    bool event(QEvent* event) override;

private:
    QCalendarWidget* MonthCalendar1 = nullptr;
    QPushButton* Button1 = nullptr;
    WindowPlaceKeeper* place_ = nullptr;
};

}  // namespace vardel
