#pragma once

#include "DbfDate.h"

#include <stdexcept>
#include <string>

namespace vardel {

enum class ValueType { Character, Number, Logical, Date };

// The value of an expression or of one of its parts. Only the member of `type` is meaningful.
struct Value {
    ValueType type = ValueType::Character;
    std::string text;  // Character: the bytes (memory code page, 1252)
    double number = 0;
    bool logical = false;
    DbfDate date;  // empty date compares greater than every date
};

// A key, filter or Evaluate expression that cannot be used: a syntax error, an unknown field or
// function, or operands whose types cannot go together. Raised while parsing only; errors during
// evaluation are ETableError.
class ExpressionError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace vardel
