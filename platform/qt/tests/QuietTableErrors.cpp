#include "TableError.h"

#include <gtest/gtest.h>

namespace {

// Table errors in the controls are exceptions the tests catch, not the end of the program.
class QuietTableErrors : public ::testing::Environment {
public:
    void SetUp() override { vardel::setTableErrorReporting(false); }
    void TearDown() override { vardel::setTableErrorReporting(true); }
};

[[maybe_unused]] ::testing::Environment* const quietTableErrors =
    ::testing::AddGlobalTestEnvironment(new QuietTableErrors);

}  // namespace
