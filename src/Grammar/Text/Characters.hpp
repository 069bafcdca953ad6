#pragma once

#include <array>
#include <string_view>

#include "Grammar/Text/Utf8.hpp"

namespace grammar {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// White space for the renderer and the reader. The language's own is narrower: see the lexer's states.
constexpr bool isWhite(char32_t c) {
    if (c <= ' ') return c == ' ' || (c >= '\t' && c <= '\r');
    return c >= 0xA0 &&
           (c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000);
}

constexpr bool startsWhite(std::string_view text) { return !text.empty() && isWhite(utf8Decode(text).code); }

/// The text after its leading white space.
constexpr std::string_view skipWhite(std::string_view text) {
    while (startsWhite(text)) text.remove_prefix(utf8Decode(text).size);
    return text;
}

/// The letters that stand, after a backslash, for the codes from U+0007 on.
inline constexpr std::string_view controlLetters = "abtnvfr";

/// The names that stand, after a backslash, for the codes from U+0000 on.
inline constexpr std::array<std::string_view, 33> controlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT",  "LF",  "VT", "FF", "CR", "SO", "SI", "DLE",
    "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US", "SP"};

}  // namespace grammar
