#pragma once

#include "TemporaryFolderTest.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace vardel {

// A program folder of its own for each test, removed afterwards, with help files written into
// its help/.
class ToolsFolderTest : public testing::TemporaryFolderTest {
protected:
    std::filesystem::path writeHelp(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(root / "help");
        std::filesystem::path path = root / "help" / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

}  // namespace vardel
