#pragma once

#include "ModalRunning.h"

#include <QDialog>

#include <filesystem>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace vardel {

class DriveList;
struct MergeOutcome;
class Tdmod;

// "Merge Results and SCTinfo for a Show From Another PC": merges the transfer folder of one
// removable drive after another into the open show's results and course times.
class TMergeForm1 : public QDialog, public ModalRunning {
    Q_OBJECT

public:
    // REQUIRES: a show is open (dmod.currentShowNumber).
    TMergeForm1(Tdmod& dmod, DriveList& drives, QWidget* parent = nullptr);
    ~TMergeForm1() override;

    void GoClick();
    void YesClick();
    void NoClick();

    // For the window's tests.
    QListWidget* driveList() const { return drives_; }
    QPushButton* button(const char* objectName) const;
    QString labelText(const char* objectName) const;
    bool choosingDrive() const;
    bool confirmingDisk() const;

    // What the merge did, as the message after it says it.
    static std::string outcomeText(const MergeOutcome& outcome);

private:
    void showDriveChoice(bool shown);
    void showDiskInformation(bool shown);
    void askForMoreDisks();

    Tdmod& dmod_;
    DriveList& driveSource_;
    std::filesystem::path drive_;
    QListWidget* drives_ = nullptr;
    QWidget* driveChoice_ = nullptr;
    QWidget* diskInformation_ = nullptr;
    QLabel* diskShow_ = nullptr;
    QLabel* diskDate_ = nullptr;
    QLabel* progress_ = nullptr;
};

}  // namespace vardel
