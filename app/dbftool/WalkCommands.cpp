/*
 * Three read-only commands. walk prints every entry of a tag in tag order as record number and
 * key, find seeks a key in a chosen tag and prints the record found, and evaluate prints an
 * expression's value on one record. Arguments arrive as UTF-8 and are converted with utf8ToAnsi
 * before use; results are converted back for output.
 */
#include "CodePage.h"
#include "MdxCursor.h"
#include "TTzDbf.h"
#include "ToolSupport.h"

#include <ostream>

namespace vardel::dbftool {

int walkTag(const Args& args, std::ostream& out, std::ostream& /*err*/)
{
    requireArgs(args, 3, 3);
    std::unique_ptr<TTzDbf> table = openTable(args[0], true);
    int tag = openWithTag(*table, args[1], args[2]);
    MdxIndex& index = *table->Index();
    MdxCursor cursor(index, tag);
    // first and next return false once entries run out, so an empty tag prints nothing.
    for (bool more = cursor.first(); more; more = cursor.next())
        out << cursor.recNo() << '\t' << keyText(index.tag(tag).header, cursor.key()) << '\n';
    table->Close();
    return 0;
}

int findKey(const Args& args, std::ostream& out, std::ostream& /*err*/)
{
    requireArgs(args, 4, 4);
    std::unique_ptr<TTzDbf> table = openTable(args[0], true);
    openWithTag(*table, args[1], args[2]);
    if (table->Find(utf8ToAnsi(args[3])))
        out << table->RecNo() << '\n';
    else
        out << "not found\n";
    table->Close();
    return 0;
}

int evaluate(const Args& args, std::ostream& out, std::ostream& /*err*/)
{
    requireArgs(args, 2, 3);
    // The record number is parsed before the table is opened, so a bad argument fails without
    // touching the file. The default is record 1.
    uint32_t recNo = args.size() == 3 ? parseRecordNumber(args[2]) : 1;
    std::unique_ptr<TTzDbf> table = openTable(args[0], true);
    const uint32_t count = table->RecordCount();
    // Only an explicitly given record is checked against the count. With 0 records and no record
    // argument, Go is skipped and the expression is evaluated without positioning.
    if (recNo > count && args.size() == 3)
        throw ToolError("record " + std::to_string(recNo) + " is beyond the last record (" +
                        std::to_string(count) + ")");
    if (count > 0)
        table->Go(recNo);
    out << ansiToUtf8(table->Evaluate(utf8ToAnsi(args[1]))) << '\n';
    table->Close();
    return 0;
}

}  // namespace vardel::dbftool
