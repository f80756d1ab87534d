/*
 * Checks an index file against its table. The expected key of every tag for every record is
 * computed into flat arrays. Each tag is then run through a TagCheck with those keys and a map of
 * tag header pages that no tree may point to. An index that cannot be opened becomes a problem
 * line instead of an error.
 */
#include "FileCheck.h"
#include "TTzDbf.h"
#include "TableError.h"
#include "TagCheck.h"
#include "ToolSupport.h"

namespace vardel::dbftool {

namespace {

// Every tag's key for every record, as the tag's expression gives it on the table.
std::vector<ExpectedKeys> expectedKeys(TTzDbf& table, MdxIndex& index)
{
    std::vector<ExpectedKeys> expected(static_cast<std::size_t>(index.tagCount()));
    const uint32_t count = table.RecordCount();
    for (int t = 0; t < index.tagCount(); ++t) {
        // The keys of tag t lie end to end, with record n at (n - 1) x key length. With 10-byte
        // keys, record 3 starts at byte 20.
        expected[static_cast<std::size_t>(t)].keys.resize(
            std::size_t{count} * static_cast<std::size_t>(index.keyLength(t)));
        expected[static_cast<std::size_t>(t)].indexed.resize(count);
    }
    for (uint32_t n = 1; n <= count; ++n) {
        table.Go(n);
        RecordContext record{table.RecordBuffer(), n, false};
        for (int t = 0; t < index.tagCount(); ++t) {
            ExpectedKeys& e = expected[static_cast<std::size_t>(t)];
            // Whether the tag includes record n is stored beside its key, so the check can tell a
            // missing entry from one that does not belong.
            e.indexed[n - 1] = index.indexes(t, record);
            index.computeKey(
                t, record, e.keys.data() + (n - 1) * static_cast<std::size_t>(index.keyLength(t)));
        }
    }
    return expected;
}

// The header pages of the tags are no tree pages; a pointer to one is reported.
PageOwners tagHeaderPages(MdxIndex& index)
{
    PageOwners owners;
    for (int t = 0; t < index.tagCount(); ++t) {
        uint32_t block = index.tag(t).entry.headerBlock;
        // Both the header block and the block after it are marked, so a tree pointer to either one
        // is reported.
        owners[block] = owners[block + 1] = "the header page of tag " + index.tag(t).entry.name;
    }
    return owners;
}

}  // namespace

void checkIndexFile(const std::string& tablePath, const std::string& indexPath, bool snapshot,
                    Problems& problems)
{
    std::unique_ptr<TTzDbf> table = openTable(tablePath, true, snapshot);
    try {
        table->SetIndexTo(indexPath);
    } catch (const ETableError& e) {
        // The check stops here with one problem, since no tag can be walked without the index.
        problems.push_back("index cannot be opened: " + oneLine(e));
        return;
    }
    MdxIndex& index = *table->Index();
    std::vector<ExpectedKeys> expected = expectedKeys(*table, index);
    PageOwners owners = tagHeaderPages(index);
    for (int t = 0; t < index.tagCount(); ++t)
        TagCheck(index, t, expected[static_cast<std::size_t>(t)], owners, problems).run();
    table->Close();
}

}  // namespace vardel::dbftool
