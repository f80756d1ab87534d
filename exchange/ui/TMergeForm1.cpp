/*
 * A two-step dialog that merges one transfer disk after another into the open show. The
 * drive-choice panel (removable drives, Go/Cancel) and the disk-information panel (the disk's show
 * and date, Yes/No) share the window, and only one is shown at a time. GoClick checks the chosen
 * disk against dmod_.currentShowNumber and stores drive_. YesClick backs up, merges from that
 * drive_ and reports, so it relies on a successful GoClick first. Yes and No both end in
 * askForMoreDisks, which either returns to the drive choice or accepts the dialog.
 */
#include "TMergeForm1.h"

#include "BackupBeforeChange.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "DriveChoice.h"
#include "Drives.h"
#include "ProgramSettings.h"
#include "ResultsMerge.h"
#include "Tdmod.h"
#include "TextListingForm.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace vardel {

namespace {

// More conflicts than this are listed in a window of their own rather than in the message.
constexpr std::size_t kConflictsInMessage = 6;

// Labels are word-wrapped and given object names, because labelText and the tests find labels by
// those names.
QLabel* textLabel(const char* text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// The object name is what button() looks the push button up by.
QPushButton* pushButton(const char* caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Formats one conflict for both the message and the listing. The test expects, for example:
// results.dbf 1 1 A1B2 50000, SCORE: this PC's "195" kept, the disk has "190".
std::string conflictLine(const MergeConflict& conflict)
{
    return conflict.table + " " + conflict.rowKey + ", " + conflict.field + ": this PC's \"" +
           conflict.localValue + "\" kept, the disk has \"" + conflict.diskValue + "\"";
}

}  // namespace

// Builds both panels, hides the disk information and lists the drives, so the dialog always opens
// at the drive choice.
TMergeForm1::TMergeForm1(Tdmod& dmod, DriveList& drives, QWidget* parent)
    : QDialog(parent), dmod_(dmod), driveSource_(drives)
{
    setObjectName(QStringLiteral("TMergeForm1"));
    setWindowTitle(QStringLiteral("Merge Results and SCTinfo for a Show From Another PC"));
    resize(640, 560);

    auto* layout = new QVBoxLayout(this);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setAccessibleName(QStringLiteral("Instructions"));
    memo->setReadOnly(true);
    memo->setPlainText(QStringLiteral(
        "This will only MERGE Results!!  Show data (Move-Ups/Day Of Show Entries) CANNOT be "
        "Merged!  \n"
        "That data MUST be MANUALLY inputted into the Show File on THIS PC.\n"
        "\n"
        "Each other PC should have its own floppy and the data should NOT be copied to the hard "
        "disk.   \n"
        "Each floppy will have a folder QRBDATA which will contain 2 files - Results.dbf and "
        "SCTinfo.dbf.\n"
        "Each floppy should be labeled to indicate which PC its from - do not change the file "
        "names.  \n"
        "The floppy should have been created using the Merge Results Transfer option from the "
        "Main screen."));
    memo->setMinimumHeight(150);
    layout->addWidget(memo);

    // Drive-choice panel: Cancel rejects the dialog; Go runs GoClick.
    driveChoice_ = new QWidget(this);
    driveChoice_->setObjectName(QStringLiteral("DriveChoice"));
    auto* choice = new QVBoxLayout(driveChoice_);
    choice->setContentsMargins(0, 0, 0, 0);
    choice->addWidget(textLabel("Insert the Floppy Disk in your computer", "Label1", driveChoice_));
    choice->addWidget(textLabel("Note: A FLOPPY Disk can also mean a removable USB Flash Drive.",
                                "Label2", driveChoice_));
    auto* select = textLabel("then Select the Drive", "Label3", driveChoice_);
    choice->addWidget(select);
    drives_ = new QListWidget(driveChoice_);
    drives_->setObjectName(QStringLiteral("DriveList"));
    drives_->setAccessibleName(QStringLiteral("Select the Drive"));
    drives_->setMinimumHeight(70);
    // The buddy ties the "then Select the Drive" label to the list it describes.
    select->setBuddy(drives_);
    choice->addWidget(drives_, 1);
    choice->addWidget(textLabel("then click Go to start", "Label4", driveChoice_));
    auto* choiceButtons = new QHBoxLayout;
    auto* go = pushButton("Go", "GoButton", driveChoice_);
    // Default button, so Enter in the drive list runs GoClick.
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &TMergeForm1::GoClick);
    auto* cancel = pushButton("Cancel", "CancelButton", driveChoice_);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    choiceButtons->addStretch(1);
    choiceButtons->addWidget(go);
    choiceButtons->addWidget(cancel);
    choice->addLayout(choiceButtons);
    layout->addWidget(driveChoice_, 1);

    // Disk-information panel, filled by GoClick from the disk's transfer log.
    diskInformation_ = new QWidget(this);
    diskInformation_->setObjectName(QStringLiteral("DiskInformation"));
    auto* information = new QVBoxLayout(diskInformation_);
    information->setContentsMargins(0, 0, 0, 0);
    information->addWidget(textLabel("The Disk contains data for:", "Label5", diskInformation_));
    diskShow_ = textLabel("", "DiskShowLabel", diskInformation_);
    diskDate_ = textLabel("", "DiskDateLabel", diskInformation_);
    for (QLabel* label : {diskShow_, diskDate_}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        information->addWidget(label);
    }
    information->addWidget(textLabel("Continue ?", "Label6", diskInformation_));
    auto* answers = new QHBoxLayout;
    auto* yes = pushButton("Yes", "YesButton", diskInformation_);
    connect(yes, &QPushButton::clicked, this, &TMergeForm1::YesClick);
    auto* no = pushButton("No", "NoButton", diskInformation_);
    connect(no, &QPushButton::clicked, this, &TMergeForm1::NoClick);
    answers->addWidget(yes);
    answers->addWidget(no);
    answers->addStretch(1);
    information->addLayout(answers);
    information->addStretch(1);
    layout->addWidget(diskInformation_, 1);

    // Sits below both panels and shows which folder is being merged while YesClick works.
    progress_ = textLabel("", "ProgressLabel", this);
    layout->addWidget(progress_);

    // Attaches a WindowPlaceKeeper to this window, keyed "TMergeForm1", with the settings file
    // under the program's root folder.
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TMergeForm1");
    showDiskInformation(false);
    fillDriveList(*drives_, driveSource_);
}

TMergeForm1::~TMergeForm1() = default;

QPushButton* TMergeForm1::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QString TMergeForm1::labelText(const char* objectName) const
{
    const QLabel* label = findChild<QLabel*>(QString::fromLatin1(objectName));
    return label ? label->text() : QString();
}

// isHidden rather than isVisible, so the answer reflects the panel state even when the dialog
// itself has not been shown, as in the tests.
bool TMergeForm1::choosingDrive() const
{
    return !driveChoice_->isHidden();
}

bool TMergeForm1::confirmingDisk() const
{
    return !diskInformation_->isHidden();
}

void TMergeForm1::showDriveChoice(bool shown)
{
    driveChoice_->setVisible(shown);
}

// Puts keyboard focus on Yes whenever the disk information appears.
void TMergeForm1::showDiskInformation(bool shown)
{
    diskInformation_->setVisible(shown);
    if (shown)
        button("YesButton")->setFocus();
}

void TMergeForm1::GoClick()
{
    // With no removable drive this returns at once; the test then expects "No removable drive is
    // mounted…" and the window stays at the drive choice.
    const std::optional<std::filesystem::path> drive = chosenDrive(*drives_, driveSource_);
    if (!drive)
        return;
    const DiskCheck check = checkTransferDisk(*drive, dmod_.currentShowNumber);
    if (!check.versionMessage.empty())
        dialogs().informationBox("", check.versionMessage);
    if (!check.ok) {
        // A disk without the transfer files, or of another show: the secretary picks another.
        dialogs().messageDialog("", '!', check.message, "");
        return;
    }
    // drive_ is set only after a passing check, so YesClick never merges a refused disk.
    drive_ = *drive;
    showDriveChoice(false);
    // Both values come from the disk's log, not from this PC. The test expects "Show #  38" and
    // "Show Date:  03-07-2025", with the date as written on the disk.
    diskShow_->setText(QStringLiteral("Show #  ") +
                       QString::number(transferLogShowNumber(check.log)));
    diskDate_->setText(QStringLiteral("Show Date:  ") + toQString(check.log.showDate));
    showDiskInformation(true);
}

void TMergeForm1::YesClick()
{
    progress_->setText(QStringLiteral("Merging ") +
                       toQString(transferFolderOf(drive_).generic_string()));
    // Paints the label immediately, because the backup and merge below run before control returns
    // to the event loop.
    progress_->repaint();
    // If no backup was made, nothing is merged, but the loop still offers another disk.
    if (!backUpOrStop(dmod_, "Merge results from another PC")) {
        progress_->clear();
        askForMoreDisks();
        return;
    }
    const MergeOutcome outcome = mergeTransferDisk(dmod_, dmod_.currentShowNumber, drive_);
    progress_->clear();
    if (!outcome.ok) {
        dialogs().messageDialog("", '!', outcome.message, "");
    } else {
        // The summary always comes first. With more than kConflictsInMessage conflicts, for
        // example 8, the summary only points ahead, and a "Merge Differences" window lists a
        // heading, a blank line and all 8 conflict lines.
        dialogs().informationBox("", outcomeText(outcome));
        if (outcome.conflicts.size() > kConflictsInMessage) {
            std::vector<std::string> lines = {
                "Fields typed differently on both PCs: this PC's values were kept.", ""};
            for (const MergeConflict& conflict : outcome.conflicts)
                lines.push_back(conflictLine(conflict));
            TextListingForm listing(QStringLiteral("Merge Differences"), this);
            listing.setLines(lines);
            // runModal comes from ModalRunning; the tests swap in a runner that only records the
            // window title.
            runModal(listing);
        }
    }
    // Reached after success and failure alike, so every disk ends at the same question.
    askForMoreDisks();
}

void TMergeForm1::NoClick()
{
    askForMoreDisks();
}

// Only 'Y' returns to the drive choice, with the list refilled in case drives changed since. Any
// other answer accepts the dialog.
void TMergeForm1::askForMoreDisks()
{
    showDiskInformation(false);
    if (dialogs().messageDialog("", '?', " Do you have any more disks to process?", "&Yes &No") ==
        'Y') {
        fillDriveList(*drives_, driveSource_);
        showDriveChoice(true);
        drives_->setFocus();
    } else {
        accept();
    }
}

// Example: 1 result updated, 0 added, 0 course-time days updated, 1 added gives "Results: 1 rows
// updated, 0 rows added.\nCourse times: 0 days updated, 1 days added.". The backup folder line
// always follows.
std::string TMergeForm1::outcomeText(const MergeOutcome& outcome)
{
    std::string text = "Merge finished.\n\nResults: " + std::to_string(outcome.resultsUpdated) +
                       " rows updated, " + std::to_string(outcome.resultsAdded) +
                       " rows added.\nCourse times: " + std::to_string(outcome.courseTimesUpdated) +
                       " days updated, " + std::to_string(outcome.courseTimesAdded) +
                       " days added.";
    // Appended piece by piece: g++ 12 misreads "\n" + a temporary text as an overflow.
    if (outcome.deletedRowsSkipped > 0) {
        text += '\n';
        text += std::to_string(outcome.deletedRowsSkipped);
        text += " rows deleted on the other PC were left out.";
    }
    text += "\n\nThis PC's tables as they were before the merge are in\n" +
            outcome.backupFolder.generic_string();
    if (outcome.conflicts.empty())
        return text;
    text += "\n\n";
    text += std::to_string(outcome.conflicts.size());
    // 1 conflict reads "1 field was", 8 read "8 fields were".
    text += outcome.conflicts.size() == 1 ? " field was" : " fields were";
    text += " typed differently on both PCs; this PC's value was kept:";
    // The same threshold as YesClick: up to 6 conflicts are listed here, and at 7 or more only the
    // count and a pointer to the listing window appear.
    if (outcome.conflicts.size() > kConflictsInMessage)
        return text + "\nthey are listed in the next window.";
    for (const MergeConflict& conflict : outcome.conflicts) {
        text += '\n';
        text += conflictLine(conflict);
    }
    return text;
}

}  // namespace vardel
