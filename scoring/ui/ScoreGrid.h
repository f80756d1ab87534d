#pragma once

#include "DbGrid.h"

#include <functional>
#include <string>

namespace vardel {

// The grid of a score window, typed like a judge's book: any key starts editing the cell, Enter
// moves to the next column and from the last one to the first typed column of the next row (a
// beep after the last row). Edits stay in the record buffer; the window posts the line when the
// secretary leaves a column (fieldLeft) or the row. A check may refuse a typed text before it is
// written, so a refused text never reaches the row.
class ScoreGrid : public DbGrid {
    Q_OBJECT

public:
    using CellCheck = std::function<bool(const std::string& field, const QString& text)>;

    explicit ScoreGrid(QWidget* parent = nullptr);

    // The field Enter on the last column returns to, on the next row.
    void setFirstTypedField(std::string field) { firstTypedField_ = std::move(field); }
    void setCellCheck(CellCheck check) { check_ = std::move(check); }

    // Writes an open cell editor into the record buffer (through the check) and closes it.
    void commitEditing();
    // Moves to the next column as Enter does.
    void advance();
    // The field of a column; empty outside the columns.
    std::string fieldOf(int column) const;
    int columnOf(const std::string& field) const;

signals:
    // The current cell moved off a column of the row (to another column or another row).
    void fieldLeft(const std::string& field);
    // The current cell moved into a column; `recNo` is the record of its row.
    void fieldEntered(const std::string& field, uint32_t recNo);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class CheckedDelegate;
    bool accepts(int column, const QString& text) const;

    std::string firstTypedField_;
    CellCheck check_;
};

}  // namespace vardel
