/*
 * Base dialog of the label windows: an info and a body area for the derived window, a start
 * position chooser, and a button column set by the setup. Two-stage windows open on their options
 * with Begin and Cancel; BeginClick runs beginJob and then shows the chooser, Print and Close.
 * PrintClick takes the layout and rows from makeJob, prints them onto the active chooser's sheet
 * from its start, and previews the result. An optional abort button answers while the labels are
 * made.
 */
#include "TLabelForm.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "LabelSheet.h"
#include "ProgramSettings.h"
#include "TReportForm.h"
#include "Tdmod.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

TLabelForm::TLabelForm(Tdmod& dmod, LabelWindowSetup setup, QWidget* parent)
    : QDialog(parent), dmod_(dmod), setup_(std::move(setup))
{
    setObjectName(toQString(setup_.className));
    setWindowTitle(toQString(setup_.caption));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    info_ = new QVBoxLayout;
    left->addLayout(info_);
    body_ = new QVBoxLayout;
    left->addLayout(body_, 1);
    // The window's own chooser; it stays the active one until useChooser swaps in another.
    chooser_ = new LabelStartChooser(*setup_.sheet, setup_.startStyle,
                                     toQString(setup_.startPrompt), this);
    active_ = chooser_;
    chooserPlace_ = new QVBoxLayout;
    chooserPlace_->addWidget(chooser_);
    left->addLayout(chooserPlace_);
    layout->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    // Buttons are found later by object name through button(); auto-default off keeps Enter from
    // pressing any of them.
    auto add = [&](const char* name, const std::string& caption) {
        auto* button = new QPushButton(labelText(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    // Begin and Cancel exist only together, for two-stage windows; showStage relies on that
    // pairing.
    if (!setup_.beginCaption.empty()) {
        connect(add("BeginButton", setup_.beginCaption), &QPushButton::clicked, this,
                &TLabelForm::BeginClick);
        connect(add("CancelButton", setup_.optionsCloseCaption), &QPushButton::clicked, this,
                &QDialog::reject);
    }
    connect(add("PrintButton", setup_.printCaption), &QPushButton::clicked, this,
            &TLabelForm::PrintClick);
    connect(add("CloseButton", setup_.closeCaption), &QPushButton::clicked, this, &QDialog::reject);
    if (!setup_.abortCaption.empty()) {
        QPushButton* abort = add("AbortButton", setup_.abortCaption);
        abort->hide();
        connect(abort, &QPushButton::clicked, this, &TLabelForm::AbortClick);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    chooser_->setVisible(setup_.chooseStart);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), setup_.className);
    // Two-stage windows open on the options: the chooser, Print and Close are hidden, and Begin
    // and Cancel are shown.
    if (!setup_.beginCaption.empty())
        showStage(false);
}

void TLabelForm::showStage(bool printing)
{
    active_->setVisible(printing && setup_.chooseStart);
    button("PrintButton")->setVisible(printing);
    button("CloseButton")->setVisible(printing);
    if (QPushButton* begin = button("BeginButton")) {
        begin->setVisible(!printing);
        button("CancelButton")->setVisible(!printing);
    }
}

void TLabelForm::BeginClick()
{
    {
        // The wait cursor ends with this block, before the stage switches; a false beginJob leaves
        // the options stage as it was.
        WaitCursor hourglass;
        if (!beginJob())
            return;
    }
    showStage(true);
    button("PrintButton")->setFocus();
}

void TLabelForm::useChooser(LabelStartChooser* other)
{
    LabelStartChooser* next = other ? other : chooser_;
    if (next == active_)
        return;
    // The incoming chooser takes the outgoing one's visibility, so a swap made during the options
    // stage stays hidden.
    const bool shown = active_->isVisibleTo(this);
    active_->hide();
    // Each chooser is added to the place only once; later swaps only hide and show it.
    if (chooserPlace_->indexOf(next) < 0)
        chooserPlace_->addWidget(next);
    next->setVisible(shown);
    active_ = next;
}

TLabelForm::~TLabelForm() = default;

QPushButton* TLabelForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

void TLabelForm::setInfoTexts(const std::vector<std::string>& lines)
{
    // Old labels are deleted so the area holds only the new lines.
    for (QLabel* label : infoLabels_)
        delete label;
    infoLabels_.clear();
    for (const std::string& line : lines) {
        auto* label = new QLabel(toQString(line), this);
        label->setObjectName(QStringLiteral("InfoLabel"));
        info_->addWidget(label);
        infoLabels_.push_back(label);
    }
}

QStringList TLabelForm::infoTexts() const
{
    QStringList texts;
    for (const QLabel* label : infoLabels_)
        texts << label->text();
    return texts;
}

std::vector<std::string> TLabelForm::sheetCountLines(int labels, int perSheet,
                                                     const std::string& before)
{
    const SheetCount count = countSheets(labels, perSheet);
    std::vector<std::string> lines{before + std::to_string(count.sheets) + " " + count.sheetWords};
    if (count.showLastSheet)
        lines.push_back(std::string(kLastSheetWillUse) + " " +
                        std::to_string(count.lastSheetLabels) + count.lastSheetUnit);
    return lines;
}

void TLabelForm::PrintClick()
{
    if (setup_.printDialogFirst && !dialogs().printDialog())
        return;
    LabelRun run;
    Notes notes;
    QPushButton* abort = button("AbortButton");
    {
        WaitCursor hourglass;
        std::optional<LabelJob> job = makeJob();
        if (!job)
            return;
        notes = std::move(job->notes);
        LabelPrinter printer;
        MemoryRowSource rows(job->rows);
        // Without rows no data source is set, and labelsPerRow below then carries fixedLabels, so
        // a job of 12 fixed labels passes 12.
        if (job->fromRows)
            printer.setDataSource(&rows);
        // Reset for each job so an earlier abort does not stop this one.
        stopRequested_ = false;
        if (abort) {
            // The labels are made here, before the preview prints them; the abort button is
            // the only control of the window that answers meanwhile.
            button("PrintButton")->hide();
            button("CloseButton")->hide();
            abort->show();
            printer.beforePrint = [this](RowSource&) {
                // Handling pending events before each label lets a click on the abort button reach
                // AbortClick mid-job.
                QCoreApplication::processEvents();
                return stopRequested_ ? LabelHookAnswer::stop : LabelHookAnswer::print;
            };
        }
        LabelPrintOptions options;
        // Without a start choice, printing begins at a default-constructed position.
        options.start = setup_.chooseStart ? active_->start() : LabelPosition{};
        options.centre = job->centre;
        options.labelsPerRow = job->fromRows ? job->labelsPerRow : job->fixedLabels;
        run = printer.print(job->layout, active_->sheet(), options);
    }
    if (abort) {
        abort->hide();
        button("PrintButton")->show();
        button("CloseButton")->show();
    }
    if (run.stopped) {
        // A stopped job shows only this message: no notes and no preview.
        dialogs().messageDialog("", 0, "Printing aborted", "");
        if (setup_.closeAfterAbort)
            reject();
        return;
    }
    showNotesAndPreview(notes, run.document);
    // A job that placed no labels ends after its preview, with no done message, no return to the
    // options and no close.
    if (run.labels == 0)
        return;
    if (!setup_.doneMessage.empty())
        dialogs().messageDialog("", 0, setup_.doneMessage, "");
    if (setup_.optionsAfterPrint) {
        showStage(false);
        optionsShownAgain();
    }
    if (setup_.closeAfterPrint)
        accept();
}

}  // namespace vardel
