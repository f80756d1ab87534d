// The main window's entry commands: the entry buttons, the Index orders, Hide Deletes, Re-Calc
// Sort Keys, Pack, and the keys of the entry panel.
#include "TMainForm.h"

#include "BackupBeforeChange.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "Dialogs.h"
#include "EntryFind.h"
#include "EntryViews.h"
#include "Message.h"
#include "PackQuestion.h"
#include "ShowPanel1.h"
#include "TShwGridForm1.h"
#include "Tdmod.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vardel {

// Looks the name up without inserting, so an unknown name gives nullptr where buttons_[name] would
// add an empty entry.
QPushButton* TMainForm::button(const std::string& name) const
{
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

void TMainForm::connectEntryButtons()
{
    // Each pair binds a named button to its click handler; the member pointer is copied into the
    // lambda because the lambda outlives the loop.
    const std::pair<const char*, void (TMainForm::*)()> runs[] = {
        {"AddButton", &TMainForm::AddButtonClick},
        {"EditButton", &TMainForm::EditButtonClick},
        {"DeleteButton", &TMainForm::DeleteButtonClick},
        {"SaveButton", &TMainForm::SaveButtonClick},
        {"CancelButton", &TMainForm::CancelButtonClick},
        {"FindButton", &TMainForm::FindButtonClick}};
    for (const auto& [name, run] : runs)
        connect(buttons_[name], &QPushButton::clicked, this, [this, r = run] { (this->*r)(); });
    entryPanel_->attachButtons(buttons_["DeleteButton"], buttons_["CancelButton"]);
}

// Save and Cancel while a record is edited; Add, Edit, Delete, Find and the navigator otherwise.
void TMainForm::flipEntryButtons()
{
    // A show counts as open only when the entries table is active and the form is not in the
    // NoShow state.
    bool open = dmod_.TzDbf1.Active() && state_ != FormState::NoShow;
    bool editing = open && (dmod_.TzDbf1.State() == DataSetState::Edit ||
                            dmod_.TzDbf1.State() == DataSetState::Insert);
    for (const char* name : {"SaveButton", "CancelButton"})
        buttons_[name]->setEnabled(editing);
    for (const char* name : {"AddButton", "EditButton", "DeleteButton", "FindButton"})
        buttons_[name]->setEnabled(open && !editing);
    // The navigator is optional and skipped when absent.
    if (navigator_)
        navigator_->setEnabled(open && !editing);
}

void TMainForm::focusButton(const char* name)
{
    // Missing or disabled buttons are left alone, so the focus never lands on a dead button.
    if (QPushButton* b = button(name); b && b->isEnabled())
        b->setFocus();
}

void TMainForm::AddButtonClick()
{
    entryPanel_->beginAdd();
}

void TMainForm::EditButtonClick()
{
    if (dmod_.TzDbf1.RecordCount() > 0)
        entryPanel_->beginEdit();
}

void TMainForm::SaveButtonClick()
{
    if (!entryBeingTyped())
        return;
    EntrySaveResult result = entryPanel_->save();
    refreshStatus();
    if (result.focus == SaveFocus::Add)
        focusButton("AddButton");
    else if (result.focus == SaveFocus::Find)
        focusButton("FindButton");
}

void TMainForm::CancelButtonClick()
{
    entryPanel_->cancelEdit();
    refreshStatus();
}

void TMainForm::DeleteButtonClick()
{
    if (dmod_.TzDbf1.RecordCount() == 0)
        return;
    // ToggleDeleted flips the mark, so Delete on a deleted entry restores it.
    dmod_.TzDbf1.ToggleDeleted();
    entryPanel_->afterDeleteToggle();
}

void TMainForm::FindButtonClick()
{
    // The last search text is kept and offered again at the next Find.
    findText_ = askAndFindEntry(dmod_.TzDbf1, findText_);
}

void TMainForm::selectOrder(const std::string& handler)
{
    if (!settleEntry())
        return;
    TTzDbf& entries = dmod_.TzDbf1;
    // Only the order whose handler matches is applied: its menu item is checked and panel 3 shows
    // the text selectEntryOrder returns.
    for (const EntryOrder& order : entryOrders()) {
        if (order.handler != handler)
            continue;
        if (QAction* item = action(order.handler))
            item->setChecked(true);
        panels_[3]->setText(toQString(selectEntryOrder(entries, order)));
    }
    // Stay on the record on screen; its place in the new order decides what follows it.
    if (entries.GetBookmark() >= 1 && entries.GetBookmark() <= entries.RecordCount())
        entries.Go(entries.GetBookmark());
    // Only the dog's name order turns Find on here.
    if (handler == "DogsName1Click")
        buttons_["FindButton"]->setEnabled(true);
    refreshStatus();
}

// Returns true when nothing is being typed, when the entry is unchanged (the edit is cancelled),
// or after No. After Yes it returns true only if the save left edit mode, so a save that keeps the
// form editing counts as a refusal. Cancel or any other answer returns false.
bool TMainForm::settleEntry()
{
    if (!entryBeingTyped())
        return true;
    if (!dmod_.TzDbf1.Modified()) {
        CancelButtonClick();
        return true;
    }
    switch (message("", '?', "Save changes to this entry?", "Yes No Cancel")) {
    case 'Y': SaveButtonClick(); return !entryBeingTyped();
    case 'N': CancelButtonClick(); return true;
    default: return false;
    }
}

void TMainForm::HideDeletes1Click()
{
    if (!settleEntry())
        return;
    action("HideDeletes1Click")->setText(toQString(toggleHideDeletes(dmod_.TzDbf1)));
    refreshStatus();
}

void TMainForm::ShowGrid1Click()
{
    if (!settleEntry())
        return;
    // Record tracking is off while the grid moves the table, then on again before the panel
    // reloads.
    detachRecordTracking();
    {
        TShwGridForm1 grid(dmod_, this);
        grid.exec();
    }
    attachRecordTracking();
    entryPanel_->refreshRecord();
    refreshStatus();
}

void TMainForm::ReCalcSortKeys1Click()
{
    if (!settleEntry())
        return;
    // When backUpOrStop says stop, the sort keys are left unchanged.
    if (!backUpOrStop(dmod_, "Re-Calc Sort Keys"))
        return;
    detachRecordTracking();
    recalcSortKeys(dmod_.TzDbf1);
    attachRecordTracking();
    entryPanel_->refreshRecord();
    refreshStatus();
    message("", 0, "Done!");
}

void TMainForm::PackbtnClick()
{
    if (!settleEntry())
        return;
    // && asks for the backup only after the answer 'P'; declining either step leaves nothing
    // packed and goes to the first entry.
    if (showMessage(kPackQuestion) == 'P' && backUpOrStop(dmod_, "Pack/Remove Deletes")) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        packEntries(dmod_.TzDbf1);
        QApplication::restoreOverrideCursor();
    } else {
        dmod_.TzDbf1.First();
    }
    entryPanel_->refreshEntryCounts();
    entryPanel_->refreshRecord();
    refreshStatus();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on widgets inside this window, with a show open, reach handleKey; a key it
    // handles is consumed.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && state_ != FormState::NoShow &&
        handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// Enter as Tab; with "PgdnAsSave": Esc cancels (asking first when something was typed),
// PageUp/PageDown save, Up/Down move the focus.
bool TMainForm::handleKey(QKeyEvent* key)
{
    const Preferences& prefs = dmod_.preferences;
    bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter as Tab works whether or not pgdnAsSave is set.
    if (enter && prefs.enterAsTab) {
        focusNextChild();
        return true;
    }
    if (!prefs.pgdnAsSave)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        // Escape is consumed even while Cancel is disabled; settleEntry asks only when the entry
        // was changed.
        if (buttons_["CancelButton"]->isEnabled() && settleEntry())
            refreshStatus();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // PageUp and PageDown are consumed even when there is nothing to save.
        if (buttons_["SaveButton"]->isEnabled())
            SaveButtonClick();
        return true;
    case Qt::Key_Up: focusNextChild(); return true;
    case Qt::Key_Down: focusPreviousChild(); return true;
    default: return false;
    }
}

}  // namespace vardel
