/*
 * Builds the owner editors in one form layout on a given panel, each bound to its owner field. It
 * also lists them for the deleted display and attaches automatic capitals. The optional notes and
 * date rows exist only when build is asked for the full set, and textEditors and watchCapitals
 * work on whatever build filled in.
 */
#include "OwnerEditors.h"

#include "AutoCapitals.h"
#include "DbLabel.h"
#include "DbLineEdit.h"

#include <QFormLayout>
#include <QLabel>

namespace vardel {

namespace {

constexpr const char* kPhoneMask = "999-999-9999;1; ";

// Creates one editor parented to the panel, names it, binds it to `field` and adds a captioned
// row, so rows appear in call order.
DbLineEdit* addEditor(QFormLayout* form, QWidget* panel, DataSource* source, const char* field,
                      const char* caption, const char* name)
{
    auto* editor = new DbLineEdit(panel);
    editor->setObjectName(QString::fromLatin1(name));
    editor->bind(source, field);
    form->addRow(QString::fromLatin1(caption), editor);
    return editor;
}

}  // namespace

OwnerEditors OwnerEditors::build(QWidget* panel, DataSource* source, bool full)
{
    auto* form = new QFormLayout(panel);
    OwnerEditors e;
    e.ownerId = addEditor(form, panel, source, "owner_id", "Owner ID", "OwnerIdEdit");
    // Owner ID can be shown and clicked but not edited, and it is left out of the Tab sequence.
    e.ownerId->setFieldReadOnly(true);
    e.ownerId->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
    e.first = addEditor(form, panel, source, "first", "First Name", "FirstEdit");
    e.last = addEditor(form, panel, source, "last", "Last Name", "LastEdit");
    e.address = addEditor(form, panel, source, "address", "Address", "AddressEdit");
    e.city = addEditor(form, panel, source, "city", "City", "CityEdit");
    e.state = addEditor(form, panel, source, "state", "State", "StateEdit");
    e.zip = addEditor(form, panel, source, "zip", "Zip Code", "ZipEdit");
    e.zip->setUpperCase(true);
    e.country = addEditor(form, panel, source, "country", "Country", "CountryEdit");
    e.phone = addEditor(form, panel, source, "phone", "Phone Number", "PhoneEdit");
    // Both phone editors share the same mask constant.
    e.phone->setEditMask(kPhoneMask);
    e.cellphone = addEditor(form, panel, source, "cellphone", "Cell Phone No.", "CellPhoneEdit");
    e.cellphone->setEditMask(kPhoneMask);
    e.email = addEditor(form, panel, source, "email", "Email Address", "EmailEdit");
    // Without `full`, notes and lastdate stay null.
    if (full) {
        e.notes = addEditor(form, panel, source, "notes", "Notes", "NotesEdit");
        e.lastdate = new DbLabel(panel);
        e.lastdate->setObjectName(QStringLiteral("LastDateLabel"));
        e.lastdate->bind(source, "lastdate");
        form->addRow(QStringLiteral("Added/Modified"), e.lastdate);
    }
    return e;
}

// The editors come in form order, and notes is added only when it was built. The lastdate label is
// never included because it is not a text editor.
QList<QWidget*> OwnerEditors::textEditors() const
{
    QList<QWidget*> editors{ownerId, first,   last,  address,   city, state,
                            zip,     country, phone, cellphone, email};
    if (notes)
        editors.append(notes);
    return editors;
}

// Only the name, address, city, state, zip and country editors get capitals. Owner ID, phones,
// e-mail and notes never do.
void OwnerEditors::watchCapitals(AutoCapitals& capitals) const
{
    for (DbLineEdit* editor : {first, last, address, city, state, zip, country})
        capitals.watch(editor);
}

}  // namespace vardel
