#pragma once

#include "DataSource.h"

#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace vardel {

// What every single-field control shares: the data source and field it is bound to, the call
// back that redraws it, and the guard that keeps the control from redrawing itself from the
// buffer while its own edit is being written there.
class FieldLink {
public:
    FieldLink(QObject* owner, std::function<void()> refresh);
    ~FieldLink();
    FieldLink(const FieldLink&) = delete;
    FieldLink& operator=(const FieldLink&) = delete;

    // Binds and redraws; a null source unbinds.
    void bind(DataSource* source, const std::string& fieldName);
    DataSource* source() const { return source_; }
    const std::string& fieldName() const { return fieldName_; }

    // The bound field of an open table, or null.
    const FieldInfo* field() const;
    // The field as a control shows it: text right-trimmed, numbers without padding, an empty
    // date blank; empty when there is no field.
    std::string text() const;
    bool canWrite() const { return field() && source_->canModify(); }
    // Runs `write` on the table unless the field cannot be modified now; the control is not
    // redrawn from the notifications the write causes.
    bool write(const std::function<void(TTzDbf& table, const std::string& fieldName)>& write);

private:
    void disconnect();

    QObject* owner_;
    std::function<void()> refresh_;
    QPointer<DataSource> source_;
    std::string fieldName_;
    std::vector<QMetaObject::Connection> connections_;
    bool writing_ = false;
};

}  // namespace vardel
