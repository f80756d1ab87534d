#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vardel {

class Tdmod;

struct DataModuleStart {
    std::unique_ptr<Tdmod> module;  // null when the start failed
    std::string error;              // what to tell the user then
};

// Creates the data module on the program folder: folders made, master tables opened and their
// indexes rebuilt. A folder that cannot be made or a missing installation folder gives the text
// to show; a damaged table ends the program through the fatal error handler.
DataModuleStart createDataModule(const std::filesystem::path& programFolder);

// Shows the table store's notices (a table that could not be created) in a message box.
void installTableNoticeBox();

}  // namespace vardel
