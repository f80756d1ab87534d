#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace vardel::testing {

// Names TEST_P cases after their `name` member, so a failure reads Suite/Case/Name. Characters a
// test name cannot hold (the dot of a file name) are left out.
struct CaseName {
    template <typename T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const
    {
        std::string name;
        for (char c : std::string(info.param.name)) {
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
                name += c;
        }
        return name;
    }
};

}  // namespace vardel::testing
