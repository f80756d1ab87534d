// The commands of the mailing list window: stored marks, filters and views, processing a show,
// the listings and the clipboard items.

#include "TMailForm.h"

#include "AnsiText.h"
#include "BackupBeforeChange.h"
#include "DataSource.h"
#include "DbGrid.h"
#include "DbLineEdit.h"
#include "Dialogs.h"
#include "EmailListings.h"
#include "ProgramSettings.h"
#include "ShowFiles.h"
#include "ShowLifecycle.h"
#include "TAddressLabelForms.h"
#include "Tdmod.h"
#include "TextListingForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QTimer>

namespace vardel {

namespace {
// HelpClick hands this name to helpHandler_; with no handler set, nothing happens.
constexpr const char* kHelpFile = "StoredRecs.rtf";
// The editors that PanelCopyClick and PanelPasteClick look through. Only the one holding the
// keyboard focus acts, and only one widget can hold the focus at a time.
constexpr const char* kClipboardFields[] = {"first", "last",  "lastshow", "address",
                                            "city",  "state", "zip",      "email"};
}  // namespace

// The base inserts a new record. The focus then goes to the "first" editor, so typing fills that
// field.
void TMailForm::AddButtonClick()
{
    TMasterForm::AddButtonClick();
    editor("first")->setFocus();
}

// The base only enters edit mode when there is a current record, so the focus is moved only when
// editing() shows that the edit began.
void TMailForm::EditButtonClick()
{
    TMasterForm::EditButtonClick();
    if (editing())
        editor("first")->setFocus();
}

// The deleted mark is read before and after the base's toggle because the navigator may ask for
// confirmation and leave the mark as it was. counts_.deleted moves by one only when the mark
// really changed: false then true adds 1, true then false subtracts 1, unchanged adds nothing.
void TMailForm::DeleteButtonClick()
{
    if (table().RecNo() == 0 || table().Eof())
        return;
    const bool was = table().Deleted();
    TMasterForm::DeleteButtonClick();
    const bool now = table().Deleted();
    if (now != was)
        counts_.deleted += now ? 1 : -1;
    showCounts();
}

// While an edit or insert is pending, the flag is only written into that record, and the user's
// Save or Cancel decides its fate. Otherwise the record is put in edit mode, written and posted at
// once.
void TMailForm::writeFlag(const std::string& field, bool value)
{
    if (editing()) {
        table().PutFieldBool(field, value);
        return;
    }
    table().Edit();
    table().PutFieldBool(field, value);
    table().Post();
}

// The new value is the opposite of the stored field. counts_.stored follows by one step in the
// same direction, then the check box and the counts are redrawn.
void TMailForm::ToggleStoredClick()
{
    if (table().RecNo() == 0 || table().Eof())
        return;
    const bool stored = !table().GetFieldBool("stored");
    writeFlag("stored", stored);
    counts_.stored += stored ? 1 : -1;
    showFlags();
    showCounts();
}

// With no current record, the box is put back to unchecked and nothing is written. Otherwise the
// counts are taken again from the whole table instead of adjusted by one.
void TMailForm::StoredCheckClick()
{
    if (table().RecNo() == 0 || table().Eof()) {
        StoredCheck->setChecked(false);
        return;
    }
    writeFlag("stored", StoredCheck->isChecked());
    counts_ = countMail(table());
    showCounts();
}

// While editing (including an insert), the box's state is always written. Otherwise, with no
// current record, the box is unchecked and nothing is written.
void TMailForm::SportCheckClick(const std::string& field)
{
    QCheckBox* box = sportCheck(field);
    if (!editing() && (table().RecNo() == 0 || table().Eof())) {
        box->setChecked(false);
        return;
    }
    writeFlag(field, box->isChecked());
}

// The old filter is cleared and the cursor moved to the first record before the new expression is
// set. First is then called again, so the cursor lands on the first record that passes the new
// filter.
void TMailForm::applyFilter(const std::string& expression)
{
    table().SetFilterTo("");
    table().First();
    table().SetFilterTo(expression);
    table().First();
    // The grid cannot tell one filter from another: take its rows again.
    grid_->tableModel()->reload();
    // The navigator reads the record the table now stands on and sets its buttons for the new
    // position.
    navigator()->refreshRecord();
    navigator()->updateButtons();
}

// kMailCategories.at throws for an index out of range. The view turns the category's expression
// into the filter to apply, and the matching menu item and status text follow the choice.
void TMailForm::FilterClick(int category)
{
    const MailCategory& chosen = kMailCategories.at(static_cast<std::size_t>(category));
    applyFilter(view_.chooseCategory(chosen.expression));
    filters_[static_cast<std::size_t>(category)]->setChecked(true);
    filterPanel_->setText(QString::fromLatin1(chosen.status));
}

// Each click flips the table's setting. The caption names what the next click will do, and the
// table is moved to its first record before the grid reloads.
void TMailForm::HideDeletesClick()
{
    const bool hide = !table().HideDeletedRecs();
    table().SetHideDeletedRecs(hide);
    HideDeletes->setText(hide ? QStringLiteral("Show Deletes") : QStringLiteral("Hide Deletes"));
    table().First();
    grid_->tableModel()->reload();
    navigator()->refreshRecord();
    navigator()->updateButtons();
}

// The view both records the new state and returns the filter expression to apply. The label stays
// visible only while the view is limited to stored records.
void TMailForm::StoredOnlyClick()
{
    const bool on = !view_.storedOnly();
    const std::string filter = view_.setStoredOnly(on);
    StoredOnly->setChecked(on);
    StoredOnlyLabel->setVisible(on);
    StoredOnly->setText(on ? QStringLiteral("Cancel Stored Recs Only")
                           : QStringLiteral("Show Stored Recs Only"));
    applyFilter(filter);
}

void TMailForm::HideStoredClick()
{
    const bool on = !view_.hideStored();
    const std::string filter = view_.setHideStored(on);
    HideStored->setChecked(on);
    HideStored->setText(on ? QStringLiteral("Show Stored") : QStringLiteral("Hide Stored"));
    // Hiding stored records cannot go with showing only stored records, so the stored-only
    // controls are put back to their off look.
    if (on) {
        StoredOnly->setChecked(false);
        StoredOnly->setText(QStringLiteral("Show Stored Recs Only"));
        StoredOnlyLabel->setVisible(false);
    }
    applyFilter(filter);
}

void TMailForm::afterPack()
{
    // The counts are taken again after the pack has removed deleted records, before the base
    // refreshes the navigator.
    counts_ = countMail(table());
    TMasterForm::afterPack();
    showCounts();
}

void TMailForm::removeAllConfirmed()
{
    TMasterForm::removeAllConfirmed();
    // The base zapped the table, so every count is zero.
    counts_ = {};
    showCounts();
}

std::optional<std::filesystem::path> TMailForm::chooseShowFile()
{
    // The last opened show is proposed by file name only. When the setting reads "Unknown",
    // nothing is proposed, and the dialog starts in the shows folder.
    const std::string last = ProgramSettings(dmod().folders().root()).lastOpenedShow();
    const std::string proposed =
        last == "Unknown" ? std::string() : std::filesystem::path(last).filename().string();
    return dialogs().openFile("QRB Show Databases", dmod().folders().shows(),
                              "Show Databases  (*.dbf)|*.dbf", proposed);
}

// Undoes the closing done by ProcessAShowClick: the show's file is opened again at its first
// record, and the show number saved with it is restored. Does nothing when no show was closed.
void TMailForm::reopen(const std::optional<ClosedShow>& closed)
{
    if (!closed)
        return;
    dmod().openShowTable(closed->file);
    dmod().TzDbf1.First();
    dmod().currentShowNumber = closed->number;
}

// With a show open, Yes processes that show, No closes it and remembers it so it can be reopened,
// and Cancel stops at once. After a No, or with no show open, a show file is chosen and must be of
// the current version before it is opened.
void TMailForm::ProcessAShowClick()
{
    TTzDbf& show = dmod().TzDbf1;
    std::optional<ClosedShow> closed;
    bool processOpenShow = false;
    if (show.Active()) {
        const char answer =
            dialogs().messageDialog("", '?', "Process the current show?", "Yes No Cancel");
        if (answer == 'C')
            return;
        processOpenShow = answer == 'Y';
        if (!processOpenShow) {
            closed = ClosedShow{show.DbfFileName(), dmod().currentShowNumber};
            dmod().closeShowTable();
        }
    }
    // Used as is only when the open show is processed; otherwise it is replaced by the chosen
    // file.
    std::filesystem::path file = show.DbfFileName();
    if (!processOpenShow) {
        const std::optional<std::filesystem::path> chosen = chooseShowFile();
        if (!chosen) {
            reopen(closed);
            return;
        }
        if (showFileVersion(*chosen) != ShowFileVersion::Current) {
            dialogs().messageDialog(kOldShowVersionMessage.caption, kOldShowVersionMessage.kind,
                                    kOldShowVersionMessage.text, "");
            reopen(closed);
            return;
        }
        file = *chosen;
        dmod().openShowTable(file);
        show.First();
    }
    const int number = showNumberOfTable(show, file);
    // The question is asked only for a show already processed; any answer other than Yes closes
    // the chosen show and restores the earlier one.
    if (alreadyProcessed(lastShow_, number) &&
        dialogs().messageDialog("", '?',
                                "That show has already been processed.;; Do you really want to "
                                "process it again?",
                                "Yes No") != 'Y') {
        dmod().closeShowTable();
        reopen(closed);
        return;
    }
    // Nothing is merged unless the backup succeeds. Either way the processed show is closed and
    // any show closed for it is reopened. When the open show itself was processed, closed is
    // empty, so it stays closed afterwards.
    const bool backedUp =
        backUpOrStop(dmod(), "Process show " + std::to_string(number) + " into the mailing list",
                     {&dmod().Mail});
    if (backedUp)
        mergeAndRemember(number);
    dmod().closeShowTable();
    reopen(closed);
    if (backedUp)
        dialogs().messageDialog("", 0, "All Done!", "");
}

void TMailForm::mergeAndRemember(int showNumber)
{
    // For a value too long for its field, the user is shown the text to shorten, and the text
    // typed back is what gets stored.
    mergeShow(dmod(), dmod().TzDbf1, showNumber, [](const std::string& tooLong) {
        return dialogs()
            .messageDialogWithText("Too Much Data for this record (max 30 chars)", '?',
                                   "Crunch Last Show Field", "", tooLong)
            .text;
    });
    // lastShow_ is updated before the setting is written, so the label and the already-processed
    // check follow this show even if writing fails.
    lastShow_ = std::to_string(showNumber);
    try {
        ProgramSettings(dmod().folders().root()).setLastShow(lastShow_);
    } catch (const std::runtime_error& error) {
        // The list is merged all the same; only the reminder of the last show is lost.
        dialogs().messageDialog("", 'H', error.what(), "");
    }
    LastShowProcessed->setText(toQString(lastShow_));
    // The merge changed the rows and left the list unfiltered in name order on its first record.
    resetView();
    selectOrder(0);
    grid_->tableModel()->reload();
    navigator()->refreshRecord();
    counts_ = countMail(table());
    showCounts();
}

// The class name becomes the listing window's object name. After the modal window closes, the
// navigator reads the current record again.
void TMailForm::showListing(const RichText& document, const QString& caption, const char* className)
{
    TextListingForm listing(caption, this);
    listing.setObjectName(QString::fromLatin1(className));
    listing.setDocument(document);
    runModal(listing);
    navigator()->refreshRecord();
}

// The labels keep the filter chosen here and leave the list in order NAME.
void TMailForm::AddressLabelsClick(MailingChoice choice)
{
    TMailLabelsForm labels(dmod(), choice, this);
    runModal(labels);
    // The labels window works on the same table, so the grid takes its rows again.
    grid_->tableModel()->reload();
    navigator()->refreshRecord();
}

void TMailForm::FullListingClick()
{
    showListing(mailListing(table(), MailListing::Full), QStringLiteral("Mailing List "),
                "TMailListForm2");
}

void TMailForm::StoredListingClick()
{
    showListing(mailListing(table(), MailListing::Stored), QStringLiteral("List of Stored Records"),
                "TStoredListForm");
}

void TMailForm::HelpClick()
{
    // Without a handler, help does nothing.
    if (helpHandler_)
        helpHandler_(kHelpFile);
}

void TMailForm::ExitProgramClick()
{
    // This window closes first. Closing every window is queued with a zero timer, so it runs only
    // after this handler has returned.
    reject();
    // The main window ends the program its own way once this window is gone.
    QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); });
}

