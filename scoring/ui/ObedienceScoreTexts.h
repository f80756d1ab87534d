#pragma once

#include "ScoreWindowSetup.h"

namespace vardel {

// What the obedience and family obedience score windows share: the grid, the orders and the help
// panel, whose example score is `exampleScore` ("195" or "95").
ScoreWindowSetup scoreOnlySetup(const std::string& exampleScore);

}  // namespace vardel
