#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vardel {

// One column of a table as its descriptor gives it.
struct FieldInfo {
    std::string name;  // upper case, at most 10 characters
    char type = 'C';   // 'C', 'N', 'L', 'D' (the other dBase letters are read as text)
    int length = 0;
    int decimals = 0;
    int offset =
        0;  // position in the record; the deletion flag is byte 0, so the first field is at 1
};

using FieldSchema = std::vector<FieldInfo>;

// Index of the field with this name (compared without case, cut to 10 characters), or -1.
int findField(const FieldSchema& schema, std::string_view name);

// The record a key, filter or Evaluate expression is computed on.
struct RecordContext {
    const char* record =
        nullptr;  // record bytes in the memory code page; byte 0 is the deletion flag
    uint32_t recNo = 0;
    bool eof = false;  // past the last record: text fields read blank, numbers 0
};

}  // namespace vardel