// The cell's display text goes both to the system clipboard and to gridClip_. GridPasteClick only
// uses gridClip_.
void TMailForm::GridCopyClick()
{
    const QModelIndex cell = grid_->currentIndex();
    if (!cell.isValid())
        return;
    const QString text = cell.data(Qt::DisplayRole).toString();
    gridClip_ = fromQString(text);
    QApplication::clipboard()->setText(text);
}

// The field is found from the cell's column. The record is put in edit mode when needed but not
// posted, so Save or Cancel still decides.
void TMailForm::GridPasteClick()
{
    const QModelIndex cell = grid_->currentIndex();
    if (!cell.isValid() || table().RecNo() == 0 || table().Eof())
        return;
    const std::string& field =
        grid_->tableModel()->columns().at(static_cast<std::size_t>(cell.column())).field;
    if (!editing())
        table().Edit();
    table().PutFieldText(field, gridClip_);
}

void TMailForm::PanelCopyClick()
{
    for (const char* field : kClipboardFields)
        if (editor(field)->hasFocus())
            editor(field)->copy();
}

void TMailForm::PanelPasteClick()
{
    for (const char* field : kClipboardFields)
        if (editor(field)->hasFocus())
            editor(field)->paste();
}

void TMailForm::EmailNamesClick()
{
    showListing(mailingEmailNames(table()), QStringLiteral("Email Addresses Only Listing"),
                "TMailEmailsForm");
}

// Read in name order, whatever order the window shows.
void TMailForm::EmailStringClick()
{
    showListing(mailingEmailString(table()), QStringLiteral("String of Emails"),
                "TEmailStringForm1");
}

}  // namespace vardel
