#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Every text in the library is UTF-8, so that byte order is code-point order. A text may hold U+0000, and it may
// hold surrogates, which take three bytes like their neighbours.

namespace grammar {

inline constexpr char32_t lastCodePoint = 0x10FFFF;

/// False for the first byte of a character, true for its further bytes.
constexpr bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

struct EncodedChar {
    std::array<char, 4> bytes;
    std::size_t size;

    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

/// The one to four bytes of a code point.
constexpr EncodedChar utf8Encode(char32_t c) {
    const auto first = [c](unsigned mark, int shift) { return static_cast<char>(mark + (c >> shift)); };
    const auto further = [c](int shift) { return static_cast<char>(0x80 + ((c >> shift) & 0x3F)); };
    if (c <= 0x7F) return {{first(0, 0)}, 1};
    if (c <= 0x7FF) return {{first(0xC0, 6), further(0)}, 2};
    if (c <= 0xFFFF) return {{first(0xE0, 12), further(6), further(0)}, 3};
    return {{first(0xF0, 18), further(12), further(6), further(0)}, 4};
}

/// The text of a sequence of code points.
std::string utf8Text(const auto& characters) {
    std::string text;
    for (const char32_t c : characters) text += utf8Encode(c).view();
    return text;
}

struct DecodedChar {
    static constexpr char32_t malformed = lastCodePoint + 1;  ///< no character begins like this
    static constexpr char32_t cutOff = lastCodePoint + 2;     ///< the text ends inside the character

    char32_t code;     ///< a code point, or one of the two above
    std::size_t size;  ///< at least 1
};

/// The first character of a text that is not empty. Accepts exactly what `utf8Encode` gives.
constexpr DecodedChar utf8Decode(std::string_view text) {
    const auto first = static_cast<std::uint8_t>(text.front());
    if (first < 0x80) return {first, 1};
    if (first < 0xC2 || first > 0xF4) return {DecodedChar::malformed, 1};

    const std::size_t size = first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    // The second byte tells an overlong form, and a value beyond the last code point.
    const std::uint8_t least = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
    const std::uint8_t most = first == 0xF4 ? 0x8F : 0xBF;
    char32_t code = first & (0x7FU >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if (i == text.size()) return {DecodedChar::cutOff, i};
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (i == 1 ? byte < least || byte > most : !isContinuation(byte)) return {DecodedChar::malformed, i};
        code = code << 6 | (byte & 0x3FU);
    }
    return {code, size};
}

}  // namespace grammar
