#pragma once

#include <stdexcept>

namespace vardel {

// A failure of the data module that the user is told about (a folder that cannot be made, a
// missing installation folder); what() is the text to show. Table file errors stay ETableError.
class EDataModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vardel
