/*
 * A dialog that imports chosen tables from an old-version data folder into the current tables held
 * by Tdmod. FormActivate, run from the constructor, checks oldFolder_ and either enables Import
 * Data or asks the user to Browse; the picker's folder replaces oldFolder_ only when it is a
 * folder. Import Data gathers the checked tables and lets OldDataImport prepare. It then backs up
 * the current tables, imports each one while showing its count beside its box, numbers the shows
 * and ends with one summary box. checks_ and counters_ are indexed by an OldTable's value through
 * indexOf.
 */
#include "TImportOldForm1.h"

#include "BackupBeforeChange.h"

#include "Dialogs.h"
#include "ProgramFolders.h"
#include "TFolderBrowseForm1.h"
#include "Tdmod.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace fs = std::filesystem;

namespace {

// The enum value is the slot in checks_ and counters_ and the grid row, so boxes follow the enum's
// order.
std::size_t indexOf(OldTable table)
{
    return static_cast<std::size_t>(table);
}

QString pathText(const fs::path& folder)
{
    return QString::fromStdString(folder.generic_string());
}

// The end of the expected folder, as the text box shows it when nothing was found there.
QString shortened(const fs::path& folder)
{
    // For example, /home/ann/Vardel 4.5/Userdata shows as ...../Vardel 4.5/Userdata.
    return QStringLiteral(".....") + "/" + QString::fromStdString(folder.parent_path().filename()) +
           "/" + QString::fromStdString(folder.filename());
}

}  // namespace

fs::path TImportOldForm1::defaultOldFolder()
{
    return fs::path(QDir::homePath().toStdString()) / "Vardel 4.5" / "Userdata";
}

