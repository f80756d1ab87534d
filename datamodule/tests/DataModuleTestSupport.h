#pragma once

#include "Clock.h"
#include "DataModuleError.h"
#include "InstallationData.h"
#include "TableError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vardel::testing {

// A fresh program folder in the temporary directory for each test, removed afterwards; today is
// fixed at 2025-03-07 and table errors arrive as exceptions.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vardel-dm-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        Clock::setToday(DbfDate::fromYmd(2025, 3, 7));
        setTableErrorReporting(false);
    }
    void TearDown() override
    {
        setTableErrorReporting(true);
        Clock::setToday(DbfDate());
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void installPgmdata() { writeInstallationData(root / "pgmdata"); }

    static std::vector<unsigned char> fileBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void writeFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // The message of the EDataModuleError `action` throws, or "" when it throws none.
    template <typename F>
    static std::string dataModuleErrorOf(F&& action)
    {
        try {
            action();
        } catch (const EDataModuleError& e) {
            return e.what();
        }
        return "";
    }

    // The code of the ETableError `action` raises, or 0.
    template <typename F>
    static int tableErrorOf(F&& action)
    {
        try {
            action();
        } catch (const ETableError& e) {
            return e.code();
        }
        return 0;
    }

    std::string rootText() const { return root.generic_string() + "/"; }

    std::filesystem::path root;
};

// Names TEST_P cases after their `name` member.
struct CaseName {
    template <typename T>
    std::string operator()(const ::testing::TestParamInfo<T>& param) const
    {
        return param.param.name;
    }
};

}  // namespace vardel::testing
