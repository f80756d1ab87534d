#pragma once

#include "CaseName.h"
#include "Clock.h"
#include "MemoryFileSystem.h"
#include "TableError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vardel::testing {

// Installs an in-memory file system, fixes today's date at 2025-03-07 and switches error
// reporting off, so errors arrive as exceptions; all undone in TearDown.
class MemoryTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileSystem::install(&fs);
        Clock::setToday(DbfDate::fromYmd(2025, 3, 7));
        setTableErrorReporting(false);
    }
    void TearDown() override
    {
        setTableErrorReporting(true);
        Clock::setToday(DbfDate());
        FileSystem::install(nullptr);
    }

    std::string fileText(const std::string& path)
    {
        const auto& b = fs.bytes(path);
        return std::string(b.begin(), b.end());
    }

    MemoryFileSystem fs;
};

// Runs `action` and returns the table error code it raised, or 0.
template <typename F>
int errorCodeOf(F&& action)
{
    try {
        action();
    } catch (const ETableError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace vardel::testing
