/*
 * Reads a grid row's own copy of a record: the first byte marks deletion, and the field codecs
 * turn the bytes into display text or a logical value.
 */
#include "TableRow.h"

#include "DbfHeader.h"
#include "FieldCodec.h"
#include "FieldText.h"

namespace vardel {

bool TableRow::deleted() const
{
    // An empty record counts as not deleted, so row zero's byte is never read past the end.
    return !record_.empty() && record_[0] == kDeletedFlag;
}

std::string TableRow::text(const FieldInfo& field) const
{
    return fieldDisplayText(record_.data(), field);
}

bool TableRow::boolean(const FieldInfo& field) const
{
    return field_codec::getBool(record_.data(), field);
}

}  // namespace vardel
