#pragma once

#include "TTzDbf.h"
#include "TableDefinition.h"

#include <filesystem>

namespace vardel {

// Opens `table` exclusively on `file`, creating a missing file from the definition's fields.
// When the definition has tags, the production index `indexFile` is rebuilt from them (an index
// left by an earlier run is never trusted), opened, and the initial order selected; otherwise
// the table stays in natural order. Ends on the first record. Closes the table first.
// Table store failures (a damaged file, a file that could not be created) raise ETableError.
void openDefinedTable(TTzDbf& table, const TableDefinition& definition,
                      const std::filesystem::path& file, const std::filesystem::path& indexFile);

}  // namespace vardel
