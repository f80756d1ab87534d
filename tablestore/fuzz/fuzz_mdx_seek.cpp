// Feeds arbitrary bytes to the index-open path as the production index of a small fixed table,
// then seeks, walks both ways and maintains keys. Any input must give answers or an
// ETableError: never a crash, a hang or a bad read.

#include "FuzzTable.h"
#include "MemoryFileSystem.h"
#include "TTzDbf.h"
#include "TableError.h"

#include <cstddef>
#include <cstdint>

namespace {

void exercise(vardel::TTzDbf& table)
{
    table.SetIndexTo("t.mdx");
    if (!table.Index() || table.Index()->tagCount() == 0)
        return;
    table.SetOrderToTag(table.Index()->tag(0).entry.name);
    table.Find("Name 1");
    int steps = 0;
    for (table.First(); !table.Eof() && steps < 500; table.Skip(1))
        ++steps;
    table.Last();
    for (steps = 0; !table.Bof() && steps < 500; ++steps)
        table.Skip(-1);
    table.Go(3);
    table.PutFieldText("name", "Changed");
    table.ReplaceRec();
    table.ClearRecord();
    table.PutFieldText("name", "Added");
    table.AppendRec();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    vardel::setTableErrorReporting(false);
    const std::vector<char>& table = vardel::fuzzing::fuzzTableBytes();
    vardel::MemoryFileSystem fs;
    vardel::FileSystem::install(&fs);
    fs.put("t.dbf", table);
    fs.put("t.mdx", std::vector<char>(data, data + size));
    {
        vardel::TTzDbf dbf("Fuzz");
        dbf.SetDbfFileName("t.dbf");
        dbf.SetExclusive(true);
        dbf.Open();
        try {
            exercise(dbf);
        } catch (const vardel::ETableError&) {
        }
    }
    vardel::FileSystem::install(nullptr);
    return 0;
}
