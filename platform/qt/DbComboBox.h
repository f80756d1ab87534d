#pragma once

#include "FieldLink.h"

#include <QComboBox>

#include <optional>

namespace vardel {

// A pick list bound to a field; each item carries an integer. Picking an item writes either its
// text or its integer into the field; the item shown is the one matching the field. An editable
// list in text mode also writes what is typed.
class DbComboBox : public QComboBox {
    Q_OBJECT

public:
    enum class Writes { Text, Integer };

    explicit DbComboBox(QWidget* parent = nullptr);

    void bind(DataSource* source, const std::string& fieldName);
    DataSource* dataSource() const { return link_.source(); }
    const std::string& fieldName() const { return link_.fieldName(); }

    void setWrites(Writes writes);
    Writes writes() const { return writes_; }

    void addPick(const std::string& text, int value);
    void clearPicks();
    // The integer of the item shown, or none.
    std::optional<int> pickedValue() const;
    std::string pickedText() const;

    void refresh();

private:
    void onActivated(int index);
    void onTextEdited(const QString& text);

    FieldLink link_;
    Writes writes_ = Writes::Text;
    bool refreshing_ = false;
};

}  // namespace vardel
