#pragma once

#include "FieldInfo.h"

#include <string>
#include <vector>

namespace vardel {

// The fields of a new table from its text definition, one "name, type, length, decimals" line each,
// after the corrections a table file needs. Each correction adds its warning text.
struct ParsedFieldList {
    FieldSchema fields;  // offsets filled in
    std::vector<std::string> warnings;
};

// Throws ETableError 211 "Invalid dBASE field definition [CreateDBF]" for a line without exactly
// three commas, an empty name, a C or N length below 1, or no fields at all.
ParsedFieldList parseFieldList(const std::vector<std::string>& lines, const std::string& tableName);

// The definition line of a field ("NAME, C, 10, 0"), as CopyStruTo and the tools print it.
std::string fieldDefinitionLine(const FieldInfo& field);

}  // namespace vardel
