#pragma once

#include "ModalRunning.h"
#include "OldDataImport.h"

#include <QDialog>

#include <array>
#include <filesystem>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vardel {

class Tdmod;

// Imports the previous version's master data: the old data folder (found where that version
// kept it, or chosen with Browse), a check box per table, and "Import Data".
class TImportOldForm1 : public QDialog, public ModalRunning {
    Q_OBJECT
public:
    TImportOldForm1(Tdmod& dmod, QWidget* parent = nullptr,
                    std::filesystem::path oldFolder = defaultOldFolder());

    // Where the previous version keeps its data on this system: "Vardel 4.5/Userdata" in the
    // home folder.
    static std::filesystem::path defaultOldFolder();

    // Handlers.
    void BrowseClick();
    void CheckClick(OldTable table);
    void ImportDataClick();

    // The folder the import reads (set at opening or by Browse, never by typing).
    const std::filesystem::path& oldFolder() const { return oldFolder_; }
    QCheckBox* checkBox(OldTable table) const;
    QLabel* counter(OldTable table) const;
    QLabel* statusLine() const { return status_; }
    QLabel* instructionLine() const { return instruction_; }
    QLabel* progressLine() const { return progress_; }
    QLineEdit* folderEdit() const { return folderEdit_; }
    QPushButton* importButton() const { return import_; }
    QPushButton* browseButton() const { return browse_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void FormActivate();
    void showFound();
    void setProgress(const QString& text);

    Tdmod& dmod_;
    std::filesystem::path oldFolder_;
    std::array<QCheckBox*, 6> checks_{};
    std::array<QLabel*, 6> counters_{};
    QLineEdit* folderEdit_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* instruction_ = nullptr;
    QLabel* progress_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace vardel
