/*
 * Ties one field control to a data source. bind() installs three signal connections that call the
 * control's refresh callback. field(), text() and write() look the named field up again in the
 * open table on every call. write() sets a flag around the caller's write, so the notifications it
 * triggers don't redraw the control in the middle of its own edit.
 */
#include "FieldLink.h"

#include "FieldText.h"

namespace vardel {

FieldLink::FieldLink(QObject* owner, std::function<void()> refresh)
    : owner_(owner), refresh_(std::move(refresh))
{
}

// The connected lambdas capture this, so they must be cut before the link goes away.
FieldLink::~FieldLink()
{
    disconnect();
}

void FieldLink::disconnect()
{
    for (const auto& connection : connections_)
        QObject::disconnect(connection);
    connections_.clear();
}

void FieldLink::bind(DataSource* source, const std::string& fieldName)
{
    disconnect();
    source_ = source;
    fieldName_ = fieldName;
    if (source) {
        auto redraw = [this] {
            if (!writing_)
                refresh_();
        };
        // Connecting with owner_ as context ends these connections when the owner is destroyed.
        connections_.push_back(QObject::connect(source, &DataSource::stateChanged, owner_, redraw));
        connections_.push_back(
            QObject::connect(source, &DataSource::recordChanged, owner_, redraw));
        connections_.push_back(QObject::connect(source, &DataSource::dataChanged, owner_, redraw));
    }
    // Also runs for a null source, so the control clears itself.
    refresh_();
}

const FieldInfo* FieldLink::field() const
{
    if (!source_ || !source_->active())
        return nullptr;
    const FieldSchema& fields = source_->table()->Fields();
    int at = findField(fields, fieldName_);
    // A name that is missing from the current schema gives null rather than an error.
    return at < 0 ? nullptr : &fields[static_cast<std::size_t>(at)];
}

std::string FieldLink::text() const
{
    const FieldInfo* info = field();
    return info ? fieldDisplayText(source_->table()->RecordBuffer(), *info) : std::string();
}

bool FieldLink::write(const std::function<void(TTzDbf&, const std::string&)>& write)
{
    if (!canWrite())
        return false;
    writing_ = true;
    // The flag is reset before rethrowing, because a flag left set would block every later redraw.
    try {
        write(*source_->table(), fieldName_);
    } catch (...) {
        writing_ = false;
        throw;
    }
    writing_ = false;
    return true;
}

}  // namespace vardel
