/*
 * Converts between code page 437 and UTF-8 by way of Unicode characters. Two tables hold the
 * pictures outside plain ASCII: a position in the table gives the code, and a search gives the way
 * back. Bad input never stops a conversion; it yields a question mark and reading goes on.
 */
#include "platform/code_page.h"

#include <bit>
#include <cstddef>

namespace drills {
namespace {

constexpr std::u32string_view below_space = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
// Starts at code 127, so its 129 entries reach 255. An entry added or lost would shift all later
// codes.
constexpr std::u32string_view above_tilde =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(below_space.size() == 32 && above_tilde.size() == 129);

// Stands in neither table, so code_of turns it into '?'.
constexpr char32_t malformed = 0xFFFD;

char code_of(char32_t symbol) {
    if (symbol >= U' ' && symbol <= U'~') {
        return static_cast<char>(symbol);
    }
    if (const auto at = above_tilde.find(symbol); at != std::u32string_view::npos) {
        // For example, é is at index 3, which gives code 130.
        return static_cast<char>(127 + at);
    }
    // Index 0 holds a space, but a space has already returned as ASCII, so code 0 is never
    // produced.
    const auto at = below_space.find(symbol);
    return at != std::u32string_view::npos ? static_cast<char>(at) : '?';
}

/// Takes one character off the front of a UTF-8 text that is not empty.
char32_t take_symbol(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: 0xE2 is 11100010 and starts three bytes. A single one
    // bit marks a continuation byte, which can't come first.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return malformed;
    }
    char32_t symbol = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that doesn't fit is left in the text, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return malformed;
        }
        symbol = symbol << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses a character written in more bytes than it needs: 0xC0 0x80 would decode to 0, below
    // the least two-byte value 0x80.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return symbol < least ? malformed : symbol;
}

}  // namespace

char32_t unicode_of(char character) {
    const std::size_t code = static_cast<unsigned char>(character);
    if (code < 32) {
        return below_space[code];
    }
    return code < 127 ? static_cast<char32_t>(code) : above_tilde[code - 127];
}

std::string to_utf8(std::string_view code_page_text) {
    std::string result;
    const auto put = [&result](char32_t byte) { result += static_cast<char>(byte); };
    for (const char character : code_page_text) {
        const char32_t symbol = unicode_of(character);
        if (symbol < 0x80) {
            put(symbol);
            continue;
        }
        // Two bytes reach up to 0x7FF: σ, 0x3C3, becomes 0xCF 0x83. Three bytes are enough for the
        // rest, as no table entry lies above 0xFFFF.
        if (symbol < 0x800) {
            put(0xC0 | symbol >> 6);
        } else {
            put(0xE0 | symbol >> 12);
            put(0x80 | (symbol >> 6 & 0x3F));
        }
        put(0x80 | (symbol & 0x3F));
    }
    return result;
}

std::string from_utf8(std::string_view utf8_text) {
    std::string result;
    while (!utf8_text.empty()) {
        result += code_of(take_symbol(utf8_text));
    }
    return result;
}

}  // namespace drills
