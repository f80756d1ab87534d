#pragma once

#include "ShowFileNames.h"

#include <filesystem>

namespace vardel {

class Tdmod;

enum class ShowFileVersion { Current, Previous, Unreadable };

// A show file of this version has record length 450 in its header (bytes 10-11).
ShowFileVersion showFileVersion(const std::filesystem::path& file);

// The number for a new show: one above the highest in the show dates table, and above every
// show that still has an entry table in shows/ or a folder in catdata/, so a new show never
// takes over another show's files after the show dates were removed.
int nextShowNumber(Tdmod& dmod);

}  // namespace vardel
