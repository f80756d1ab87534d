/*
 * The info command opens the table file alone, read-only, and prints its header values. It then
 * prints one definition line per field, with the field's offset in the record.
 */
#include "DbfFile.h"
#include "FieldList.h"
#include "ToolSupport.h"

#include <cstdio>
#include <ostream>

namespace vardel::dbftool {

namespace {

std::string hexByte(unsigned char value)
{
    char text[8];
    // Two uppercase hex digits with a 0x prefix, so 3 prints as 0x03.
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

std::string isoDate(const DbfDate& date)
{
    if (date.isEmpty())
        return "none";
    std::string dtos = date.dtos();
    // The eight-character dtos text is cut after four and six characters and rejoined with hyphens
    // as year-month-day.
    return dtos.substr(0, 4) + "-" + dtos.substr(4, 2) + "-" + dtos.substr(6, 2);
}

}  // namespace

int showInfo(const Args& arguments, std::ostream& out, std::ostream& err)
{
    Args args = arguments;
    const bool snapshot = takeSnapshotOption(args, err);
    requireArgs(args, 1, 1);
    DbfFile file;
    DbfFile::OpenOptions options;
    options.readOnly = true;
    // Unlike dump, info does not set autoFixRecCount, so it shows the record count written in the
    // header.
    options.snapshot = snapshot;
    file.open(args[0], options);
    const Prologue& prologue = file.prologue();
    // int{} makes the index flag byte print as a number rather than as a character.
    out << "version:        " << hexByte(prologue.version) << '\n'
        << "last update:    " << isoDate(prologue.lastUpdate) << '\n'
        << "records:        " << file.recordCount() << '\n'
        << "header length:  " << file.headerLength() << '\n'
        << "record length:  " << file.recordLength() << '\n'
        << "index flag:     " << int{prologue.productionIndex} << '\n'
        << "fields:         " << file.fields().size() << '\n';
    for (const FieldInfo& field : file.fields())
        out << "  " << fieldDefinitionLine(field) << "  (offset " << field.offset << ")\n";
    file.close();
    return 0;
}

}  // namespace vardel::dbftool
