#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Grammar/Lex/Posn.hpp"
#include "Grammar/Lex/Source.hpp"
#include "Grammar/Text/Utf8.hpp"

namespace grammar {

/// The scanner's place in a source. The source is held in UTF-8, so one index tells the rest: the previous character
/// begins before it, that character's pending bytes are the continuation bytes at it, and the remaining text follows.
struct ScanInput {
    Source* source;
    std::size_t index = 0;        ///< of the next byte
    Posn position = lexStartPos;  ///< of the first character of the remaining text
};

struct ScannedByte {
    std::uint8_t byte;
    ScanInput after;
};

/// The next byte and the input after it; nothing at the end of the source.
/// A character moves the position with its first byte.
inline std::optional<ScannedByte> lexGetByte(const ScanInput& input) {
    if (!input.source->has(input.index)) return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(input.source->arrived()[input.index]);
    // All characters beyond ASCII move alike, so the first byte can stand for the character.
    const Posn position = isContinuation(byte) ? input.position : lexMove(input.position, byte);
    return ScannedByte{byte, {input.source, input.index + 1, position}};
}

/// The last character whose first byte has been delivered; a newline at the start of the source.
inline char32_t lexInputPrevChar(const ScanInput& input) {
    const std::string_view text = input.source->arrived();
    for (std::size_t index = input.index; index-- > 0;) {
        if (!isContinuation(static_cast<std::uint8_t>(text[index]))) return utf8Decode(text.substr(index)).code;
    }
    return '\n';
}

/// The text between two places in one source. The view lasts until the source is read further.
inline std::string_view textBetween(const ScanInput& from, const ScanInput& to) {
    return {from.source->arrived().data() + from.index, to.index - from.index};
}

}  // namespace grammar
