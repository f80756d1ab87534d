// Feeds arbitrary bytes to the table-open path as a table file, then reads and peeks every
// record and field. Any input must give a table or an ETableError: never a crash, a hang or a
// bad read.

#include "DbfFile.h"
#include "FieldCodec.h"
#include "MemoryFileSystem.h"
#include "TableError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    vardel::setTableErrorReporting(false);
    vardel::MemoryFileSystem fs;
    vardel::FileSystem::install(&fs);
    fs.put("t.dbf", std::vector<char>(data, data + size));
    for (bool exclusive : {true, false}) {
        try {
            vardel::DbfFile table;
            vardel::DbfFile::OpenOptions options;
            options.exclusive = exclusive;
            table.open("t.dbf", options);
            uint32_t count = std::min<uint32_t>(table.recordCount(), 1000);
            for (uint32_t n = 1; n <= count; ++n) {
                table.readRecord(n);
                for (const vardel::FieldInfo& field : table.fields()) {
                    vardel::field_codec::getFieldText(table.buffer(), field);
                    vardel::field_codec::getString(table.buffer(), field);
                }
                // Peeks are served from the read-ahead block, in and out of order.
                const int fields = static_cast<int>(table.fields().size());
                table.peek(static_cast<int>(n) % (fields + 1), n);
                table.peek(fields, count + 1 - n);
            }
            if (exclusive && count > 0) {
                table.writeRecord(count + 1);
                table.pack();
            }
            table.close();
        } catch (const vardel::ETableError&) {
        }
    }
    vardel::FileSystem::install(nullptr);
    return 0;
}
