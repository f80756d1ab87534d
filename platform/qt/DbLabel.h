/*
 * Declares a label that displays one field of a DataSource: bind picks the field, and refresh,
 * called through its FieldLink, redraws it.
 */
#pragma once

#include "FieldLink.h"

#include <QLabel>

namespace vardel {

// Read-only text of a field.
class DbLabel : public QLabel {
    Q_OBJECT

public:
    explicit DbLabel(QWidget* parent = nullptr);

    void bind(DataSource* source, const std::string& fieldName);
    DataSource* dataSource() const { return link_.source(); }
    const std::string& fieldName() const { return link_.fieldName(); }

    void refresh();

private:
    FieldLink link_;
};

}  // namespace vardel
