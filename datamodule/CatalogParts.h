#pragma once

// The catalog's groups of tables; each group's field lists and tags live in their own file.

#include "TableDefinition.h"

namespace vardel::catalog_parts {

inline constexpr bool kDescending = true;

inline TagDefinition tag(const char* name, const char* key, bool descending = false)
{
    return TagDefinition{name, key, "", descending, false};
}

std::vector<TableDefinition> masterTables();     // userdata/ and the class table
std::vector<TableDefinition> showEntryTables();  // the template and the open show's table
std::vector<TableDefinition> showDataTables();   // the per-show tables
std::vector<TableDefinition> workTables();       // the program-wide work tables in pgmdata/

// The running order and its work copy share their fields.
std::vector<std::string> runOrderFields();
// So do the judge assignments and their candidate classes.
std::vector<std::string> judgeAssignmentFields();

}  // namespace vardel::catalog_parts
