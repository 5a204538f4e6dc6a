#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace drills {
namespace {

TEST(code_page, every_picture_survives_the_way_there_and_back) {
    for (int code = 1; code < 256; ++code) {
        const std::string text(1, static_cast<char>(code));
        EXPECT_EQ(from_utf8(to_utf8(text)), text) << code;
    }
    EXPECT_EQ(to_utf8("\xFB\xFD\xF1\xF3\xC4\xDC\x10\x18\x82"), "√²±≤─▄►↑é");
}

TEST(code_page, what_cannot_be_shown_becomes_one_question_mark) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\tb\x1B\x7F", "a?b??"},      // control characters
        {"Ж😀z", "??z"},                 // not in the code page
        {"\xE2\x88z", "?z"},            // cut short
        {"\x80\xFF", "??"},             // no character starts so
        {"\xC1\x81\xE0\x83\xA9", "??"}  // longer than need be
    };
    for (const auto& [utf8, expected] : cases) {
        EXPECT_EQ(from_utf8(utf8), expected);
    }
}

}  // namespace
}  // namespace drills
