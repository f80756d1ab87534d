/*
 * Turns one table's observer callbacks into Qt signals. setTable drops the old table's observers
 * and registers three on the new one, and detach and attach let a window pause and resume that
 * tracking. The ids kept in observers_ are what RemoveObserver needs, and a non-empty list is also
 * the attached state.
 */
#include "DataSource.h"

namespace vardel {

DataSource::DataSource(TTzDbf* table, QObject* parent) : QObject(parent)
{
    setTable(table);
}

DataSource::~DataSource()
{
    detach();
}

void DataSource::setTable(TTzDbf* table)
{
    // Detaching before table_ changes removes each id from the table that issued it.
    detach();
    table_ = table;
    attach();
    emit stateChanged();
}

void DataSource::setAutoEdit(bool autoEdit)
{
    autoEdit_ = autoEdit;
    emit stateChanged();
}

void DataSource::detach()
{
    if (table_)
        for (int id : observers_)
            table_->RemoveObserver(id);
    observers_.clear();
}

void DataSource::attach()
{
    // Attaching twice would register a second set of observers and emit each signal twice.
    if (!table_ || attached())
        return;
    observers_.push_back(table_->AddStateObserver([this] { emit stateChanged(); }));
    observers_.push_back(table_->AddScrollObserver([this] { emit recordChanged(); }));
    observers_.push_back(table_->AddDataObserver([this] { emit dataChanged(); }));
    emit recordChanged();
}

bool DataSource::editing() const
{
    DataSetState now = state();
    return now == DataSetState::Edit || now == DataSetState::Insert;
}

bool DataSource::canModify() const
{
    return active() && !table_->ReadOnly && (autoEdit_ || editing());
}

}  // namespace vardel
