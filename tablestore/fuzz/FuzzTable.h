#pragma once

#include "MemoryFileSystem.h"
#include "TTzDbf.h"

#include <string>
#include <vector>

namespace vardel::fuzzing {

// The table the index target opens its input against: 60 records, enough that an index over
// it has inner pages.
inline void writeFuzzTable(TTzDbf& table)
{
    table.DbfFields = {"name, C, 20, 0", "num, N, 5, 0"};
    table.SetDbfFileName("t.dbf");
    table.SetExclusive(true);
    table.Open();
    for (int i = 0; i < 60; ++i) {
        table.ClearRecord();
        table.PutFieldText("name", "Name " + std::to_string(i * 37 % 60));
        table.PutFieldInteger("num", i);
        table.AppendRec();
    }
}

// The table's file bytes, made once in memory.
inline const std::vector<char>& fuzzTableBytes()
{
    static const std::vector<char> bytes = [] {
        MemoryFileSystem fs;
        FileSystem::install(&fs);
        {
            TTzDbf table("Seed");
            writeFuzzTable(table);
            table.Close();
        }
        std::vector<char> result = fs.bytes("t.dbf");
        FileSystem::install(nullptr);
        return result;
    }();
    return bytes;
}

}  // namespace vardel::fuzzing
