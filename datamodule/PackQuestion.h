#pragma once

#include "Message.h"

namespace vardel {

// Asked before any table is packed; "Pack" (P) packs, "Cancel" keeps every record.
inline const Message kPackQuestion{
    {},
    '?',
    "Packing the database will permanently remove;all the records marked as \"Deleted\".;Are you "
    "sure that is what you want?",
    "Cancel Pack"};

}  // namespace vardel
