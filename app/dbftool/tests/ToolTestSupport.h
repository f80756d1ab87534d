#pragma once

#include "CaseName.h"
#include "DbfTool.h"
#include "TemporaryFolderTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vardel::dbftool::testing {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// A fresh folder per test, removed afterwards; commands run in-process on files in it.
class ToolTest : public vardel::testing::TemporaryFolderTest {
protected:
    std::string path(const std::string& name) const { return (root / name).string(); }
    void writeFile(const std::string& name, const std::string& bytes) const;
    std::string readFile(const std::string& name) const;

    // Runs a command line; file names that have no folder are taken from the test folder.
    RunResult run(const std::vector<std::string>& args) const;
    // Runs a command that must succeed and returns what it printed.
    std::string ok(const std::vector<std::string>& args) const;

    // dogs.dbf with REG C 10, NAME C 20, AMOUNT N 6 2, SEEN D, CHAMP L, filled from `csv`.
    void makeDogs(const std::string& csv) const;
};

std::vector<std::string> lines(const std::string& text);

using vardel::testing::CaseName;

}  // namespace vardel::dbftool::testing
