/*
 * Reads single fields by record number through the table's Peek, which leaves the cursor, order
 * and record buffer alone. The constructor resolves the field name once to a 1-based field number;
 * number 0 stays reserved for the deletion mark that deleted() reads.
 */
#include "FieldScan.h"

#include "CodePage.h"
#include "TextRules.h"

namespace vardel {

FieldScan::FieldScan(TTzDbf& table, const std::string& fieldName)
    : table_(table), fieldNumber_(findField(table.Fields(), fieldName) + 1)
{
    // findField gives -1 for an unknown name, which makes the stored number 0 after the +1.
    if (fieldNumber_ == 0)
        throw EDataSetError("Field " + fieldName + " not found in " + table.Name());
}

std::string FieldScan::text(uint32_t recNo) const
{
    std::string stored = table_.Peek(fieldNumber_, recNo);
    // Peek gives the stored bytes; OEM tables hold another code page than memory.
    if (table_.tableLanguage == tlOem)
        stored = CodePageTranslator::standard().toMemory(stored);
    return rightTrimmed(stored);
}

bool FieldScan::flag(uint32_t recNo) const
{
    const std::string stored = table_.Peek(fieldNumber_, recNo);
    // An empty stored value is treated as a blank, so it reads as false.
    const char c = stored.empty() ? ' ' : stored[0];
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

bool FieldScan::deleted(uint32_t recNo) const
{
    return table_.Peek(0, recNo) == "*";
}

}  // namespace vardel
