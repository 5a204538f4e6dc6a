#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace drills {

/// The sixteen PC colours: a colour below 8 has its bright form 8 higher.
namespace pc_colour {
constexpr int black = 0;
constexpr int blue = 1;
constexpr int red = 4;
constexpr int brown = 6;
constexpr int light_grey = 7;
constexpr int dark_grey = 8;
constexpr int white = 15;
}  // namespace pc_colour

/// The red, green and blue of a PC colour, as 0xRRGGBB.
constexpr std::uint32_t rgb_of(int colour) {
    if (colour == pc_colour::brown) {
        return 0xAA5500;
    }
    const auto part = [colour](int bit, std::uint32_t rgb) { return (colour & bit) != 0 ? rgb : 0U; };
    return part(4, 0xAA0000) + part(2, 0x00AA00) + part(1, 0x0000AA) + part(8, 0x555555);
}

/// A picture of 640 x 350 PC colours, black at first.
class pixel_screen {
public:
    static constexpr int width = 640;
    static constexpr int height = 350;

    std::span<std::uint8_t> row(int y) { return std::span(pixels_).subspan(start_of(y), width); }
    std::span<const std::uint8_t> row(int y) const { return std::span(pixels_).subspan(start_of(y), width); }

    int at(int x, int y) const { return row(y)[static_cast<std::size_t>(x)]; }
    void set(int x, int y, int colour) { row(y)[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(colour); }

    bool operator==(const pixel_screen&) const = default;

private:
    static std::size_t start_of(int y) { return static_cast<std::size_t>(y) * width; }

    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(std::size_t{width} * height);
};

}  // namespace drills
