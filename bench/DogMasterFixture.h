#pragma once

#include "TagDefinition.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// The dog master's fields and its four tags.
const std::vector<std::string>& dogMasterFields();
const vardel::TagDefinitions& dogMasterTags();

// Writes a dog master table of `count` records, every tenth marked deleted, with names drawn
// from a fixed seed.
void writeDogMaster(const std::filesystem::path& path, int count);

}  // namespace bench
