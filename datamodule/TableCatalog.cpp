/*
 * Concatenates the four table groups into one list, built once on first use, and finds a
 * definition by a linear scan over component names. The position of each group in the loop fixes
 * the catalog order.
 */
#include "CatalogParts.h"

#include <stdexcept>

namespace vardel {

namespace {

std::vector<TableDefinition> buildCatalog()
{
    using namespace catalog_parts;
    std::vector<TableDefinition> all;
    for (auto group : {masterTables, showEntryTables, showDataTables, workTables}) {
        std::vector<TableDefinition> part = group();
        all.insert(all.end(), std::make_move_iterator(part.begin()),
                   std::make_move_iterator(part.end()));
    }
    return all;
}

}  // namespace

const std::vector<TableDefinition>& tableCatalog()
{
    // A function-local static is initialized once, on the first call, and the same vector is
    // returned every time after.
    static const std::vector<TableDefinition> catalog = buildCatalog();
    return catalog;
}

const TableDefinition& tableDefinition(std::string_view component)
{
    for (const TableDefinition& table : tableCatalog()) {
        if (table.component == component)
            return table;
    }
    throw std::out_of_range("No table named " + std::string(component));
}

}  // namespace vardel
