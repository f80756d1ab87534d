/*
 * A modal folder picker: a combo box of drive roots and a list of the subfolders of the folder
 * held in folder_, with ".." to go up. Choosing a drive, double-clicking an entry and setFolder
 * all go through showFolder, which normalises the path, stores it and refills the list. Okay only
 * accepts, so the caller reads folder() afterwards.
 */
#include "TFolderBrowseForm1.h"

#include "Drives.h"
#include "ProgramSettings.h"
#include "WindowPlaceKeeper.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vardel {

namespace fs = std::filesystem;

namespace {

// The list entry that leads to the parent folder; FolderListDblClick tells it from a real folder
// name by this text.
const QString kUp = QStringLiteral("..");

}  // namespace

TFolderBrowseForm1::TFolderBrowseForm1(const fs::path& programFolder,
                                       std::vector<std::string> drives, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFolderBrowseForm1"));
    setWindowTitle(QStringLiteral("Browse for Folder"));
    resize(420, 460);

    auto* layout = new QVBoxLayout(this);
    captionLine_ = new QLabel(this);
    captionLine_->setObjectName(QStringLiteral("CaptionLine"));
    layout->addWidget(captionLine_);
    auto* hint = new QLabel(QStringLiteral("Double Click to Select Folder"), this);
    hint->setObjectName(QStringLiteral("HintLabel"));
    layout->addWidget(hint);

    auto* driveLabel = new QLabel(QStringLiteral("&Drive:"), this);
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("DriveList"));
    for (const std::string& drive : drives)
        drives_->addItem(QString::fromStdString(drive));
    driveLabel->setBuddy(drives_);
    auto* driveRow = new QHBoxLayout;
    driveRow->addWidget(driveLabel);
    driveRow->addWidget(drives_, 1);
    layout->addLayout(driveRow);

    currentFolder_ = new QLabel(this);
    currentFolder_->setObjectName(QStringLiteral("CurrentFolder"));
    currentFolder_->setWordWrap(true);
    layout->addWidget(currentFolder_);
    folders_ = new QListWidget(this);
    folders_->setObjectName(QStringLiteral("FolderList"));
    folders_->setAccessibleName(QStringLiteral("Folders"));
    layout->addWidget(folders_, 1);

    auto* okay = new QPushButton(QStringLiteral("Okay"), this);
    okay->setObjectName(QStringLiteral("OkayButton"));
    okay->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okay);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The keeper is made with new and not kept in a member; the form holds no pointer to it.
    new WindowPlaceKeeper(*this, ProgramSettings(programFolder).file(), "TFolderBrowseForm1");

    // activated fires only when the user picks a drive, so setCurrentIndex in setFolder does not
    // reload that drive's root over the folder just opened.
    connect(drives_, &QComboBox::activated, this, &TFolderBrowseForm1::DriveListChange);
    connect(folders_, &QListWidget::itemDoubleClicked, this,
            &TFolderBrowseForm1::FolderListDblClick);
    connect(okay, &QPushButton::clicked, this, &TFolderBrowseForm1::OkayClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Starts at the first drive; with no drives listed folder_ stays empty.
    if (drives_->count() > 0)
        showFolder(drives_->itemText(0).toStdString());
}

std::vector<std::string> TFolderBrowseForm1::defaultDrives()
{
    // Home comes first so it is the folder opened. The find check keeps a mounted drive out when
    // its root is already listed.
    std::vector<std::string> drives = {QDir::homePath().toStdString(), "/"};
    SystemDriveList system;
    for (const Drive& drive : system.drives())
        if (std::find(drives.begin(), drives.end(), drive.rootPath) == drives.end())
            drives.push_back(drive.rootPath);
    return drives;
}

void TFolderBrowseForm1::setCaptionLine(const QString& text)
{
    captionLine_->setText(text);
}

void TFolderBrowseForm1::setFolder(const fs::path& folder)
{
    fs::path existing = folder;
    // Climbs to the nearest existing folder, stopping at the root: /media/stick/gone/deeper
    // becomes /media/stick when that exists.
    while (!existing.empty() && !fs::is_directory(existing) && existing != existing.root_path())
        existing = existing.parent_path();
    // Nothing opens when even the root is missing, or when a relative path ran out.
    if (existing.empty() || !fs::is_directory(existing))
        return;
    // The drive is the longest listed root the folder lies under.
    int best = -1;
    std::size_t bestLength = 0;
    // Ending both texts with a slash makes the prefix test match whole path parts, so /home/ab
    // does not fall under /home/a. With roots /home/ann and /, the folder /home/ann/x picks
    // /home/ann (10 characters with its slash) over / (1).
    const std::string text = existing.generic_string() + "/";
    for (int i = 0; i < drives_->count(); ++i) {
        std::string root = drives_->itemText(i).toStdString();
        if (root.empty() || root.back() != '/')
            root += '/';
        if (text.rfind(root, 0) == 0 && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    // With no root matching, the drive list keeps its selection and the folder still opens.
    if (best >= 0)
        drives_->setCurrentIndex(best);
    showFolder(existing);
}

void TFolderBrowseForm1::DriveListChange(int index)
{
    // The -1 index guard stops a lookup with no item.
    if (index >= 0)
        showFolder(drives_->itemText(index).toStdString());
}

void TFolderBrowseForm1::FolderListDblClick(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    // ".." goes to the parent; any other name is joined onto the open folder.
    if (item->text() == kUp)
        showFolder(folder_.parent_path());
    else
        showFolder(folder_ / item->text().toStdString());
}

void TFolderBrowseForm1::OkayClick()
{
    accept();
}

void TFolderBrowseForm1::showFolder(const fs::path& folder)
{
    // A trailing slash leaves an empty filename, so /a/b/ is cut to /a/b; the root / has no
    // filename either but is kept as it is.
    folder_ = folder.lexically_normal();
    if (folder_.has_filename() == false && folder_ != folder_.root_path())
        folder_ = folder_.parent_path();
    currentFolder_->setText(QString::fromStdString(folder_.generic_string()));
    folders_->clear();
    // ".." is offered everywhere but at the root.
    if (folder_ != folder_.root_path())
        folders_->addItem(kUp);
    std::vector<std::string> names;
    std::error_code error;
    // Any error ends the listing quietly, so an unreadable folder shows only "..".
    for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        // Hidden folders (a leading dot) hold settings, never a user's data.
        if (it->is_directory(typeError) && name.front() != '.')
            names.push_back(name);
    }
    // Names are sorted by byte value, so capitals come before lower case.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        folders_->addItem(QString::fromStdString(name));
}

}  // namespace vardel
