/*
 * A row of icon-only tool buttons that drive the bound table. Each action goes through
 * browsingTable, so it does nothing unless the table is open and in browse state. updateButtons
 * runs on every stateChanged and recordChanged and enables the buttons by that same test plus Bof,
 * Eof and onRecord. Delete asks through the dialogs service before marking, and the first caption
 * of the question's buttons is the confirming answer.
 */
#include "DbNavigator.h"

#include "Dialogs.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace vardel {

namespace {

// Past the end the last record stays on screen, and it is the one the delete button marks.
bool onRecord(TTzDbf& table)
{
    // An empty table counts as not on a record, and so does a zero bookmark.
    return table.RecordCount() > 0 && table.GetBookmark() != 0;
}

}  // namespace

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    addButton(Button::First, QStyle::SP_MediaSkipBackward, "First", "First record",
              &DbNavigator::first);
    addButton(Button::Prior, QStyle::SP_MediaSeekBackward, "Prior", "Prior record",
              &DbNavigator::prior);
    addButton(Button::Next, QStyle::SP_MediaSeekForward, "Next", "Next record", &DbNavigator::next);
    addButton(Button::Last, QStyle::SP_MediaSkipForward, "Last", "Last record", &DbNavigator::last);
    addButton(Button::Delete, QStyle::SP_TrashIcon, "Delete", "Delete or undelete record",
              &DbNavigator::toggleDeleteClicked);
    addButton(Button::Refresh, QStyle::SP_BrowserReload, "Refresh", "Refresh data",
              &DbNavigator::refreshRecord);
    updateButtons();
}

void DbNavigator::addButton(Button which, int icon, const QString& name, const QString& hint,
                            void (DbNavigator::*action)())
{
    auto* button = new QToolButton(this);
    // The int is cast back to a QStyle standard pixmap.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    // Icons only: screen readers announce the name, the mouse shows the hint.
    button->setAccessibleName(name);
    button->setToolTip(hint);
    // With NoFocus, a click leaves keyboard focus on whichever control had it.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, action);
    layout()->addWidget(button);
    // buttons_ is indexed by the Button value, so the enum must have exactly kButtonCount values
    // in this order.
    buttons_[index(which)] = button;
}

void DbNavigator::bind(DataSource* source)
{
    // Dropping the old connections first keeps a rebind from doubling the updates.
    for (const auto& connection : connections_)
        disconnect(connection);
    // source_ is a QPointer, so a destroyed source reads as null and every button disables on the
    // next update.
    source_ = source;
    if (source) {
        connections_[0] =
            connect(source, &DataSource::stateChanged, this, &DbNavigator::updateButtons);
        connections_[1] =
            connect(source, &DataSource::recordChanged, this, &DbNavigator::updateButtons);
    }
    updateButtons();
}

void DbNavigator::setVisibleButtons(const std::vector<Button>& visible)
{
    // Every button is hidden first, so any button missing from the list stays hidden; a duplicate
    // in the list is harmless.
    for (QToolButton* button : buttons_)
        button->hide();
    for (Button which : visible)
        buttons_[index(which)]->show();
}

void DbNavigator::setDeleteQuestion(const std::string& text, const std::string& buttons)
{
    question_ = text;
    questionButtons_ = buttons;
}

TTzDbf* DbNavigator::browsingTable() const
{
    // Edit and insert states also give null, so no button can move away from, delete or refresh a
    // record being edited.
    if (!source_ || source_->state() != DataSetState::Browse)
        return nullptr;
    return source_->table();
}

void DbNavigator::first()
{
    if (TTzDbf* table = browsingTable())
        table->First();
}

void DbNavigator::prior()
{
    if (TTzDbf* table = browsingTable())
        table->Prior();
}

void DbNavigator::next()
{
    if (TTzDbf* table = browsingTable())
        table->Next();
}

void DbNavigator::last()
{
    if (TTzDbf* table = browsingTable())
        table->Last();
}

bool DbNavigator::toggleDelete()
{
    TTzDbf* table = browsingTable();
    if (!table || !onRecord(*table))
        return false;
    // Only marking asks. Recalling a deleted record goes ahead at once, and so does marking when
    // confirmation is off.
    if (!table->Deleted() && confirmDelete_) {
        // For example, with buttons "Yes No" the first caption is Yes. messageDialog must return
        // that caption's accelerator character for the mark to go ahead.
        const char yes = acceleratorOf(buttonCaptions(questionButtons_).front());
        if (dialogs().messageDialog("", '?', question_, questionButtons_) != yes)
            return false;
    }
    table->ToggleDeleted();
    emit deleteToggled();
    return true;
}

void DbNavigator::refreshRecord()
{
    if (TTzDbf* table = browsingTable())
        table->Refresh();
}

void DbNavigator::updateButtons()
{
    TTzDbf* table = browsingTable();
    const bool atRecord = table && onRecord(*table);
    // At Bof the first two buttons are disabled, and at Eof the last two.
    button(Button::First)->setEnabled(table && !table->Bof());
    button(Button::Prior)->setEnabled(table && !table->Bof());
    button(Button::Next)->setEnabled(table && !table->Eof());
    button(Button::Last)->setEnabled(table && !table->Eof());
    button(Button::Delete)->setEnabled(atRecord);
    // Refresh needs only a browsing table, even an empty one.
    button(Button::Refresh)->setEnabled(table != nullptr);
}

}  // namespace vardel
