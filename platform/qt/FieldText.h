#pragma once

#include "FieldInfo.h"

#include <string>

namespace vardel {

// A field of a record buffer as the controls show it: text right-trimmed, numbers without their
// padding, dates as month/day/year and an empty date blank, logical fields "T" or "F".
std::string fieldDisplayText(const char* record, const FieldInfo& field);

}  // namespace vardel
