#pragma once

#include "DataSource.h"
#include "TableColumn.h"
#include "TableRow.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>
#include <unordered_map>
#include <vector>

namespace vardel {

// The visible records of a table in its current order, as rows of a grid. The rows are taken
// by walking the table once and taken again after every post, cancel and change of order or
// record count; a move or an edit of the current record updates its row alone. Logical fields
// are check boxes. Editing a cell writes the field into that record and posts it.
class TableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using RowStyle = std::function<RowColours(const TableRow&)>;

    explicit TableModel(DataSource* source = nullptr, QObject* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }

    // The columns to show; empty: one per field, titled with its name.
    void setColumns(std::vector<TableColumn> columns);
    const std::vector<TableColumn>& columns() const { return shown_; }
    static std::vector<TableColumn> defaultColumns(const FieldSchema& fields);

    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // On (the default), editing a cell of a stored record posts it at once. Off, the edit stays
    // in the record buffer until the window posts it or the table moves.
    void setPostsEachEdit(bool posts) { postsEachEdit_ = posts; }
    bool readOnly() const { return readOnly_; }
    // While the table inserts, one more row at the end shows the new record; editing its cells
    // writes the record buffer without posting (Post or a move does). Off by default.
    void setInsertRowShown(bool shown) { insertRowShown_ = shown; }
    bool insertRowShown() const { return insertRowShown_; }
    // The row of the record being inserted, or -1.
    int insertRow() const { return rowOfRecord(kInsertRecNo); }
    void setRowStyle(RowStyle style);

    // -1 when the record has no row.
    int rowOfRecord(uint32_t recNo) const;
    uint32_t recordOfRow(int row) const { return rows_.at(static_cast<std::size_t>(row)).recNo(); }
    const TableRow& tableRow(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    // True while the table is being walked for its rows.
    bool walking() const { return walking_; }
    // Takes the rows again now (after direct commands that the table does not announce).
    void reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    // The record number the row of the record being inserted carries.
    static constexpr uint32_t kInsertRecNo = 0;

    struct Snapshot {
        std::string tag;
        uint32_t recordCount = 0;
        bool hideDeleted = false;
        bool filtered = false;
        bool operator==(const Snapshot&) const = default;
    };

    bool holds(const QModelIndex& index) const;
    TTzDbf* activeTable() const;
    std::vector<TableColumn> columnsFor(TTzDbf* table) const;
    std::vector<TableRow> walk(TTzDbf& table);
    void replaceRows(std::vector<TableRow> rows);
    void scheduleReload();
    void onStateChanged();
    void onRecordChanged();
    void updateCurrentRow();
    void addInsertRow();
    void updateInsertRow();
    const FieldInfo* fieldOf(int column) const;
    bool writable(int column) const;
    bool writeCell(int row, const FieldInfo& field, const QVariant& value, int role);
    Snapshot snapshot(TTzDbf& table) const;

    QPointer<DataSource> source_;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<TableColumn> chosen_;
    std::vector<TableColumn> shown_;
    std::vector<int> fieldIndex_;
    std::vector<TableRow> rows_;
    std::unordered_map<uint32_t, int> rowOf_;
    RowStyle rowStyle_;
    Snapshot built_;
    DataSetState lastState_ = DataSetState::Inactive;
    bool readOnly_ = false;
    bool insertRowShown_ = false;
    bool postsEachEdit_ = true;
    bool walking_ = false;
    bool reloadQueued_ = false;
};

}  // namespace vardel
