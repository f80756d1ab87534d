/*
 * Turns a record's field into display text, trimming both ends of every non-character field.
 */
#include "FieldText.h"

#include "FieldCodec.h"

namespace vardel {

std::string fieldDisplayText(const char* record, const FieldInfo& field)
{
    if (field.type == 'C')
        return field_codec::getString(record, field);
    if (field.type == 'D' && field_codec::getDate(record, field).isEmpty())
        return std::string();
    std::string text = field_codec::getFieldText(record, field);
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    // For example, "  12.50 " becomes "12.50".
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace vardel
