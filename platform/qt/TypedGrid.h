#pragma once

#include "DbGrid.h"

#include <functional>
#include <string>

namespace vardel {

// A grid typed a row at a time, like a judge's book: any key starts editing a cell, Enter moves
// one column to the right, and from the row's last typed column (or a column to its right) to
// the first typed column of the next row (a beep after the last row). Edits stay in the record
// buffer; the window posts the row when the secretary leaves a column (fieldLeft). A check may
// refuse a typed text before it is written, so a refused text never reaches the row.
class TypedGrid : public DbGrid {
    Q_OBJECT

public:
    using CellCheck = std::function<bool(const std::string& field, const QString& text)>;

    explicit TypedGrid(QWidget* parent = nullptr);

    // Enter in `lastField` (empty: the last column) or a column to its right goes to
    // `firstField` of the next row.
    void setRowFields(std::string firstField, std::string lastField = {});
    void setCellCheck(CellCheck check) { check_ = std::move(check); }
    // Whether a move to another row reports the column left (fieldLeft); off when the table's
    // own move to the row posts the row left.
    void setRowChangeLeavesField(bool reported) { rowChangeLeavesField_ = reported; }

    // Writes an open cell editor into the record buffer (through the check) and closes it.
    void commitEditing();
    // Moves on as Enter does; true when the cursor went to the next row.
    bool advance();
    // The field of a column; empty outside the columns.
    std::string fieldOf(int column) const;
    int columnOf(const std::string& field) const;
    std::string currentField() const { return fieldOf(currentIndex().column()); }
    // Puts the cursor into `field` of the current row.
    void goToField(const std::string& field);

signals:
    // The cursor left a column (for another row only when setRowChangeLeavesField), or Enter
    // was pressed in the last row's last column.
    void fieldLeft(const std::string& field);
    // The cursor came into a column; `recNo` is the record of its row.
    void fieldEntered(const std::string& field, uint32_t recNo);
    // Enter moved the cursor on from the row's last typed column.
    void rowDone();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class CheckedCellDelegate;
    bool accepts(int column, const QString& text) const;

    std::string firstField_;
    std::string lastField_;
    CellCheck check_;
    bool rowChangeLeavesField_ = true;
};

}  // namespace vardel
