#pragma once

#include <filesystem>

namespace vardel {

// Writes the tables shipped in pgmdata/: the class table with its rows and the empty templates
// of the show entry table and the catalog. The files are written into a scratch folder beside
// `pgmdataFolder` and moved into place, so no half-written table is ever seen there: a missing
// folder appears complete, an existing one has the shipped files replaced one by one while the
// work tables the program made there stay. The parent folder must exist.
// Table store failures raise ETableError; folder failures throw EDataModuleError.
void writeInstallationData(const std::filesystem::path& pgmdataFolder);

}  // namespace vardel
