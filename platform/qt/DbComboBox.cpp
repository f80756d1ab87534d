/*
 * A combo box bound to a field through a FieldLink; writes_ decides whether an item's text or its
 * integer data is written. User picks arrive through activated and typing through editTextChanged,
 * and refresh redraws from the field. refreshing_ is set around every change the code itself makes
 * to the items or the edit text, so those changes are not written back as edits.
 */
#include "DbComboBox.h"

#include "AnsiText.h"

#include <QLineEdit>

namespace vardel {

DbComboBox::DbComboBox(QWidget* parent) : QComboBox(parent), link_(this, [this] { refresh(); })
{
    connect(this, &QComboBox::activated, this, &DbComboBox::onActivated);
    // Only an editable list has edit text; changes made while redrawing are not the user's.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!refreshing_)
            onTextEdited(text);
    });
}

void DbComboBox::bind(DataSource* source, const std::string& fieldName)
{
    link_.bind(source, fieldName);
}

void DbComboBox::setWrites(Writes writes)
{
    writes_ = writes;
    refresh();
}

void DbComboBox::addPick(const std::string& text, int value)
{
    // addItem can change the current item and the edit text. The flag keeps that from being
    // written, and refresh then selects the item that matches the field.
    refreshing_ = true;
    addItem(toQString(text), value);
    refreshing_ = false;
    refresh();
}

void DbComboBox::clearPicks()
{
    // No refresh follows, so the list shows nothing until the next addPick or refresh.
    refreshing_ = true;
    clear();
    refreshing_ = false;
}

std::optional<int> DbComboBox::pickedValue() const
{
    // An index of -1 means no item is shown: the list is empty, or the field matched no item.
    if (currentIndex() < 0)
        return std::nullopt;
    return currentData().toInt();
}

std::string DbComboBox::pickedText() const
{
    return fromQString(currentText());
}

void DbComboBox::refresh()
{
    if (!link_.source())
        return;
    refreshing_ = true;
    const std::string text = link_.text();
    // In integer mode the item whose data equals the field's integer is chosen. For example, field
    // value 3 with items carrying 1, 3 and 5 selects the second item. An unbound field, or a value
    // no item carries, shows no item.
    if (writes_ == Writes::Integer) {
        const int value = link_.field() ? link_.source()->table()->GetFieldInteger(fieldName()) : 0;
        setCurrentIndex(link_.field() ? findData(value) : -1);
    } else {
        // Text mode matches the field's text exactly, case included; with no match the index
        // becomes -1. An editable list still gets the field's text as its edit text.
        setCurrentIndex(findText(toQString(text), Qt::MatchFixedString | Qt::MatchCaseSensitive));
        if (isEditable())
            setEditText(toQString(text));
    }
    // Only an editable list has a line edit. It is made read-only while the link cannot write, so
    // typing is refused just as picks are.
    if (lineEdit())
        lineEdit()->setReadOnly(!link_.canWrite());
    refreshing_ = false;
}

void DbComboBox::onActivated(int index)
{
    const QVariant value = itemData(index);
    const std::string text = fromQString(itemText(index));
    const Writes writes = writes_;
    // When the write is refused, refresh puts back the item that matches the field, so the list
    // does not show a pick that was not stored.
    if (!link_.write([&](TTzDbf& table, const std::string& field) {
            if (writes == Writes::Integer)
                table.PutFieldInteger(field, value.toInt());
            else
                table.PutFieldText(field, text);
        }))
        refresh();
}

void DbComboBox::onTextEdited(const QString& text)
{
    // Typing in integer mode writes nothing; there the value is stored only through activated.
    if (writes_ != Writes::Text)
        return;
    const std::string value = fromQString(text);
    if (!link_.write([&value](TTzDbf& table, const std::string& field) {
            table.PutFieldText(field, value);
        }))
        refresh();
}

}  // namespace vardel
