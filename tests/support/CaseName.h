#pragma once
// Names each row of a table test by its `name` field, so a failure says which row:
//   INSTANTIATE_TEST_SUITE_P(Cases, SomeRule, testing::Values(...), CaseName());

#include <string>

#include <gtest/gtest.h>

namespace qx::test {

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace qx::test
