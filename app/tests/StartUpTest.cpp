/*
 * Checks the data module's first start against a temporary program folder. With the installation
 * tables present it creates the data folders and master tables and opens the dogs table. Without
 * them it returns an error message instead of a module.
 */
#include "StartUp.h"

#include "InstallationData.h"
#include "TableError.h"
#include "Tdmod.h"

#include "TemporaryFolderTest.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using StartUpTest = testing::TemporaryFolderTest;

TEST_F(StartUpTest, FirstStartMakesTheFoldersAndMasterTables)
{
    // The installation tables must be in pgmdata before the first start can make the master tables
    // from them.
    writeInstallationData(root / "pgmdata");
    DataModuleStart start = createDataModule(root);
    ASSERT_NE(start.module, nullptr) << start.error;
    for (const char* sub : {"shows", "userdata", "indexs"})
        EXPECT_TRUE(std::filesystem::is_directory(root / sub)) << sub;
    EXPECT_TRUE(std::filesystem::exists(root / "userdata" / "dogmaster45.dbf"));
    EXPECT_TRUE(std::filesystem::exists(root / "indexs" / "dogmaster45.mdx"));
    EXPECT_TRUE(start.module->Dogs.Active());
}

TEST_F(StartUpTest, MissingInstallationDataIsToldNotFatal)
{
    // No pgmdata: the failure comes back as text with no module, and no master table is created.
    DataModuleStart start = createDataModule(root);
    EXPECT_EQ(start.module, nullptr);
    EXPECT_FALSE(start.error.empty());
    EXPECT_FALSE(std::filesystem::exists(root / "userdata" / "dogmaster45.dbf"));
}

}  // namespace
}  // namespace vardel
