#pragma once

#include <memory>
#include <string>

namespace vardel {

// The pictures printed at the top of the judge's books (PNG bytes).
std::shared_ptr<const std::string> bookLogo();
std::shared_ptr<const std::string> familyObedienceLogo();

}  // namespace vardel
