#pragma once

#include "FieldInfo.h"
#include "TagDefinition.h"

#include <filesystem>

namespace vardel {

class DbfFile;

// Builds a new production index file for an open table from its tag definitions: every record
// (deleted ones included) is read once in large blocks, each tag's keys are sorted in memory and
// its tree is written bottom-up in one pass. The file is written under a temporary name and
// renamed into place, so a failed build leaves no usable index file.
//
// `current` is the record the key lengths are measured on (the table's current record, or end of
// file for an empty table).
void buildIndexFile(DbfFile& table, const TagDefinitions& tags,
                    const std::filesystem::path& indexPath, const RecordContext& current);

}  // namespace vardel
