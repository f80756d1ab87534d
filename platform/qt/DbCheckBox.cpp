/*
 * A QCheckBox whose tick mirrors a logical field through a FieldLink, which calls refresh when the
 * field should be shown again. Clicks pass through nextCheckState so the value reaches the record
 * buffer before the box changes.
 */
#include "DbCheckBox.h"

namespace vardel {

DbCheckBox::DbCheckBox(QWidget* parent) : DbCheckBox(QString(), parent) {}

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), link_(this, [this] { refresh(); })
{
}

void DbCheckBox::bind(DataSource* source, const std::string& fieldName)
{
    link_.bind(source, fieldName);
}

void DbCheckBox::refresh()
{
    // With no field bound, the box shows unticked.
    const bool on = link_.field() && link_.source()->table()->GetFieldBool(link_.fieldName());
    setChecked(on);
}

void DbCheckBox::nextCheckState()
{
    // Overriding nextCheckState keeps QCheckBox from toggling by itself. The tick changes only
    // when link_.write reports that the value was written.
    const bool on = !isChecked();
    if (link_.write(
            [on](TTzDbf& table, const std::string& field) { table.PutFieldBool(field, on); }))
        setChecked(on);
}

}  // namespace vardel
