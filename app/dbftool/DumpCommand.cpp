#include "Csv.h"
#include "TTzDbf.h"
#include "ToolSupport.h"

#include <ostream>

namespace vardel::dbftool {

namespace {

// A field's stored text for the dump: text keeps its leading blanks; numbers, logicals and
// dates are plain ASCII, right-aligned numbers included, so they are trimmed on both sides.
std::string dumpText(const std::string& stored, char type)
{
    std::string text = type == 'C' ? trimRight(stored) : trimBoth(stored);
    return storedToUtf8(text);
}

CsvRow headerRow(const FieldSchema& fields)
{
    CsvRow header{"_recno", "_deleted"};
    for (const FieldInfo& field : fields)
        header.push_back(field.name);
    return header;
}

}  // namespace

int dumpTable(const Args& arguments, std::ostream& out, std::ostream& err)
{
    Args args = arguments;
    const bool snapshot = takeSnapshotOption(args, err);
    requireArgs(args, 1, 1);
    std::unique_ptr<TTzDbf> table = openTable(args[0], true, snapshot);
    const FieldSchema& fields = table->Fields();
    writeCsvRow(out, headerRow(fields));
    const uint32_t count = table->RecordCount();
    for (uint32_t n = 1; n <= count; ++n) {
        CsvRow row{std::to_string(n), table->Peek(0, n) == "*" ? "*" : ""};
        for (std::size_t f = 0; f < fields.size(); ++f)
            row.push_back(dumpText(table->Peek(static_cast<int>(f + 1), n), fields[f].type));
        writeCsvRow(out, row);
    }
    table->Close();
    return 0;
}

}  // namespace vardel::dbftool
