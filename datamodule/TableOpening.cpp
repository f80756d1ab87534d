#include "TableOpening.h"

#include "TableError.h"

namespace vardel {

void openDefinedTable(TTzDbf& table, const TableDefinition& definition,
                      const std::filesystem::path& file, const std::filesystem::path& indexFile)
{
    table.Close();
    table.DbfFields = definition.fields;
    table.CreateIfNotFound = true;
    table.SetDbfFileName(file.string());
    table.SetExclusive(true);
    // The component has already told the user that the file could not be created.
    if (!table.Open())
        raiseTableError(err::kInvalidOperation, "Database is not open [" + table.Name() + ".Open]");
    if (!definition.tags.empty()) {
        table.MakeIndex(definition.tags, indexFile.string());
        table.SetIndexTo(indexFile.string());
        table.SetOrderToTag(definition.initialOrder);
    }
    table.First();
}

}  // namespace vardel
