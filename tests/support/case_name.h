#pragma once

// Names each case of a parameterised table after the row's `name` field (letters, digits and
// underscores), so that a failure reads like Calculate/refuses_negative_turns.
#include <gtest/gtest.h>

#include <string>

namespace aircoil::testing_support {

struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace aircoil::testing_support
