#pragma once

#include "TagDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace vardel {

// Where a table file lives below the program folder.
enum class TableFolder {
    UserData,  // userdata/: the user's master tables
    PgmData,   // pgmdata/: shipped tables, templates and the program-wide work tables
    Shows,     // shows/: one entry table per show
    ShowData,  // catdata/catNNNNN/: the per-show tables of one show
};

// One table of the data module: its file, its fields, its index tags and the order it opens in.
struct TableDefinition {
    std::string component{};  // the data module member holding the table
    TableFolder folder = TableFolder::UserData;
    std::string fileName{};      // empty for the show entry table, whose file is chosen per show
    std::string indexBase{};     // per-show tables append the show number text
    std::string initialOrder{};  // empty: natural order
    std::vector<std::string> fields{};  // "name, type, width, decimals"
    TagDefinitions tags{};              // empty: the table has no index file
};

// Every table of the data module, in a fixed order.
const std::vector<TableDefinition>& tableCatalog();

// The definition of a table by component name (exact case). Throws std::out_of_range for an
// unknown name: asking for a table that does not exist is a programming error.
const TableDefinition& tableDefinition(std::string_view component);

}  // namespace vardel
