/*
 * Makes the database grid work for row-by-row typing: a delegate asks the grid's cell check before
 * writing a line editor's text, and edits stay in the record buffer because the model's per-edit
 * posting is switched off. Enter, pressed outside an editor or submitted from one, runs advance(),
 * which steps right up to the row's last typed column and then wraps to the next row's first typed
 * column. currentChanged turns cursor moves into fieldLeft and fieldEntered signals carrying the
 * field names of the model's columns, so the window can post and react field by field.
 */
#include "TypedGrid.h"

#include "TableModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace vardel {

// Writes a cell only when the grid's check accepts the typed text.
class CheckedCellDelegate : public QStyledItemDelegate {
public:
    explicit CheckedCellDelegate(TypedGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        // Only line editors are checked; any other editor is written as is. A refused text returns
        // without writing, so the record buffer keeps its old value.
        if (auto* line = qobject_cast<QLineEdit*>(editor);
            line && !grid_.accepts(index.column(), line->text()))
            return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    TypedGrid& grid_;
};

TypedGrid::TypedGrid(QWidget* parent) : DbGrid(parent)
{
    setItemDelegate(new CheckedCellDelegate(*this));
    // AnyKeyPressed lets typing into a cell start its editor at once, without a double click.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Posting is left to the window, which posts when fieldLeft is emitted.
    tableModel()->setPostsEachEdit(false);
}

void TypedGrid::setRowFields(std::string firstField, std::string lastField)
{
    firstField_ = std::move(firstField);
    lastField_ = std::move(lastField);
}

bool TypedGrid::accepts(int column, const QString& text) const
{
    return !check_ || check_(fieldOf(column), text);
}

std::string TypedGrid::fieldOf(int column) const
{
    const auto& columns = tableModel()->columns();
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return {};
    return columns[static_cast<std::size_t>(column)].field;
}

int TypedGrid::columnOf(const std::string& field) const
{
    const auto& columns = tableModel()->columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].field == field)
            return static_cast<int>(i);
    }
    return -1;
}

void TypedGrid::goToField(const std::string& field)
{
    const int column = columnOf(field);
    // With no current cell the row is -1, so the cursor goes to row 0.
    const int row = std::max(currentIndex().row(), 0);
    if (column >= 0 && row < model()->rowCount())
        setCurrentIndex(model()->index(row, column));
}

void TypedGrid::commitEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TypedGrid::advance()
{
    const QModelIndex at = currentIndex();
    if (!at.isValid())
        return false;
    const int last = columnOf(lastField_);
    // With lastField at column 3, Enter in columns 0 to 2 steps right, and in column 3 or further
    // right wraps to the next row; an empty or unknown lastField means the last column.
    if (at.column() < (last < 0 ? model()->columnCount() - 1 : last)) {
        setCurrentIndex(model()->index(at.row(), at.column() + 1));
        return false;
    }
    // In the last row the cursor stays put, and the column is reported as left so the window still
    // posts the row.
    if (at.row() + 1 >= model()->rowCount()) {
        QApplication::beep();
        emit fieldLeft(fieldOf(at.column()));
        return false;
    }
    // An empty or unknown firstField falls back to column 0.
    setCurrentIndex(model()->index(at.row() + 1, std::max(columnOf(firstField_), 0)));
    emit rowDone();
    return true;
}

void TypedGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Inside an open editor Enter goes to the editor and delegate; the submit then reaches
    // closeEditor, which advances.
    if (enter && state() != QAbstractItemView::EditingState) {
        advance();
        return;
    }
    DbGrid::keyPressEvent(event);
}

void TypedGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    DbGrid::closeEditor(editor, hint);
    // Enter in an open editor submits it; the cursor then moves on as Enter outside does.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        advance();
}

void TypedGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    DbGrid::currentChanged(current, previous);
    // A move within a row always reports the column left; a move to another row does so only when
    // rowChangeLeavesField_ is set.
    if (previous.isValid() && previous != current &&
        (rowChangeLeavesField_ || previous.row() == current.row()))
        emit fieldLeft(fieldOf(previous.column()));
    // An invalid previous index has row and column -1, so the first cell entered always counts as
    // a change.
    if (current.isValid() &&
        (previous.column() != current.column() || previous.row() != current.row()))
        emit fieldEntered(fieldOf(current.column()), tableModel()->recordOfRow(current.row()));
}

}  // namespace vardel
