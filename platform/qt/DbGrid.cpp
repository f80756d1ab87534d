/*
 * A QTableView over a TableModel that keeps its current row and the table's current record in
 * step, in both directions. followTable moves the view to the table's record after a reset, an
 * insert or recordChanged. onCurrentRowChanged moves the table when the user picks a row.
 * following_ marks each of these moves so the other direction ignores it and the two do not chase
 * each other.
 */
#include "DbGrid.h"

#include <QHeaderView>

#include <algorithm>

namespace vardel {

namespace {
// Default widths are counted in average characters, clamped to 4 through 40, plus a fixed padding
// in pixels.
constexpr int kMinimumCharacters = 4;
constexpr int kMaximumCharacters = 40;
constexpr int kCellPadding = 12;
}  // namespace

DbGrid::DbGrid(QWidget* parent) : QTableView(parent), model_(new TableModel(nullptr, this))
{
    // A window may give its grid a closer name; cells are named by the model.
    setAccessibleName(QStringLiteral("Records"));
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsMovable(true);
    verticalHeader()->hide();
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &DbGrid::columnMoved);
    // After a reset the rows and columns are new, so widths are applied again and the current row
    // is found again.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        followTable();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, &DbGrid::followTable);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DbGrid::onCurrentRowChanged);
    // column_ keeps the last valid column. After a reset, when there is no current index,
    // followTable returns to that column.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    column_ = current.column();
            });
}

void DbGrid::bind(DataSource* source)
{
    // Disconnecting first keeps a rebind from leaving the old source connected, or connecting the
    // same source twice.
    disconnect(recordConnection_);
    model_->setDataSource(source);
    if (source)
        recordConnection_ = connect(source, &DataSource::recordChanged, this, &DbGrid::followTable);
    applyWidths();
    followTable();
}

void DbGrid::setColumns(std::vector<TableColumn> columns)
{
    model_->setColumns(std::move(columns));
    applyWidths();
}

std::vector<TableColumn> DbGrid::shownColumns() const
{
    std::vector<TableColumn> columns;
    const QHeaderView* header = horizontalHeader();
    // Walks the visual positions and maps each to its model column, so the result follows the
    // order the user dragged the columns into. For example, with column 2 dragged to the front,
    // visual 0 yields logical 2 first.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        TableColumn column = model_->columns()[static_cast<std::size_t>(logical)];
        column.width = columnWidth(logical);
        columns.push_back(column);
    }
    return columns;
}

void DbGrid::applyWidths()
{
    const auto& columns = model_->columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A width of zero or less means no width is set, so one is worked out from the column.
        const int width = columns[i].width > 0 ? columns[i].width : defaultWidth(columns[i]);
        setColumnWidth(static_cast<int>(i), width);
    }
}

int DbGrid::defaultWidth(const TableColumn& column) const
{
    // For example, title "Name", field "CUSTNAME" and field length 30 give max(4, 8, 30) = 30
    // characters. A field of length 60 is cut to 40, and a one-letter field with no length is
    // raised to 4.
    int characters = static_cast<int>(std::max(column.title.size(), column.field.size()));
    TTzDbf* table = model_->dataSource() ? model_->dataSource()->table() : nullptr;
    if (table && table->Active()) {
        const int at = findField(table->Fields(), column.field);
        if (at >= 0)
            characters = std::max(characters, table->Fields()[static_cast<std::size_t>(at)].length);
    }
    characters = std::clamp(characters, kMinimumCharacters, kMaximumCharacters);
    // The grid font's average character width turns the character count into pixels.
    return characters * fontMetrics().averageCharWidth() + kCellPadding;
}

// The grid shows the table's current record as its current row.
void DbGrid::followTable()
{
    DataSource* source = model_->dataSource();
    // Does nothing while the grid is itself moving the table, while the model reports walking(),
    // and while there is no open source.
    if (following_ || model_->walking() || !source || !source->active())
        return;
    const int insertRow = model_->insertRow();
    // In insert state, when the model has an insert row, that row stands for the table's record.
    // Otherwise the row is looked up from RecNo.
    const int row = insertRow >= 0 && source->state() == DataSetState::Insert
                        ? insertRow
                        : model_->rowOfRecord(source->table()->RecNo());
    // A record with no row leaves the current cell alone. So does a row that is already current,
    // which also avoids a needless currentRowChanged.
    if (row < 0 || currentIndex().row() == row)
        return;
    following_ = true;
    const int column = currentIndex().isValid() ? currentIndex().column() : column_;
    // Keeps the current column, clamped to the last column in case there are now fewer columns.
    setCurrentIndex(model_->index(row, std::min(column, model_->columnCount() - 1)));
    following_ = false;
}

// Choosing a row makes its record current (posting an edit of another record, as moving does).
void DbGrid::onCurrentRowChanged(const QModelIndex& current)
{
    DataSource* source = model_->dataSource();
    if (following_ || !current.isValid() || !source || !source->active())
        return;
    TTzDbf& table = *source->table();
    const uint32_t recNo = model_->recordOfRow(current.row());
    if (current.row() == model_->insertRow())
        return;  // the record being inserted is already the table's
    // Go runs even for the same record number when the table is past the end, bringing it back
    // onto that record.
    if (table.RecNo() != recNo || table.Eof()) {
        // following_ stops any recordChanged that Go causes from making followTable move the view
        // again.
        following_ = true;
        table.Go(recNo);
        following_ = false;
    }
}

}  // namespace vardel
