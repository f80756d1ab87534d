#pragma once

#include "TableModel.h"

#include <QTableView>

namespace vardel {

// A grid over a table: one row per visible record in the current order, the current row
// following the table's current record and moving it. Columns can be dragged to another place;
// columnMoved tells the window so it can store the layout.
class DbGrid : public QTableView {
    Q_OBJECT

public:
    explicit DbGrid(QWidget* parent = nullptr);

    void bind(DataSource* source);
    DataSource* dataSource() const { return model_->dataSource(); }
    TableModel* tableModel() const { return model_; }

    // Columns in this order with their titles, widths and alignment; empty: every field.
    void setColumns(std::vector<TableColumn> columns);
    // The columns as shown now: in display order, each with its current width.
    std::vector<TableColumn> shownColumns() const;
    void setReadOnly(bool readOnly) { model_->setReadOnly(readOnly); }

signals:
    void columnMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);

private:
    void applyWidths();
    int defaultWidth(const TableColumn& column) const;
    void followTable();
    void onCurrentRowChanged(const QModelIndex& current);

    TableModel* model_;
    QMetaObject::Connection recordConnection_;
    bool following_ = false;
    int column_ = 0;  // the column of the current cell, kept while the rows are taken again
};

}  // namespace vardel
