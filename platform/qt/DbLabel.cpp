/*
 * Shows the bound field's text, and FieldLink calls refresh to redraw it. Plain-text format stops
 * field contents from being read as markup.
 */
#include "DbLabel.h"

#include "AnsiText.h"

namespace vardel {

DbLabel::DbLabel(QWidget* parent) : QLabel(parent), link_(this, [this] { refresh(); })
{
    setTextFormat(Qt::PlainText);
}

void DbLabel::bind(DataSource* source, const std::string& fieldName)
{
    link_.bind(source, fieldName);
}

void DbLabel::refresh()
{
    setText(toQString(link_.text()));
}

}  // namespace vardel
