// What the show dates window does: beginning a new show, showing a row, the field checks, Save,
// Cancel and the Tasks menu.

#include "TShowDatesForm.h"

#include "AnsiText.h"
#include "DataModuleError.h"
#include "Dialogs.h"
#include "NumberRules.h"
#include "NumberText.h"
#include "ProgramSettings.h"
#include "ShowFiles.h"
#include "ShowLifecycle.h"
#include "Tdmod.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace vardel {

// Appends a row for the next show number with one day. Edit, Find and the navigator are hidden so
// the user cannot leave the new row. Editing starts with the focus on the days field.
void TShowDatesForm::beginNewShow()
{
    TTzDbf& dates = dmod_.ShowDates;
    int number = nextShowNumber(dmod_);
    dates.Append();
    dates.PutFieldInteger("show_num", number);
    dates.PutFieldInteger("num_days", 1);
    for (const char* hidden : {"EditButton", "FindButton"})
        button(hidden)->setVisible(false);
    navigator_->setVisible(false);
    display();
    showNumber_->setText(toQString(formatNumber(number, 5, 0)));
    setEditing(true);
    days_->setFocus();
}

void TShowDatesForm::display()
{
    TTzDbf& dates = dmod_.ShowDates;
    ShowDatesRow row = ShowDatesRow::read(dates);
    showNumber_->setText(toQString(formatNumber(row.showNumber, 5, 0)));
    days_->setText(QString::number(row.days));
    date_->setText(toQString(row.dateText));
    location_->setText(toQString(row.location));
    for (int day = 0; day < 2; ++day) {
        for (int trial = 0; trial < 2; ++trial)
            for (int section = 0; section < 7; ++section)
                offered_[day][trial][section]->setChecked(row.offered[day][trial][section]);
        // Exclusivity is switched off while clearing, because an exclusive group will not uncheck
        // its checked button.
        for (QButtonGroup* group : {wpType_[day], wpFormat_[day]}) {
            group->setExclusive(false);
            for (QAbstractButton* item : group->buttons())
                item->setChecked(false);
            group->setExclusive(true);
        }
        // A stored format is restored only when a weight pull type is stored for that day.
        if (!row.weightPullType[day].empty()) {
            const char first = row.weightPullType[day][0];
            // Only the type's first letter is matched, and any other letter leaves no type
            // checked. A format has to equal "A" or "B" exactly.
            int type = first == 'W' ? 0 : first == 'S' ? 1 : first == 'R' ? 2 : -1;
            if (type >= 0)
                wpType_[day]->button(type)->setChecked(true);
            int format = row.weightPullFormat[day] == "A"   ? 0
                         : row.weightPullFormat[day] == "B" ? 1
                                                            : -1;
            if (format >= 0)
                wpFormat_[day]->button(format)->setChecked(true);
        }
    }
    showDayBoxes();
    // The counter changes only in browse mode, so during an append or edit it keeps its last text.
    if (dates.State() == DataSetState::Browse)
        panels_[1]->setText(QStringLiteral("Rec # ") +
                            toQString(formatNumber(dates.RecNo(), 5, 0)) + QStringLiteral(" / ") +
                            toQString(formatNumber(dates.RecordCount(), 5, 0)));
}

// Titles come from the field text, not from the table. Day 2 is the first date plus one day. Day
// 2's box is shown only when the days field reads 2; 1 or any other value hides it.
void TShowDatesForm::showDayBoxes()
{
    DbfDate first = DbfDate::fromText(fromQString(date_->text()));
    int days = wholeNumberFromText(fromQString(days_->text()));
    for (int day = 0; day < 2; ++day) {
        bool shown = day == 0 || days == 2;
        DbfDate date = day == 0 ? first : first.addDays(1);
        dayBoxes_[day]->setTitle(QStringLiteral("Day %1 - ").arg(day + 1) +
                                 (date.isEmpty() ? QString() : toQString(date.toText())));
        dayBoxes_[day]->setVisible(shown);
    }
}

void TShowDatesForm::setEditing(bool editing)
{
    editing_ = editing;
    // The fields and day boxes are enabled only while editing, and the navigator and Edit only
    // while not editing.
    for (QWidget* field : {static_cast<QWidget*>(days_), static_cast<QWidget*>(date_),
                           static_cast<QWidget*>(location_), static_cast<QWidget*>(dayBoxes_[0]),
                           static_cast<QWidget*>(dayBoxes_[1])})
        field->setEnabled(editing);
    button("SaveButton")->setEnabled(editing);
    button("CancelButton")->setEnabled(editing);
    button("EditButton")->setEnabled(!editing);
    navigator_->setEnabled(!editing);
    // Leaving edit always locks the show number again.
    if (!editing)
        showNumber_->setReadOnly(true);
}

