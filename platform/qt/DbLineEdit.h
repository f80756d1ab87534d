#pragma once

#include "EditMask.h"
#include "FieldLink.h"

#include <QLineEdit>

namespace vardel {

// A one-line editor bound to a field. It shows the field's text, takes at most the field's
// width, and writes every change into the record buffer (the table posts it). Read-only while
// the table is closed or the source does not allow changes.
class DbLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DbLineEdit(QWidget* parent = nullptr);

    void bind(DataSource* source, const std::string& fieldName);
    DataSource* dataSource() const { return link_.source(); }
    const std::string& fieldName() const { return link_.fieldName(); }

    // Typed letters become capitals.
    void setUpperCase(bool upperCase) { upperCase_ = upperCase; }
    bool upperCase() const { return upperCase_; }
    // An edit mask in the program's notation ("999-999-9999;1; "); empty removes it.
    void setEditMask(const std::string& mask);
    // Keeps the editor read-only whatever the table's state.
    void setFieldReadOnly(bool readOnly);

    // Shows the field again.
    void refresh();

private:
    void onTextEdited(const QString& text);
    QString storedText() const;

    FieldLink link_;
    EditMask mask_;
    bool upperCase_ = false;
    bool fieldReadOnly_ = false;
};

}  // namespace vardel
