#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace vardel {

class DriveList;
class Tdmod;

// "Transfer Results Data To a Disk": writes the open show's results and course times to the
// transfer folder of a removable drive, for the main PC to merge.
class TResultsToDiskForm : public QDialog {
    Q_OBJECT

public:
    // REQUIRES: a show is open (dmod.currentShowNumber).
    TResultsToDiskForm(Tdmod& dmod, DriveList& drives, QWidget* parent = nullptr);
    ~TResultsToDiskForm() override;

    // Lists the removable drives again and selects the first.
    void fillDrives();
    void GoClick();

    // For the window's tests.
    QListWidget* driveList() const { return drives_; }
    QPushButton* button(const char* objectName) const;
    QString progressText() const;
    QString labelText(const char* objectName) const;

private:
    void showProgress(const std::string& text);

    Tdmod& dmod_;
    DriveList& driveSource_;
    QListWidget* drives_ = nullptr;
    QLabel* progress_ = nullptr;
};

}  // namespace vardel