ShowDatesRow TShowDatesForm::rowFromControls() const
{
    ShowDatesRow row;
    row.showNumber = wholeNumberFromText(fromQString(showNumber_->text()));
    // Days are clamped before checking, so 0 is stored as 1 and 5 is stored as 2.
    row.days = std::clamp(wholeNumberFromText(fromQString(days_->text())), 1, 2);
    DbfDate date = DbfDate::fromText(fromQString(date_->text()));
    // A date DbfDate cannot read is stored as empty text.
    row.dateText = date.isEmpty() ? std::string() : date.toText();
    row.location = fromQString(location_->text());
    for (int day = 0; day < 2; ++day) {
        for (int trial = 0; trial < 2; ++trial)
            for (int section = 0; section < 7; ++section)
                row.offered[day][trial][section] = offered_[day][trial][section]->isChecked();
        // When no radio is checked, the row's type or format keeps its default value.
        if (int type = wpType_[day]->checkedId(); type >= 0)
            row.weightPullType[day] = kWeightPullTypes[static_cast<std::size_t>(type)];
        if (int format = wpFormat_[day]->checkedId(); format >= 0)
            row.weightPullFormat[day] = kWeightPullFormats[static_cast<std::size_t>(format)];
    }
    return row;
}

// Gives the control that takes the focus for a reported problem. FirstAgility maps to the day 1,
// trial 1, section 0 box.
QWidget* TShowDatesForm::fieldWidget(ShowDatesField field) const
{
    switch (field) {
    case ShowDatesField::Days: return days_;
    case ShowDatesField::Date: return date_;
    case ShowDatesField::Location: return location_;
    case ShowDatesField::FirstAgility: return offered_[0][0][0];
    case ShowDatesField::ShowNumber: return showNumber_;
    }
    return nullptr;
}

void TShowDatesForm::problem(const ShowDatesProblem& found)
{
    message("", 0, found.text);
    // While the flag is set, eventFilter ignores the focus-out that setFocus causes, so no other
    // field's exit check fires. The rollback clears the flag when problem returns.
    const QScopedValueRollback<bool> returning(returningFocus_, true);
    fieldWidget(found.field)->setFocus();
}

// A field is left when the focus moves to another control of this window. A message box or
// the calendar taking the focus is not leaving it, nor is moving to Cancel or Close, which drop
// what was typed anyway.
bool TShowDatesForm::eventFilter(QObject* watched, QEvent* event)
{
    // Events other than focus-out, and any focus-out during a problem, go straight to QDialog.
    if (event->type() != QEvent::FocusOut || returningFocus_)
        return QDialog::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const QWidget* next = QApplication::focusWidget();
    const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                         next != button("CancelButton") && next != button("CloseButton");
    // The matching exit check runs first. The event then still goes on to QDialog.
    if (leaving) {
        if (watched == days_)
            DaysExit();
        else if (watched == date_)
            DateExit();
        else if (watched == location_)
            LocationExit();
        else if (watched == showNumber_)
            ShowNumberExit();
    }
    return QDialog::eventFilter(watched, event);
}

void TShowDatesForm::EditButtonClick()
{
    TTzDbf& dates = dmod_.ShowDates;
    // Without a current row, meaning RecNo 0 or past the end, Edit does nothing.
    if (dates.RecNo() == 0 || dates.Eof())
        return;
    dates.Edit();
    setEditing(true);
}

void TShowDatesForm::SaveButtonClick()
{
    if (!editing_)
        return;
    ShowDatesRow row = rowFromControls();
    // The row is checked from the controls before the table is touched. A problem focuses the
    // field and leaves editing on.
    if (auto found = checkBeforeSave(row)) {
        problem(*found);
        return;
    }
    TTzDbf& dates = dmod_.ShowDates;
    // The table is put in edit state only while it is still browsing, so a row already being
    // appended or edited is written as it is.
    if (dates.State() == DataSetState::Browse)
        dates.Edit();
    row.write(dates);
    dates.Post();
    setEditing(false);
    // In edit mode, Save ends with the classes-modified message and a redisplay.
    if (mode_ == Mode::Edit) {
        message("Classes Have Been Modified", '!', kClassesModifiedMessage);
        display();
        return;
    }
    // The new-show mode ends here, with the show's files.
    mode_ = Mode::Edit;
    button("EditButton")->setVisible(true);
    button("FindButton")->setVisible(true);
    navigator_->setVisible(true);
    try {
        createShowFiles(dmod_, row.showNumber, row.dateText);
    } catch (const EDataModuleError& error) {
        // On failure only the error is shown, with no next-steps message and no redisplay.
        message("", 'H', error.what());
        return;
    }
    message("", 0, kNextStepsMessage);
    display();
}

