/*
 * A line edit with a fixed date mask and a popup calendar, bound to a date field through a
 * FieldLink. Typing and calendar picks both end in write, which stores a DbfDate; when a write is
 * refused, refresh shows the field again. refresh also sets read-only from whether the link can
 * write, and showCalendar and pickDate check that state before acting.
 */
#include "DbDateEdit.h"

#include "AnsiText.h"
#include "QtDate.h"

#include <QAction>
#include <QCalendarWidget>
#include <QStyle>

namespace vardel {

namespace {
const char* const kDateMask = "99/99/9999;1; ";
}

DbDateEdit::DbDateEdit(QWidget* parent)
    : QLineEdit(parent), link_(this, [this] { refresh(); }), mask_(kDateMask),
      calendar_(new QCalendarWidget(this))
{
    setInputMask(mask_.qtMask());
    // As a Qt::Popup the calendar is its own top-level window. It stays hidden until the drop
    // button asks for it.
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->hide();
    QAction* drop =
        addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(drop, &QAction::triggered, this, &DbDateEdit::showCalendar);
    connect(calendar_, &QCalendarWidget::clicked, this, &DbDateEdit::pickDate);
    connect(this, &QLineEdit::textEdited, this, &DbDateEdit::onTextEdited);
    refresh();
}

void DbDateEdit::bind(DataSource* source, const std::string& fieldName)
{
    link_.bind(source, fieldName);
}

DbfDate DbDateEdit::date() const
{
    return DbfDate::fromText(fromQString(displayText()));
}

bool DbDateEdit::blank() const
{
    return mask_.stored(displayText()).isEmpty();
}

void DbDateEdit::showCalendar()
{
    if (isReadOnly())
        return;
    const DbfDate shown = date();
    // An empty date leaves the calendar on whatever day it last showed.
    if (!shown.isEmpty())
        calendar_->setSelectedDate(toQDate(shown));
    // Places the popup just below the editor's bottom-left corner. The position is in screen
    // coordinates because the popup is a top-level window.
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

void DbDateEdit::pickDate(const QDate& picked)
{
    // Hiding comes first, so the calendar closes even when the pick is refused.
    calendar_->hide();
    const DbfDate value = fromQDate(picked);
    if (value.isEmpty() || isReadOnly())
        return;
    setText(toQString(value.toText()));
    write(value);
}

void DbDateEdit::refresh()
{
    setReadOnly(!link_.canWrite());
    const QString text = toQString(link_.text());
    // Compares against the stored form of the display so that an unchanged value is not set again,
    // since setting it would move the cursor.
    if (text != mask_.stored(displayText()))
        setText(text);
}

void DbDateEdit::onTextEdited()
{
    // Three cases follow. A cleared editor stores an empty date, and a complete valid date is
    // stored. A partial date only asks the table to enter edit state and leaves the field as it
    // is; if even that is refused, the field is shown again.
    if (blank())
        write(DbfDate());
    else if (hasValidDate())
        write(date());
    else if (!link_.write([](TTzDbf& table, const std::string&) { table.Edit(); }))
        refresh();
}

void DbDateEdit::write(DbfDate value)
{
    if (!link_.write(
            [value](TTzDbf& table, const std::string& field) { table.PutFieldDate(field, value); }))
        refresh();
}

}  // namespace vardel
