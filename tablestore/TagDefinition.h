#pragma once

#include <string>
#include <vector>

namespace vardel {

// How a table declares one index tag. A list of definitions ends at the first empty name.
struct TagDefinition {
    std::string name;  // at most 10 characters, compared without case
    std::string keyExpression;
    std::string forExpression;  // empty: every record is indexed
    bool descending = false;
    bool unique = false;
};

using TagDefinitions = std::vector<TagDefinition>;

}  // namespace vardel
