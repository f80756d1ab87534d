#include "StartUp.h"

#include "InstallationData.h"
#include "TableError.h"
#include "Tdmod.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace vardel {
namespace {

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder =
            std::filesystem::temp_directory_path() / ("vardel-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(StartUpTest, FirstStartMakesTheFoldersAndMasterTables)
{
    writeInstallationData(folder / "pgmdata");
    DataModuleStart start = createDataModule(folder);
    ASSERT_NE(start.module, nullptr) << start.error;
    for (const char* sub : {"shows", "userdata", "indexs"})
        EXPECT_TRUE(std::filesystem::is_directory(folder / sub)) << sub;
    EXPECT_TRUE(std::filesystem::exists(folder / "userdata" / "dogmaster45.dbf"));
    EXPECT_TRUE(std::filesystem::exists(folder / "indexs" / "dogmaster45.mdx"));
    EXPECT_TRUE(start.module->Dogs.Active());
}

TEST_F(StartUpTest, MissingInstallationDataIsToldNotFatal)
{
    DataModuleStart start = createDataModule(folder);
    EXPECT_EQ(start.module, nullptr);
    EXPECT_FALSE(start.error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "userdata" / "dogmaster45.dbf"));
}

}  // namespace
}  // namespace vardel
