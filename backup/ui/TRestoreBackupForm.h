#pragma once

#include "ShowBackups.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace vardel {

class WindowPlaceKeeper;

// File / "Restore a Backup...": the backups with when they were taken, their show and why, and
// whether they can be restored. Restoring asks first; `beforeRestore` closes the show and its
// tables (false: the restore does not happen) and `afterRestore` opens the start tables again.
class TRestoreBackupForm : public QDialog {
    Q_OBJECT

public:
    TRestoreBackupForm(std::filesystem::path programFolder, std::function<bool()> beforeRestore,
                       std::function<void()> afterRestore, QWidget* parent = nullptr);
    ~TRestoreBackupForm() override;

    void RestoreClick();
    // Lists the backups again.
    void refresh();

    const std::vector<BackupListing>& backups() const { return backups_; }
    QTreeWidget* list() const { return list_; }
    QPushButton* restoreButton() const { return restore_; }

private:
    void chosenChanged();

    std::filesystem::path programFolder_;
    std::function<bool()> beforeRestore_;
    std::function<void()> afterRestore_;
    std::vector<BackupListing> backups_;
    QTreeWidget* list_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* close_ = nullptr;
    WindowPlaceKeeper* place_ = nullptr;
};

}  // namespace vardel
