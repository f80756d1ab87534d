/*
 * Implements the keyboard-driven score grid. A delegate installed in the constructor asks accepts
 * before any line-edit text reaches the model. Enter outside an editor and a submitted editor both
 * lead to advance. currentChanged turns cursor moves into fieldLeft and fieldEntered signals.
 * fieldOf and columnOf translate between grid columns and the table model's field names, so the
 * check, the first typed field and the signals all work in field names rather than column numbers.
 */
#include "ScoreGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace vardel {

// Writes a cell only when the grid's check accepts the typed text.
class CheckedDelegate : public QStyledItemDelegate {
public:
    // The grid is the delegate's QObject parent, so Qt deletes the delegate with the grid, and
    // grid_ stays valid for the delegate's whole life.
    explicit CheckedDelegate(ScoreGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        // Only line editors are checked. A refused text returns before the base call, so the cell
        // keeps its previous value. Any other editor type is written unchecked.
        if (auto* line = qobject_cast<QLineEdit*>(editor);
            line && !grid_.accepts(index.column(), line->text()))
            return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    ScoreGrid& grid_;
};

ScoreGrid::ScoreGrid(QWidget* parent) : DbGrid(parent)
{
    setItemDelegate(new CheckedDelegate(*this));
    // Any key opens the editor, so typing a digit on a selected cell starts the entry at once, as
    // in a judge's book.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // With per-edit posting off, committed cells stay in the record buffer until the window posts
    // the line.
    tableModel()->setPostsEachEdit(false);
}

bool ScoreGrid::accepts(int column, const QString& text) const
{
    // With no check set, every text is accepted. The check receives the field name, which is empty
    // for a column outside the model's columns.
    return !check_ || check_(fieldOf(column), text);
}

std::string ScoreGrid::fieldOf(int column) const
{
    const auto& columns = tableModel()->columns();
    // Out-of-range columns, including -1 from an invalid index, give an empty field name.
    if (column < 0 || column >= static_cast<int>(columns.size()))
        return {};
    return columns[static_cast<std::size_t>(column)].field;
}

int ScoreGrid::columnOf(const std::string& field) const
{
    const auto& columns = tableModel()->columns();
    // Linear search where the first column with the field wins; -1 means not found.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].field == field)
            return static_cast<int>(i);
    }
    return -1;
}

void ScoreGrid::commitEditing()
{
    // Outside EditingState there is no open editor to write.
    if (state() != QAbstractItemView::EditingState)
        return;
    // commitData goes through CheckedDelegate, so the check applies. QTableView::closeEditor is
    // called directly, skipping this class's override, so committing never moves the cursor.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ScoreGrid::advance()
{
    const QModelIndex at = currentIndex();
    if (!at.isValid())
        return;
    // With 12 columns lastColumn is 11, so Enter on column 8 moves to column 9 of the same row.
    const int lastColumn = model()->columnCount() - 1;
    if (at.column() < lastColumn) {
        setCurrentIndex(model()->index(at.row(), at.column() + 1));
        return;
    }
    // On the last column of the last row the cursor stays put. It beeps, and fieldLeft is still
    // emitted so the window can post the line although no move happened.
    if (at.row() + 1 >= model()->rowCount()) {
        QApplication::beep();
        emit fieldLeft(fieldOf(at.column()));
        return;
    }
    // Example: firstTypedField_ "runtime" at column 8, so Enter on column 11 of row 3 goes to
    // column 8 of row 4. An unknown field gives -1, which is clamped to column 0.
    setCurrentIndex(model()->index(at.row() + 1, std::max(columnOf(firstTypedField_), 0)));
}

void ScoreGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter inside an open editor goes to the base class so the editor submits; closeEditor then
    // advances.
    if (enter && state() != QAbstractItemView::EditingState) {
        advance();
        return;
    }
    DbGrid::keyPressEvent(event);
}

void ScoreGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The base class runs first so the edit is committed before the cursor moves on.
    DbGrid::closeEditor(editor, hint);
    // Enter in an open editor submits it; the cursor then moves on as Enter outside does.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        advance();
}

void ScoreGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    DbGrid::currentChanged(current, previous);
    // Tested after the base call. A move within the same cell emits nothing, and a move from no
    // cell emits only fieldEntered.
    if (previous.isValid() && previous != current)
        emit fieldLeft(fieldOf(previous.column()));
    // recordOfRow gives the record number of the new row, so the window can position on it.
    if (current.isValid() &&
        (previous.column() != current.column() || previous.row() != current.row()))
        emit fieldEntered(fieldOf(current.column()), tableModel()->recordOfRow(current.row()));
}

}  // namespace vardel
