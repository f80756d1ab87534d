/*
 * A QLineEdit bound to a text field through a FieldLink; every user edit is written. With a mask
 * set, the text compared and stored is the mask's stored form of the display. Without a mask, the
 * field's length caps the input. Optional upper-casing rewrites the typed text before it is
 * stored.
 */
#include "DbLineEdit.h"

#include "AnsiText.h"
#include "CodePage.h"

namespace vardel {

namespace {

QString upperAnsiText(const QString& text)
{
    std::string ansi = fromQString(text);
    // Upper-casing runs on the Windows-1252 bytes, so a character 1252 cannot hold becomes '?'
    // here as well.
    for (char& c : ansi)
        c = static_cast<char>(upperAnsi(static_cast<unsigned char>(c)));
    return toQString(ansi);
}

}  // namespace

DbLineEdit::DbLineEdit(QWidget* parent) : QLineEdit(parent), link_(this, [this] { refresh(); })
{
    connect(this, &QLineEdit::textEdited, this, &DbLineEdit::onTextEdited);
    refresh();
}

void DbLineEdit::bind(DataSource* source, const std::string& fieldName)
{
    link_.bind(source, fieldName);
}

void DbLineEdit::setEditMask(const std::string& mask)
{
    mask_ = EditMask(mask);
    setInputMask(mask_.qtMask());
    refresh();
}

void DbLineEdit::setFieldReadOnly(bool readOnly)
{
    fieldReadOnly_ = readOnly;
    refresh();
}

void DbLineEdit::refresh()
{
    const FieldInfo* field = link_.field();
    // The field length limits only unmasked input; a mask fixes the length itself.
    if (field && mask_.empty())
        setMaxLength(field->length);
    setReadOnly(fieldReadOnly_ || !link_.canWrite());
    const QString text = toQString(link_.text());
    // Sets only a changed text, so a refresh caused by the user's own write leaves the cursor
    // where the user is typing.
    if (text != storedText())
        setText(text);
}

QString DbLineEdit::storedText() const
{
    return mask_.empty() ? text() : mask_.stored(displayText());
}

void DbLineEdit::onTextEdited(const QString& text)
{
    if (upperCase_) {
        const QString upper = upperAnsiText(text);
        if (upper != text) {
            // setText moves the cursor to the end, so the position is put back.
            const int at = cursorPosition();
            setText(upper);
            setCursorPosition(at);
        }
    }
    const std::string value = fromQString(storedText());
    // A refused write shows the field's text again, undoing the keystroke.
    if (!link_.write([&value](TTzDbf& table, const std::string& field) {
            table.PutFieldText(field, value);
        }))
        refresh();
}

}  // namespace vardel
