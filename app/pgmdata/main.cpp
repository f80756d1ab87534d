// make_pgmdata FOLDER: writes the tables shipped in the program's pgmdata/ folder.

#include "DataModuleError.h"
#include "InstallationData.h"
#include "TableError.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pgmdata FOLDER\n");
        return 2;
    }
    // A build tool reports errors itself instead of ending in the program's error box.
    vardel::setTableErrorReporting(false);
    try {
        std::filesystem::path folder = std::filesystem::path(argv[1]).lexically_normal();
        if (!folder.has_filename())
            folder = folder.parent_path();
        if (folder.has_parent_path())
            std::filesystem::create_directories(folder.parent_path());
        vardel::writeInstallationData(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pgmdata: %s\n", e.what());
        return 1;
    }
    return 0;
}
