#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>

namespace drills {

struct leading_number {
    int value = 0;
    bool is_whole_text = false;
};

/// The decimal number that a text starts with, after any blanks. One too large for an int is held at the limit.
inline std::optional<leading_number> read_leading_number(const std::string& text) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) {
        return std::nullopt;
    }
    return leading_number{static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)), *end == '\0'};
}

}  // namespace drills
