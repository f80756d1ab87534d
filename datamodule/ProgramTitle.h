#pragma once

namespace vardel {

// The caption of the standard message boxes and of the main window.
inline constexpr const char* kProgramTitle = "Vardel 5.0";

}  // namespace vardel
