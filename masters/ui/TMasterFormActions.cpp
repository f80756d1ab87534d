/*
 * Default actions of the master window: the table operations behind its buttons, Find, Pack and
 * Remove All, the keyboard rules, and closing. Delete, Pack and Remove All call onRecordChanged
 * themselves, so the panels show the table's new state. Keys typed in child widgets reach
 * handleKey through eventFilter, and keys sent to the dialog itself reach it through
 * keyPressEvent. done drops any pending edit before the window closes.
 */
#include "TMasterForm.h"

#include "BackupBeforeChange.h"
#include "DataSource.h"
#include "DbNavigator.h"
#include "DeletedDisplay.h"
#include "Dialogs.h"
#include "PackQuestion.h"
#include "TableError.h"
#include "Tdmod.h"
#include "WaitCursor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>

namespace vardel {

void TMasterForm::AddButtonClick()
{
    table_.Insert();
}

void TMasterForm::EditButtonClick()
{
    // With no current record, Edit is ignored.
    if (table_.RecNo() != 0 && !table_.Eof())
        table_.Edit();
}

void TMasterForm::SaveButtonClick()
{
    if (editing())
        table_.Post();
}

void TMasterForm::CancelButtonClick()
{
    if (editing())
        table_.Cancel();
}

void TMasterForm::DeleteButtonClick()
{
    // The navigator may ask the delete question and leave the mark unchanged.
    navigator_->toggleDelete();
    onRecordChanged();
}

void TMasterForm::CloseButtonClick()
{
    reject();
}

std::string TMasterForm::currentWhat() const
{
    const std::string tag = table_.CurrentTag();
    // A setup's findWhat always wins. Without it, "Record #" is used in input order (no order
    // chosen or an empty tag), and otherwise the item of the current order.
    if (setup_.findWhat)
        return setup_.findWhat(tag);
    if (currentOrder_ < 0 || tag.empty())
        return "Record #";
    return setup_.orders[static_cast<std::size_t>(currentOrder_)].item;
}

void TMasterForm::FindButtonClick()
{
    const std::string what = currentWhat();
    // For example, with the order item "Last Name" the prompt reads "Enter Last Name to find: ".
    const std::string prompt = "Enter " + what + " to find: ";
    if (setup_.findBox == FindBox::InputBox)
        lastSearch_ = dialogs().inputBox("Find Record", prompt, lastSearch_);
    else
        lastSearch_ = dialogs().messageDialogWithText("", '?', prompt, "", lastSearch_).text;
    // The answer is kept in lastSearch_ as typed, and becomes the default text of the next find.
    seekOrReport(searchText(lastSearch_), what);
}

bool TMasterForm::seekOrReport(const std::string& text, const std::string& what)
{
    // A failed search reports its message; the bool tells whether the cursor moved.
    const FindOutcome outcome = findTyped(table_, text, {what, setup_.badRecordNumber});
    if (outcome.message)
        showMessage(*outcome.message);
    return outcome.moved;
}

void TMasterForm::PackClick()
{
    // The backup is taken only after the answer 'P', and the pack runs only when the backup
    // succeeded.
    if (showMessage(kPackQuestion) == 'P' &&
        backUpOrStop(dmod_, "Pack " + setup_.caption, {&table_})) {
        WaitCursor hourglass;
        try {
            // A failed pack leaves the table as it was; it is reported, not fatal.
            ReportingOff reporting;
            table_.Pack();
        } catch (const ETableError& error) {
            dialogs().messageDialog("", 'H', error.what(), "");
        }
    }
    // Runs whether the pack happened, failed or was refused.
    afterPack();
    onRecordChanged();
}

void TMasterForm::afterPack()
{
    navigator_->refreshRecord();
    navigator_->updateButtons();
}

void TMasterForm::RemoveAllClick()
{
    // An empty question leaves Remove All unavailable. The backup is asked for only after a Yes,
    // because || stops at the first true test.
    if (setup_.removeAllQuestion.empty() ||
        dialogs().messageDialog("", '?', setup_.removeAllQuestion, "No Yes") != 'Y' ||
        !backUpOrStop(dmod_, "Remove all of " + setup_.caption, {&table_}))
        return;
    removeAllConfirmed();
    onRecordChanged();
}

void TMasterForm::removeAllConfirmed()
{
    table_.Zap();
}

KeyPreferences TMasterForm::keyPreferences() const
{
    return {dmod_.preferences.enterAsTab, dmod_.preferences.pgdnAsSave};
}

void TMasterForm::moveFocus(bool forward)
{
    if (forward)
        focusNextChild();
    else
        focusPreviousChild();
}

bool TMasterForm::handleKey(QKeyEvent* event)
{
    const KeyPreferences keys = keyPreferences();
    const int key = event->key();
    // Enter moves the focus only when enterAsTab is set; otherwise the key goes on to its normal
    // handling.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && keys.enterAsTab) {
        moveFocus(true);
        return true;
    }
    if (!keys.pgdnAsSave)
        return false;
    const bool save = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    // PageUp and PageDown mean Save, and Esc means Cancel. The key is consumed even when the
    // chosen mode does nothing.
    if (key == Qt::Key_Escape || save) {
        QPushButton* target = button(save ? MasterButtonId::Save : MasterButtonId::Cancel);
        switch (setup_.saveKeys) {
        case SaveKeys::ClickWhenEnabled:
            if (target && target->isEnabled())
                save ? SaveButtonClick() : CancelButtonClick();
            break;
        case SaveKeys::ClickAlways: save ? SaveButtonClick() : CancelButtonClick(); break;
        case SaveKeys::PostDirectly:
            if (editing())
                save ? table_.Post() : table_.Cancel();
            break;
        }
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        moveFocus(key == Qt::Key_Up);
        return true;
    }
    return false;
}

bool TMasterForm::eventFilter(QObject* watched, QEvent* event)
{
    // The grid keeps its own arrows and Enter.
    if (event->type() == QEvent::KeyPress && !qobject_cast<QAbstractItemView*>(watched) &&
        handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TMasterForm::keyPressEvent(QKeyEvent* event)
{
    if (handleKey(event))
        return;
    // Esc does not close a master window; Close does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool TMasterForm::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // Hover hints go to the first status panel instead of the dialog's own handling.
        panels_[0]->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void TMasterForm::done(int result)
{
    // Any pending edit or insert is dropped, whether the window is accepted or rejected.
    if (editing())
        table_.Cancel();
    QDialog::done(result);
}

}  // namespace vardel
