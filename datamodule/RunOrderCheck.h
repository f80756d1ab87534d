#pragma once

#include <optional>
#include <string>

namespace vardel {

class Tdmod;

// The message that stops work needing a complete running order of the open show (no rows, or a
// class still in ring "0"), or nothing. Opens the show's running order table when needed.
std::optional<std::string> runOrderProblem(Tdmod& dmod);

}  // namespace vardel
