#pragma once

#include "CaseName.h"
#include "Clock.h"
#include "DataModuleError.h"
#include "InstallationData.h"
#include "TableError.h"
#include "TemporaryFolderTest.h"

#include <filesystem>
#include <string>

namespace vardel::testing {

// A fresh program folder in the temporary directory for each test, removed afterwards; today is
// fixed at 2025-03-07 and table errors arrive as exceptions.
class ProgramFolderTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        Clock::setToday(DbfDate::fromYmd(2025, 3, 7));
        setTableErrorReporting(false);
    }
    void TearDown() override
    {
        setTableErrorReporting(true);
        Clock::setToday(DbfDate());
        TemporaryFolderTest::TearDown();
    }

    void installPgmdata() { writeInstallationData(root / "pgmdata"); }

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
};

}  // namespace vardel::testing
