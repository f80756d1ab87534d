#pragma once

#include "Message.h"

#include <vector>

namespace vardel {

// What a lookup or a longer piece of work has to tell the secretary (a class missing from the
// class table, a judge not assigned), collected in order for the window to show when the work is
// done. The work itself goes on with its fallback values.
using Notes = std::vector<Message>;

}  // namespace vardel
