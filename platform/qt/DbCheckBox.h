#pragma once

#include "FieldLink.h"

#include <QCheckBox>

namespace vardel {

// A check box bound to a logical field: ticked when the field is true, and a click writes the
// new value into the record buffer. Clicks are refused while the field cannot be modified.
class DbCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit DbCheckBox(QWidget* parent = nullptr);
    explicit DbCheckBox(const QString& text, QWidget* parent = nullptr);

    void bind(DataSource* source, const std::string& fieldName);
    DataSource* dataSource() const { return link_.source(); }
    const std::string& fieldName() const { return link_.fieldName(); }

    void refresh();

protected:
    void nextCheckState() override;

private:
    FieldLink link_;
};

}  // namespace vardel
