/*
 * A single-panel dialog that writes the open show's results and course times to a removable
 * drive's transfer folder. The constructor fixes the show number and date shown and lists the
 * drives. GoClick calls transferResults without permission to replace; when the outcome asks for
 * confirmation and the answer is Yes, it calls again allowing replacement. Each step is reported
 * through a callback into the progress label; notes, any failure and "All Done!" follow as
 * messages.
 */
#include "TResultsToDiskForm.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "DriveChoice.h"
#include "Drives.h"
#include "NumberText.h"
#include "ProgramSettings.h"
#include "ResultsTransfer.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Word-wrapped, named label; the name is what labelText and the tests look for.
QLabel* textLabel(const char* text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

}  // namespace

TResultsToDiskForm::TResultsToDiskForm(Tdmod& dmod, DriveList& drives, QWidget* parent)
    : QDialog(parent), dmod_(dmod), driveSource_(drives)
{
    setObjectName(QStringLiteral("TResultsToDiskForm"));
    setWindowTitle(QStringLiteral("Transfer Results Data To a Disk"));
    resize(560, 470);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel("You will need some type of REMOVABLE DRIVE, like a USB Flash "
                                "Drive, to write the data to, that will also be readable by the "
                                "Other PC.",
                                "Label1", this));
    layout->addWidget(textLabel("This program cannot write to a CD.", "Label6", this));
    layout->addWidget(textLabel("Results Data for the following Show will be copied to the "
                                "disk.  If this is not correct, then Close this screen and Open "
                                "the correct Show from the Main Screen.",
                                "Label4", this));
    auto* show = textLabel("", "ShowLabel", this);
    // Taken once at construction, for example "Show #  38" and "Show Date:  03/07/2025"; a later
    // change of show is not reflected.
    show->setText(QStringLiteral("Show #  ") + QString::number(dmod_.currentShowNumber));
    auto* date = textLabel("", "DateLabel", this);
    date->setText(QStringLiteral("Show Date:  ") + toQString(dmod_.currentShowDate.toText()));
    for (QLabel* label : {show, date}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        layout->addWidget(label);
    }
    layout->addWidget(textLabel("Insert the disk in your PC ..... then", "Label2", this));
    auto* select = textLabel("Select Drive", "Label3", this);
    layout->addWidget(select);
    drives_ = new QListWidget(this);
    drives_->setObjectName(QStringLiteral("DriveList"));
    drives_->setAccessibleName(QStringLiteral("Select Drive"));
    drives_->setMinimumHeight(70);
    select->setBuddy(drives_);
    layout->addWidget(drives_, 1);
    layout->addWidget(textLabel("Two files (Results.dbf and SCTInfo.dbf)  will be written to the "
                                "Folder:    QRBDATA",
                                "Label5", this));
    progress_ = textLabel("", "ProgressLabel", this);
    layout->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    auto* go = new QPushButton(QStringLiteral("Go"), this);
    go->setObjectName(QStringLiteral("GoButton"));
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &TResultsToDiskForm::GoClick);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(go);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Attaches a WindowPlaceKeeper keyed "TResultsToDiskForm", with the settings file under the
    // program's root folder.
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TResultsToDiskForm");
    // The test expects only removable drives here, with row 0 selected; the fixed system disk is
    // left out.
    fillDrives();
}

TResultsToDiskForm::~TResultsToDiskForm() = default;

void TResultsToDiskForm::fillDrives()
{
    fillDriveList(*drives_, driveSource_);
}

QPushButton* TResultsToDiskForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QString TResultsToDiskForm::progressText() const
{
    return progress_->text();
}

// An empty QString when no label has that object name.
QString TResultsToDiskForm::labelText(const char* objectName) const
{
    const QLabel* label = findChild<QLabel*>(QString::fromLatin1(objectName));
    return label ? label->text() : QString();
}

// Repaints immediately, because transferResults calls this between steps without returning to the
// event loop.
void TResultsToDiskForm::showProgress(const std::string& text)
{
    progress_->setText(toQString(text));
    progress_->repaint();
}

void TResultsToDiskForm::GoClick()
{
    // No drive means no write and no further message from here.
    const std::optional<std::filesystem::path> drive = chosenDrive(*drives_, driveSource_);
    if (!drive)
        return;
    const int show = dmod_.currentShowNumber;
    const std::string date = dmod_.currentShowDate.toText();
    // Sends each step's text from transferResults to the progress label.
    const TransferProgress progress = [this](const std::string& step) { showProgress(step); };
    // The false forbids replacing an existing transfer folder, so the first call cannot overwrite
    // an earlier disk.
    TransferOutcome outcome =
        transferResults(dmod_, show, date, *drive, false, kProgramVersionText, progress);
    // Any answer but Yes clears the progress and leaves the disk as it was; the test finds
    // results.dbf byte-for-byte unchanged.
    if (outcome.needsReplaceConfirmation) {
        if (dialogs().messageDialog("", '?', kTransferFolderExistsQuestion, "&Yes &No") != 'Y') {
            showProgress("");
            return;
        }
        // Same arguments, now allowed to replace the existing folder.
        outcome = transferResults(dmod_, show, date, *drive, true, kProgramVersionText, progress);
    }
    // Notes come before the result: a missing sctinfo.dbf gives a note starting "Source file",
    // then "All Done!".
    for (const std::string& note : outcome.notes)
        dialogs().informationBox("", note);
    // failedWriteText combines the outcome's message with the drive; the test expects it to say
    // the write failed and suggest checking that the disk is not full or write-protected.
    if (!outcome.ok) {
        showProgress("");
        dialogs().messageDialog("", '!', failedWriteText(outcome.message, *drive), "");
        return;
    }
    dialogs().informationBox("", "All Done!");
}

}  // namespace vardel