TImportOldForm1::TImportOldForm1(Tdmod& dmod, QWidget* parent, fs::path oldFolder)
    : QDialog(parent), dmod_(dmod), oldFolder_(std::move(oldFolder))
{
    setObjectName(QStringLiteral("TImportOldForm1"));
    setWindowTitle(QStringLiteral("Import Databases From Version 3x"));

    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(
        QStringLiteral("This Option will Import data for specific databases only as indicated "
                       "below.  NO Individual shows will be converted.  You can still use the "
                       "Old versions to access your old shows."),
        this);
    about->setObjectName(QStringLiteral("AboutLabel"));
    about->setWordWrap(true);
    layout->addWidget(about);

    auto* folderCaption = new QLabel(QStringLiteral("Vardel Version 4.5 Folder:"), this);
    folderCaption->setObjectName(QStringLiteral("FolderCaption"));
    folderEdit_ = new QLineEdit(this);
    folderEdit_->setObjectName(QStringLiteral("FolderEdit"));
    folderCaption->setBuddy(folderEdit_);
    browse_ = new QPushButton(QStringLiteral("Browse"), this);
    browse_->setObjectName(QStringLiteral("BrowseButton"));
    layout->addWidget(folderCaption);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit_, 1);
    folderRow->addWidget(browse_);
    layout->addLayout(folderRow);

    for (const char* note : {"Check Off which Databases to convert.  The Mailing & H.I.T. "
                             "databases may NOT exist.",
                             "Dogs && Owners will be processed together."}) {
        // The doubled ampersand becomes one, so the label reads "Dogs & Owners".
        auto* label = new QLabel(QString::fromUtf8(note).replace("&&", "&"), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    auto* grid = new QGridLayout;
    for (const OldTableInfo& info : oldTables()) {
        const std::size_t at = indexOf(info.table);
        auto* check = new QCheckBox(QString::fromStdString(info.caption), this);
        check->setObjectName(QString::fromStdString(info.component) + "Check");
        auto* count = new QLabel(QStringLiteral("Recs Added = "), this);
        count->setObjectName(QString::fromStdString(info.component) + "Count");
        // Counts stay hidden until their table has been imported.
        count->hide();
        grid->addWidget(check, static_cast<int>(at), 0);
        grid->addWidget(count, static_cast<int>(at), 1);
        checks_[at] = check;
        counters_[at] = count;
        // The table is captured by value, so each box reports its own table.
        connect(check, &QCheckBox::clicked, this,
                [this, table = info.table] { CheckClick(table); });
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLine"));
    instruction_ = new QLabel(this);
    instruction_->setObjectName(QStringLiteral("InstructionLine"));
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("ProgressLine"));
    for (QLabel* line : {status_, instruction_, progress_}) {
        line->setWordWrap(true);
        layout->addWidget(line);
    }

    import_ = new QPushButton(QStringLiteral("Import Data"), this);
    import_->setObjectName(QStringLiteral("ImportButton"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(import_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    resize(520, sizeHint().height());

    connect(browse_, &QPushButton::clicked, this, &TImportOldForm1::BrowseClick);
    connect(import_, &QPushButton::clicked, this, &TImportOldForm1::ImportDataClick);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the folder text, the status lines and which button is enabled and focused.
    FormActivate();
}

QCheckBox* TImportOldForm1::checkBox(OldTable table) const
{
    return checks_[indexOf(table)];
}

QLabel* TImportOldForm1::counter(OldTable table) const
{
    return counters_[indexOf(table)];
}

void TImportOldForm1::FormActivate()
{
    folderEdit_->setText(pathText(oldFolder_));
    import_->setEnabled(false);
    for (QLabel* count : counters_)
        count->hide();
    cancel_->setFocus();
    // A found folder needs only the found texts; the rest of this method handles a missing one.
    if (fs::is_directory(oldFolder_)) {
        showFound();
        return;
    }
    status_->setText(QStringLiteral("Version 4.5 NOT found where expected, namely ") +
                     pathText(oldFolder_));
    status_->setStyleSheet(QStringLiteral("color: red"));
    // The edit shows only the shortened end, while the status line gives the full path.
    folderEdit_->setText(shortened(oldFolder_));
    instruction_->setText(QStringLiteral("Click the Browse button to find the correct folder."));
    browse_->setFocus();
}

void TImportOldForm1::showFound()
{
    status_->setText(QStringLiteral("Version 4.5 has been found on this machine in this folder."));
    status_->setStyleSheet(QStringLiteral("color: black"));
    instruction_->setText(QStringLiteral(
        "Check Off the Databases then Click the IMPORT DATA button to convert the data."));
    import_->setEnabled(true);
    import_->setFocus();
}

void TImportOldForm1::BrowseClick()
{
    TFolderBrowseForm1 picker(dmod_.folders().root(), TFolderBrowseForm1::defaultDrives(), this);
    picker.setCaptionLine(QStringLiteral("Version 4.5 of Vardel"));
    // Only an existing folder is opened in the picker; otherwise it starts at its first drive.
    if (fs::is_directory(oldFolder_))
        picker.setFolder(oldFolder_);
    runModal(picker);
    if (picker.result() != QDialog::Accepted)
        return;
    // The chosen path is shown even when it is not a folder, but oldFolder_ and the Import button
    // change only when it is one.
    folderEdit_->setText(pathText(picker.folder()));
    if (!fs::is_directory(picker.folder()))
        return;
    oldFolder_ = picker.folder();
    showFound();
}

void TImportOldForm1::CheckClick(OldTable table)
{
    // Dogs refer to their owners by id: the two go together.
    const bool checked = checkBox(table)->isChecked();
    // Checking or unchecking either of the pair sets the other to match.
    if (table == OldTable::DogMaster)
        checkBox(OldTable::Owners)->setChecked(checked);
    else if (table == OldTable::Owners)
        checkBox(OldTable::DogMaster)->setChecked(checked);
}

void TImportOldForm1::setProgress(const QString& text)
{
    progress_->setText(text);
    // repaint draws the text at once, since the import runs inside the click handler without
    // returning to the event loop.
    progress_->repaint();
}

void TImportOldForm1::ImportDataClick()
{
    std::vector<OldTable> chosen;
    for (const OldTableInfo& info : oldTables())
        if (checkBox(info.table)->isChecked())
            chosen.push_back(info.table);
    OldDataImport import(dmod_, oldFolder_, chosen);
    // A failed prepare ends the click before any backup or write.
    if (!import.prepare()) {
        dialogs().messageDialog("", '!', import.message(), "");
        return;
    }
    // Besides the import's own copy, the tables go among the program's backups, which File /
    // "Restore a Backup..." can put back.
    if (!backUpOrStop(dmod_, "Import data from version 4.5",
                      {&dmod_.Dogs, &dmod_.Owners, &dmod_.Judges, &dmod_.Mail, &dmod_.HIT,
                       &dmod_.Juniors, &dmod_.ShowDates}))
        return;

    // Totals over every imported table, for the summary at the end.
    int added = 0;
    int present = 0;
    int renumbered = 0;
    for (const OldTableInfo& info : oldTables()) {
        if (!import.isChosen(info.table))
            continue;
        setProgress(QStringLiteral("Processing ") + QString::fromStdString(info.oldFile));
        const OldTableOutcome outcome = import.importTable(info.table);
        // Added shows the table's count; Missing is only informed; any other kind is shown as an
        // error and the loop goes on to the next table.
        if (outcome.kind == OldTableOutcome::Added) {
            counter(info.table)
                ->setText(QStringLiteral("Recs Added = ") + QString::number(outcome.added));
            counter(info.table)->show();
            added += outcome.added;
            present += outcome.alreadyPresent;
            renumbered += outcome.ownersRenumbered;
        } else if (outcome.kind == OldTableOutcome::Missing) {
            dialogs().informationBox("", outcome.message);
        } else {
            dialogs().messageDialog("", '!', outcome.message, "");
        }
        // This box appears after the dog table whatever its outcome.
        if (info.table == OldTable::DogMaster)
            dialogs().informationBox("", "Dogs done starting Owners");
    }

    const ShowNumbering numbering = import.numberShows();
    // The show number step is reported only when numberShows tried it.
    if (numbering.tried) {
        setProgress(QStringLiteral("Obtaining Highest Show # from ") + kOldShowDatesFile);
        if (!numbering.message.empty())
            dialogs().messageDialog("", '!', numbering.message, "");
        if (numbering.appended)
            dialogs().informationBox("", OldDataImport::nextShowMessage(numbering.nextShow()));
    }

    std::string summary = "Import finished: " + std::to_string(added) + " records added.";
    // Appended piece by piece: g++ 12 misreads "\n" + a temporary text as an overflow.
    if (present > 0) {
        summary += '\n';
        summary += std::to_string(present);
        summary += " records were left out because the current tables already hold them.";
    }
    if (renumbered > 0) {
        summary += '\n';
        summary += std::to_string(renumbered);
        summary += " owners were given a new Owner ID because theirs was in use; their dogs "
                   "follow.";
    }
    // The backup folder is named only when the import made one.
    if (!import.backupFolder().empty())
        summary += "\nThe tables as they were before the import are in " +
                   folderText(import.backupFolder());
    dialogs().informationBox("", summary);
    setProgress({});
    // Import stays enabled, so another click runs another import.
    cancel_->setText(QStringLiteral("Close"));
    cancel_->setFocus();
}

}  // namespace vardel
