#pragma once

#include "FieldInfo.h"

#include <cstdint>
#include <string>

namespace vardel {

// A copy of one record as a grid row holds it, in the memory code page.
class TableRow {
public:
    TableRow(uint32_t recNo, std::string record) : recNo_(recNo), record_(std::move(record)) {}

    uint32_t recNo() const { return recNo_; }
    bool deleted() const;
    // The field as a control shows it.
    std::string text(const FieldInfo& field) const;
    bool boolean(const FieldInfo& field) const;
    void setRecord(std::string record) { record_ = std::move(record); }

private:
    uint32_t recNo_;
    std::string record_;
};

}  // namespace vardel
