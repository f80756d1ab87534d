/*
 * Finds a field's index by name: the sought name is cut to 10 characters, then compared byte by
 * byte through upperAnsi with each field name of equal length; -1 when none matches.
 */
#include "FieldInfo.h"

#include "CodePage.h"

namespace vardel {

int findField(const FieldSchema& schema, std::string_view name)
{
    if (name.size() > 10)
        name = name.substr(0, 10);
    for (std::size_t i = 0; i < schema.size(); ++i) {
        const std::string& candidate = schema[i].name;
        if (candidate.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same = upperAnsi(static_cast<unsigned char>(name[k])) ==
                   upperAnsi(static_cast<unsigned char>(candidate[k]));
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace vardel
