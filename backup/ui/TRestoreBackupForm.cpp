/*
 * Builds the restore dialog: a four-column list of the backups from listBackups, a Restore button
 * enabled only on a restorable row, and Close. Rows are kept in the same order as backups_, so a
 * row index picks its BackupListing. A restore asks first, then runs beforeRestore, restoreBackup
 * and afterRestore, reports the outcome and lists the backups again.
 */
#include "TRestoreBackupForm.h"

#include "AnsiText.h"
#include "BulkBackup.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vardel {

TRestoreBackupForm::TRestoreBackupForm(std::filesystem::path programFolder,
                                       std::function<bool()> beforeRestore,
                                       std::function<void()> afterRestore, QWidget* parent)
    : QDialog(parent), programFolder_(std::move(programFolder)),
      beforeRestore_(std::move(beforeRestore)), afterRestore_(std::move(afterRestore))
{
    setWindowTitle(QStringLiteral("Restore a Backup"));
    resize(720, 420);
    auto* intro = new QLabel(
        QStringLiteral("The program backs up a show before it changes its files in bulk and on "
                       "the first opening of each day. Choose a backup and click Restore."),
        this);
    intro->setWordWrap(true);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("backups"));
    list_->setAccessibleName(QStringLiteral("Backups"));
    list_->setHeaderLabels({QStringLiteral("Taken"), QStringLiteral("Show #"),
                            QStringLiteral("Reason"), QStringLiteral("State")});
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    // Keeps the Restore button in step with the chosen row.
    connect(list_, &QTreeWidget::currentItemChanged, this, &TRestoreBackupForm::chosenChanged);
    // Activating a row goes through the same checks as the button, so RestoreClick tests
    // restorability itself.
    connect(list_, &QTreeWidget::itemActivated, this, &TRestoreBackupForm::RestoreClick);

    restore_ = new QPushButton(QStringLiteral("&Restore"), this);
    restore_->setObjectName(QStringLiteral("RestoreButton"));
    connect(restore_, &QPushButton::clicked, this, &TRestoreBackupForm::RestoreClick);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restore_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // Keeps the window's place in the settings file under this form's name; the destructor saves
    // it.
    place_ =
        new WindowPlaceKeeper(*this, ProgramSettings(programFolder_).file(), "TRestoreBackupForm");
    refresh();
}

TRestoreBackupForm::~TRestoreBackupForm()
{
    place_->save();
}

void TRestoreBackupForm::refresh()
{
    backups_ = listBackups(programFolder_);
    list_->clear();
    for (const BackupListing& backup : backups_) {
        const std::string state = backup.restorable ? "Complete" : backup.problem;
        list_->addTopLevelItem(new QTreeWidgetItem({toQString(backup.taken),
                                                    toQString(backupShowText(backup.showNumber)),
                                                    toQString(backup.reason), toQString(state)}));
    }
    // Selects the newest backup when there is one. chosenChanged is then called directly, so the
    // button state is also right when the list is empty.
    if (!backups_.empty())
        list_->setCurrentItem(list_->topLevelItem(0));
    chosenChanged();
}

void TRestoreBackupForm::chosenChanged()
{
    // indexOfTopLevelItem gives -1 when there is no current item, and that leaves Restore
    // disabled.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    restore_->setEnabled(row >= 0 && backups_[static_cast<size_t>(row)].restorable);
}

void TRestoreBackupForm::RestoreClick()
{
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0)
        return;
    const BackupListing backup = backups_[static_cast<size_t>(row)];
    // Activating a row can reach this point on an incomplete or damaged backup, so the problem is
    // shown instead of restoring.
    if (!backup.restorable) {
        dialogs().messageDialog("", '!', "This backup cannot be restored: " + backup.problem, "");
        return;
    }
    const std::string question = "Restore the backup of show " + backupShowText(backup.showNumber) +
                                 " taken " + backup.taken +
                                 "?;;The open show is closed first, and the files as they are "
                                 "now are backed up before they are replaced.";
    if (dialogs().messageDialog("", '?', question, "Yes No") != 'Y')
        return;
    // beforeRestore closes the show and its tables; if it returns false, nothing is restored and
    // no file is touched.
    if (!beforeRestore_())
        return;
    const RestoreOutcome outcome = restoreBackup(programFolder_, backup, localDateTimeText());
    // The start tables are opened again whether or not the restore succeeded.
    afterRestore_();
    dialogs().messageDialog("", outcome.ok ? 0 : '!', outcome.message, "");
    // Lists the backups again so the safety backup just taken appears.
    refresh();
}

}  // namespace vardel
