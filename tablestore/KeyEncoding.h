#pragma once

#include "CodePage.h"
#include "ExpressionValue.h"

#include <cstddef>

namespace vardel {

// The key type letter of an expression's result: 'C', 'N' or 'D'; 0 for a logical value, which
// cannot be a key.
char keyTypeOf(ValueType type);

// Key length of a value: the text's length for characters, 8 for numbers and dates.
int keyLengthOf(const Value& value);

// Writes the key bytes of a value, exactly `length` of them: text in the storage code page padded
// with blanks or cut; numbers and dates as eight bytes that compare in numeric order as unsigned
// bytes (the empty date after every date).
void encodeKey(const Value& value, const CodePageTranslator* translator, unsigned char* out,
               int length);

}  // namespace vardel
