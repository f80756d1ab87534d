#pragma once

#include "TTzDbf.h"

#include <cstdint>
#include <string>

namespace vardel {

// Reads one field of any record by its number, straight from the file: the table's cursor,
// order, record buffer and state stay as they are, and deleted records are read like the others.
// Scans that must not disturb a window's position on a table use it.
class FieldScan {
public:
    // REQUIRES: the table is open and has the field (else EDataSetError).
    FieldScan(TTzDbf& table, const std::string& fieldName);

    uint32_t recordCount() const { return table_.RecordCount(); }
    // The field's text of record `recNo` (1..recordCount) in the memory code page, right-trimmed.
    std::string text(uint32_t recNo) const;
    // Whether a logical field of record `recNo` holds true ("T" or "Y", either case).
    bool flag(uint32_t recNo) const;
    // Whether record `recNo` is marked deleted.
    bool deleted(uint32_t recNo) const;

private:
    TTzDbf& table_;
    int fieldNumber_;
};

}  // namespace vardel