void TShowDatesForm::CancelButtonClick()
{
    TTzDbf& dates = dmod_.ShowDates;
    // Cancelling also ends new-show mode. The appended row is dropped and Edit, Find and the
    // navigator come back.
    dates.Cancel();
    mode_ = Mode::Edit;
    button("EditButton")->setVisible(true);
    button("FindButton")->setVisible(true);
    navigator_->setVisible(true);
    setEditing(false);
    // With no current record, the controls keep their last text.
    if (dates.RecNo() != 0)
        display();
}

void TShowDatesForm::FindButtonClick()
{
    std::string typed = dialogs().inputBox("Find Show", "Show Number:", "");
    int number = wholeNumberFromText(typed);
    // Numbers below 1 do nothing.
    if (number < 1)
        return;
    TTzDbf& dates = dmod_.ShowDates;
    uint32_t back = dates.RecNo();
    // The key is the five-wide text of the number, the same form the SHOWNUM order and display
    // use.
    if (dates.Find(formatNumber(number, 5, 0))) {
        display();
        return;
    }
    message("", 0, "Could not find Show Number " + std::to_string(number));
    // The position is saved before Find, and a failed search returns to that row if there was one.
    if (back != 0)
        dates.Go(back);
    display();
}

void TShowDatesForm::ChangeShowNumberClick()
{
    // Unlocking works only while a new show is being edited.
    if (mode_ != Mode::NewShow || !editing_)
        return;
    showNumber_->setReadOnly(false);
    showNumber_->setFocus();
}

void TShowDatesForm::ShowNumberExit()
{
    // Runs only while the field is unlocked in new-show mode.
    if (showNumber_->isReadOnly() || mode_ != Mode::NewShow)
        return;
    int number = wholeNumberFromText(fromQString(showNumber_->text()));
    if (showNumberInUse(dmod_, number)) {
        problem({ShowDatesField::ShowNumber, "That Show # already exists - Try again"});
        return;
    }
    // A free number is rewritten in the same five-wide form that display uses.
    showNumber_->setText(toQString(formatNumber(number, 5, 0)));
}

void TShowDatesForm::RemoveAllClick()
{
    // Only the Yes of the "No Yes" buttons, returned as 'Y', goes on.
    if (message("", '?', "Are you sure you want to permanently remove all Show Dates?", "No Yes") !=
        'Y')
        return;
    TTzDbf& dates = dmod_.ShowDates;
    // A pending append or edit is cancelled before Zap empties the table.
    if (dates.State() != DataSetState::Browse)
        dates.Cancel();
    dates.Zap();
    // An unsaved new show is abandoned as well, and the window drops to edit mode with editing
    // off.
    mode_ = Mode::Edit;
    setEditing(false);
    display();
}

void TShowDatesForm::DaysExit()
{
    int days = wholeNumberFromText(fromQString(days_->text()));
    if (auto found = checkDays(days)) {
        // A count that checkDays rejects is set to 2 before the message, and the boxes then
        // refresh for the new value.
        days_->setText(QStringLiteral("2"));
        problem(*found);
    }
    showDayBoxes();
}

void TShowDatesForm::DateExit()
{
    classesLabel_->setVisible(true);
    showDayBoxes();
    // The boxes always refresh, but a missing date is reported only while editing.
    if (editing_ && DbfDate::fromText(fromQString(date_->text())).isEmpty())
        problem({ShowDatesField::Date, "You must specify a Show Date"});
}

void TShowDatesForm::LocationExit()
{
    // An empty location, or one made only of spaces, counts as missing.
    if (editing_ && fromQString(location_->text()).find_first_not_of(' ') == std::string::npos)
        problem({ShowDatesField::Location, "You must specify a Show Location"});
}

void TShowDatesForm::moveTo(int step)
{
    TTzDbf& dates = dmod_.ShowDates;
    // Ignored while editing, so the row being edited cannot be left.
    if (editing_)
        return;
    switch (step) {
    case -2: dates.First(); break;
    case -1: dates.Skip(-1); break;
    case 1: dates.Skip(1); break;
    // Any step other than -2, -1 or 1 goes to the last row.
    default: dates.Last(); break;
    }
    display();
}

// Leaving the window never keeps a begun or changed row that was not saved.
void TShowDatesForm::done(int result)
{
    TTzDbf& dates = dmod_.ShowDates;
    // Exit, Close, Escape and the title-bar close all reach done, so each way out cancels a
    // pending append or edit.
    if (dates.State() == DataSetState::Edit || dates.State() == DataSetState::Insert)
        dates.Cancel();
    QDialog::done(result);
}

}  // namespace vardel
