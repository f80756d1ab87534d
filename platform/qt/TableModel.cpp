/*
 * Presents the table of a DataSource as a Qt table model. The columns are the chosen ones or, if
 * none are chosen, one per field, and each row holds a copy of one record's buffer, taken by
 * walking the table from first to last. Signals from the source keep the model up to date. A state
 * change reloads the rows or adds the row of a record being inserted. A record change either
 * refreshes that record's row in place or schedules a full reload, when the table's tag, record
 * count, deleted-record hiding or filter differ from the snapshot taken at the last walk. Cell
 * edits go through setData to the table's field writers. While walking_ is set, the handlers
 * ignore the signals that the walk itself causes.
 */
#include "TableModel.h"

#include "AnsiText.h"

namespace vardel {

namespace {

std::size_t recordLength(const FieldSchema& fields)
{
    // The record ends where the last field ends. Example: a last field at offset 41 with length 10
    // gives 51 bytes per row. A schema without fields gives 1.
    return fields.empty() ? 1
                          : static_cast<std::size_t>(fields.back().offset + fields.back().length);
}

// Walking the table moves its cursor; the controls of the table must not follow each step.
class ControlsHeld {
public:
    // The controls are enabled again by the destructor, so this also happens when the walk throws.
    explicit ControlsHeld(TTzDbf& table) : table_(table) { table_.DisableControls(); }
    ~ControlsHeld() { table_.EnableControls(); }
    ControlsHeld(const ControlsHeld&) = delete;
    ControlsHeld& operator=(const ControlsHeld&) = delete;

private:
    TTzDbf& table_;
};

}  // namespace

TableModel::TableModel(DataSource* source, QObject* parent) : QAbstractTableModel(parent)
{
    setDataSource(source);
}

void TableModel::setDataSource(DataSource* source)
{
    // The old source's connections are dropped first, so it no longer drives this model. With a
    // null source, the rows are emptied on reload.
    for (const auto& connection : connections_)
        disconnect(connection);
    connections_.clear();
    source_ = source;
    lastState_ = source ? source->state() : DataSetState::Inactive;
    if (source) {
        connections_.push_back(
            connect(source, &DataSource::stateChanged, this, &TableModel::onStateChanged));
        connections_.push_back(
            connect(source, &DataSource::recordChanged, this, &TableModel::onRecordChanged));
        connections_.push_back(connect(source, &DataSource::dataChanged, this, [this] {
            const DataSetState state = source_->state();
            // Copies the current row only while a record is being edited or inserted, so the grid
            // shows field values as they are put. The signals caused by the walk are ignored.
            if (!walking_ && (state == DataSetState::Edit || state == DataSetState::Insert))
                updateCurrentRow();
        }));
    }
    reload();
}

void TableModel::setColumns(std::vector<TableColumn> columns)
{
    // An empty vector brings back the default columns (see columnsFor).
    chosen_ = std::move(columns);
    reload();
}

std::vector<TableColumn> TableModel::defaultColumns(const FieldSchema& fields)
{
    std::vector<TableColumn> columns;
    for (const FieldInfo& field : fields) {
        TableColumn column;
        column.field = field.name;
        // 'N' and 'F' fields are aligned right and all others left. Title and width stay empty and
        // 0, so the field's name and width are used.
        column.alignment = field.type == 'N' || field.type == 'F' ? Qt::AlignRight : Qt::AlignLeft;
        columns.push_back(column);
    }
    return columns;
}

void TableModel::setRowStyle(RowStyle style)
{
    rowStyle_ = std::move(style);
    // Every cell is repainted because the style may change any row. The guard avoids index(-1,
    // ...) when there are no rows.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int TableModel::rowOfRecord(uint32_t recNo) const
{
    auto found = rowOf_.find(recNo);
    return found == rowOf_.end() ? -1 : found->second;
}

TTzDbf* TableModel::activeTable() const
{
    // Null when there is no source or the source is not active.
    return source_ && source_->active() ? source_->table() : nullptr;
}

std::vector<TableColumn> TableModel::columnsFor(TTzDbf* table) const
{
    if (!chosen_.empty())
        return chosen_;
    return table ? defaultColumns(table->Fields()) : std::vector<TableColumn>();
}

void TableModel::reload()
{
    TTzDbf* table = activeTable();
    std::vector<TableColumn> columns = columnsFor(table);
    fieldIndex_.clear();
    // Rebuilt on every reload because the table's fields may have changed. A column whose field is
    // not found, or any column without a table, gets an index that fieldOf treats as no field.
    for (const TableColumn& column : columns)
        fieldIndex_.push_back(table ? findField(table->Fields(), column.field) : -1);
    const bool browsing = table && table->State() == DataSetState::Browse;
    // A change of columns needs a full reset. With the same columns, replaceRows avoids a reset so
    // the grid keeps its column layout.
    if (columns != shown_) {
        beginResetModel();
        shown_ = std::move(columns);
        // Rows are read only in Browse state; in any other state, or without a table, the reset
        // leaves no rows.
        rows_ = browsing ? walk(*table) : std::vector<TableRow>();
        rowOf_.clear();
        for (std::size_t i = 0; i < rows_.size(); ++i)
            rowOf_[rows_[i].recNo()] = static_cast<int>(i);
        endResetModel();
        return;
    }
    if (!table)
        replaceRows({});
    else if (browsing)
        replaceRows(walk(*table));
    // While a record is being edited the rows are taken again when the edit ends.
}

std::vector<TableRow> TableModel::walk(TTzDbf& table)
{
    std::vector<TableRow> rows;
    const std::size_t length = recordLength(table.Fields());
    // Set before the cursor moves, so the handlers ignore the record and state signals that the
    // walk causes. On an exception the flag is cleared and the exception rethrown; the controls
    // are enabled again before the catch runs.
    walking_ = true;
    try {
        ControlsHeld held(table);
        // The current record is saved and returned to with Go, so the walk leaves the cursor where
        // it was.
        const uint32_t current = table.RecNo();
        for (table.First(); !table.Eof(); table.Skip(1))
            rows.emplace_back(table.RecNo(), std::string(table.RecordBuffer(), length));
        table.Go(current);
    } catch (...) {
        walking_ = false;
        throw;
    }
    walking_ = false;
    // Records the tag, record count, deleted-record hiding and filter state that these rows
    // reflect; onRecordChanged compares against it.
    built_ = snapshot(table);
    return rows;
}

// Rows that are the same records are updated in place; otherwise all rows are removed and
// inserted, so that the grid keeps its column order and widths (a model reset would not).
void TableModel::replaceRows(std::vector<TableRow> rows)
{
    // Same record numbers in the same order: only the data is swapped and all cells repainted.
    // This is what happens after an edit of one record in a table of 10. rowOf_ can stay because
    // the record numbers have not changed.
    const bool sameRecords =
        rows.size() == rows_.size() &&
        std::equal(rows.begin(), rows.end(), rows_.begin(),
                   [](const TableRow& a, const TableRow& b) { return a.recNo() == b.recNo(); });
    if (sameRecords) {
        rows_ = std::move(rows);
        if (!rows_.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    if (!rows_.empty()) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        rows_.clear();
        rowOf_.clear();
        endRemoveRows();
    }
    if (rows.empty())
        return;
    beginInsertRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
    rows_ = std::move(rows);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rowOf_[rows_[i].recNo()] = static_cast<int>(i);
    endInsertRows();
}

// A post or a move is announced from inside the table's own operation; the walk waits until
// that operation has finished.
void TableModel::scheduleReload()
{
    // Several signals before the event loop runs again lead to a single reload.
    if (reloadQueued_)
        return;
    reloadQueued_ = true;
    // The queued functor runs later from the event loop. Because the model is its context object,
    // it does not run if the model is destroyed first. The flag is cleared before the reload, so
    // the reload can queue another one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            reloadQueued_ = false;
            reload();
        },
        Qt::QueuedConnection);
}

void TableModel::onStateChanged()
{
    const DataSetState before = lastState_;
    // Updated even while walking, so that the next change is compared with the true previous
    // state.
    lastState_ = source_->state();
    if (walking_)
        return;
    // Inactive clears the rows at once. A return to Browse from any other state, such as after a
    // post, a cancel or an open, reloads later. Entering Insert adds the insert row when
    // insertRowShown_ is set. Entering Edit does nothing here.
    if (lastState_ == DataSetState::Inactive)
        reload();
    else if (lastState_ == DataSetState::Browse && before != DataSetState::Browse)
        scheduleReload();
    else if (lastState_ == DataSetState::Insert && insertRowShown_)
        addInsertRow();
}

void TableModel::addInsertRow()
{
    TTzDbf* table = activeTable();
    // There is at most one insert row. It is appended at the end under kInsertRecNo and holds a
    // copy of the record buffer as it stands.
    if (!table || insertRow() >= 0)
        return;
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    rows_.emplace_back(kInsertRecNo,
                       std::string(table->RecordBuffer(), recordLength(table->Fields())));
    rowOf_[kInsertRecNo] = row;
    endInsertRows();
}

void TableModel::updateInsertRow()
{
    TTzDbf* table = activeTable();
    const int row = insertRow();
    if (!table || row < 0)
        return;
    rows_[static_cast<std::size_t>(row)].setRecord(
        std::string(table->RecordBuffer(), recordLength(table->Fields())));
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TableModel::onRecordChanged()
{
    TTzDbf* table = activeTable();
    if (walking_ || !table)
        return;
    // A different tag, count, deleted-record hiding or filter may change which records are shown
    // or their order, so the whole table is walked again.
    if (!(snapshot(*table) == built_)) {
        scheduleReload();
        return;
    }
    updateCurrentRow();
}

void TableModel::updateCurrentRow()
{
    TTzDbf* table = activeTable();
    if (table && table->State() == DataSetState::Insert) {
        updateInsertRow();
        return;
    }
    // Nothing to refresh when the cursor is on no record.
    if (!table || table->Eof() || table->RecNo() == 0)
        return;
    const int row = rowOfRecord(table->RecNo());
    // If the record is not among the rows, a reload is scheduled in Browse state. In other states
    // it waits until the state returns to Browse.
    if (row < 0) {
        if (table->State() == DataSetState::Browse)
            scheduleReload();
        return;
    }
    rows_[static_cast<std::size_t>(row)].setRecord(
        std::string(table->RecordBuffer(), recordLength(table->Fields())));
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

TableModel::Snapshot TableModel::snapshot(TTzDbf& table) const
{
    return Snapshot{table.CurrentTag(), table.RecordCount(), table.HideDeletedRecs(),
                    table.IsFilterOn()};
}

bool TableModel::holds(const QModelIndex& index) const
{
    // Rejects indexes from other models and stale indexes beyond the current rows or columns,
    // since data and flags index the vectors directly.
    return index.isValid() && index.model() == this && index.row() < rowCount() &&
           index.column() < columnCount();
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

const FieldInfo* TableModel::fieldOf(int column) const
{
    TTzDbf* table = activeTable();
    // at() throws on a column outside fieldIndex_, which reload keeps the same size as shown_. The
    // result is null when the table is inactive or the index no longer fits the table's fields.
    const int at = fieldIndex_.at(static_cast<std::size_t>(column));
    if (!table || at < 0 || at >= table->FieldCount())
        return nullptr;
    return &table->Fields()[static_cast<std::size_t>(at)];
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!holds(index))
        return QVariant();
    const TableRow& row = rows_[static_cast<std::size_t>(index.row())];
    const FieldInfo* field = fieldOf(index.column());
    // Logical fields give a check state instead of text. A column without a field shows nothing
    // but keeps its title and alignment.
    const bool logical = field && field->type == 'L';
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return field && !logical ? QVariant(toQString(row.text(*field))) : QVariant();
    case Qt::CheckStateRole:
        return logical ? QVariant(row.boolean(*field) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::AccessibleTextRole: {
        // A cell is announced by its column title, then its value: an empty cell still has a
        // name.
        const QString title =
            headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
        if (!field)
            return title;
        const QString value = logical ? QString::fromLatin1(row.boolean(*field) ? "Yes" : "No")
                                      : toQString(row.text(*field)).trimmed();
        return value.isEmpty() ? title : title + QStringLiteral(": ") + value;
    }
    case Qt::TextAlignmentRole:
        // AlignVCenter is added so the column's horizontal alignment comes with vertical centring.
        return static_cast<int>(shown_[static_cast<std::size_t>(index.column())].alignment |
                                Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (!rowStyle_)
            return QVariant();
        // The style is called once for each role of each cell; an invalid colour leaves the grid's
        // own.
        const RowColours colours = rowStyle_(row);
        const QColor& colour = role == Qt::BackgroundRole ? colours.background : colours.foreground;
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    default: return QVariant();
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // AccessibleTextRole is served as well, so headers have names for assistive tools. The
    // vertical header shows each row's record number.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section >= 0 && section < rowCount() ? QVariant(recordOfRow(section)) : QVariant();
    if (section < 0 || section >= columnCount())
        return QVariant();
    const TableColumn& column = shown_[static_cast<std::size_t>(section)];
    return toQString(column.title.empty() ? column.field : column.title);
}

bool TableModel::writable(int column) const
{
    // A non-null fieldOf implies an active source, so source_ is set by the time canModify is
    // called.
    return !readOnly_ && !shown_[static_cast<std::size_t>(column)].readOnly && fieldOf(column) &&
           source_->canModify();
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (writable(index.column()))
        flags |=
            fieldOf(index.column())->type == 'L' ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holds(index) || !writable(index.column()))
        return false;
    const FieldInfo& field = *fieldOf(index.column());
    // A logical column takes only CheckStateRole and any other column only EditRole; any other
    // role returns false.
    const int expected = field.type == 'L' ? Qt::CheckStateRole : Qt::EditRole;
    if (role != expected)
        return false;
    return writeCell(index.row(), field, value, role);
}

bool TableModel::writeCell(int row, const FieldInfo& field, const QVariant& value, int role)
{
    TTzDbf& table = *source_->table();
    const uint32_t recNo = recordOfRow(row);
    // The insert row writes into the pending new record without a Go, and returns false once the
    // table has left Insert state.
    if (recNo == kInsertRecNo) {
        // The new record is posted by the window's Save or by moving off it.
        if (table.State() != DataSetState::Insert)
            return false;
        if (role == Qt::CheckStateRole)
            table.PutFieldBool(field.name, value.toInt() == Qt::Checked);
        else
            table.PutFieldText(field.name, fromQString(value.toString()));
        updateInsertRow();
        return true;
    }
    try {
        // Go is called only when the cursor is not already on the row's record; editing the row of
        // record 7 with the cursor on 3 moves it to 7 first.
        if (table.RecNo() != recNo || table.Eof())
            table.Go(recNo);
        if (role == Qt::CheckStateRole)
            table.PutFieldBool(field.name, value.toInt() == Qt::Checked);
        else
            table.PutFieldText(field.name, fromQString(value.toString()));
        // With postsEachEdit_ each cell is posted at once. On an EDataSetError from Go, the field
        // writers or Post, the edit is cancelled and false tells the view the value was not taken.
        if (postsEachEdit_)
            table.Post();
    } catch (const EDataSetError&) {
        table.Cancel();
        return false;
    }
    return true;
}

}  // namespace vardel
