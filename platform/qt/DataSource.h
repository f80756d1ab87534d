#pragma once

#include "TTzDbf.h"

#include <QObject>

namespace vardel {

// Connects one table to its data-aware controls: it listens to the table and passes on every
// state change, move and change of the record buffer as a signal. REQUIRES: the table outlives
// the data source, or is unset with setTable(nullptr) first.
class DataSource : public QObject {
    Q_OBJECT

public:
    explicit DataSource(TTzDbf* table = nullptr, QObject* parent = nullptr);
    ~DataSource() override;

    TTzDbf* table() const { return table_; }
    void setTable(TTzDbf* table);

    // On (the default), changing a control puts the table into edit state; off, controls are
    // read-only until the table is put into edit or insert state.
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool autoEdit);

    // Record tracking, suspended while another window works the table. Attaching again
    // refreshes every control.
    bool attached() const { return !observers_.empty(); }
    void detach();
    void attach();

    bool active() const { return table_ && table_->Active(); }
    DataSetState state() const { return active() ? table_->State() : DataSetState::Inactive; }
    bool editing() const;
    // True when a control may write into the record buffer now.
    bool canModify() const;

signals:
    void stateChanged();
    void recordChanged();
    void dataChanged();

private:
    TTzDbf* table_ = nullptr;
    bool autoEdit_ = true;
    std::vector<int> observers_;
};

}  // namespace vardel
