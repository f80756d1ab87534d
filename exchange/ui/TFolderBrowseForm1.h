#pragma once

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vardel {

// The folder picker: a drive list and the folders of the current folder; a double click opens a
// folder, "Okay" takes the folder open at that moment. Keeps its place under its class name.
class TFolderBrowseForm1 : public QDialog {
    Q_OBJECT
public:
    // `drives`: the roots offered in the drive list (see defaultDrives()).
    TFolderBrowseForm1(const std::filesystem::path& programFolder, std::vector<std::string> drives,
                       QWidget* parent = nullptr);

    // The home folder, then "/" and the other mounted drives.
    static std::vector<std::string> defaultDrives();

    void setCaptionLine(const QString& text);
    // Opens the folder (or its nearest existing parent) and selects its drive when listed.
    void setFolder(const std::filesystem::path& folder);
    const std::filesystem::path& folder() const { return folder_; }

    // Handlers.
    void DriveListChange(int index);
    void FolderListDblClick(QListWidgetItem* item);
    void OkayClick();

    QComboBox* driveList() const { return drives_; }
    QListWidget* folderList() const { return folders_; }

private:
    void showFolder(const std::filesystem::path& folder);

    QLabel* captionLine_ = nullptr;
    QLabel* currentFolder_ = nullptr;
    QComboBox* drives_ = nullptr;
    QListWidget* folders_ = nullptr;
    std::filesystem::path folder_;
};

}  // namespace vardel
