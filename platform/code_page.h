#pragma once

#include <string>
#include <string_view>

namespace drills {

/// The picture that a code page 437 character shows; the codes below 32 are pictures too (arrows, for instance).
char32_t unicode_of(char character);

std::string to_utf8(std::string_view code_page_text);

/// Control characters, malformed bytes and whatever the code page lacks become '?'.
std::string from_utf8(std::string_view utf8_text);

}  // namespace drills
