#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/sitting.h"

namespace drills {

constexpr const char* graphics_program = "finding_roots";
constexpr const char* text_program = "quadratic_inequalities";

/// The parameter is a program's name.
class both_editions : public testing::TestWithParam<const char*> {};

inline std::string edition_name(const testing::TestParamInfo<const char*>& test) {
    return std::string_view(test.param) == graphics_program ? "graphics" : "text";
}

/// Matches a screen that shows all of these texts.
auto shows(const auto&... texts) {
    return testing::AllOf(testing::HasSubstr(texts)...);
}

/// Fails a set and reads the solution that follows.
inline void fail_set(sitting& student) {
    student.play_set("www", "www");
    student.press({key_enter, key_escape});
}

}  // namespace drills
