#pragma once

#include <compare>
#include <cstdint>

namespace grammar {

/// A place in a source text, counted in characters: the offset from 0, the line and the column from 1.
struct Posn {
    std::int64_t offset;
    std::int64_t line;
    std::int64_t column;

    friend constexpr std::strong_ordering operator<=>(const Posn&, const Posn&) = default;
};

constexpr Posn Pn(std::int64_t offset, std::int64_t line, std::int64_t column) { return {offset, line, column}; }

inline constexpr Posn lexStartPos = Pn(0, 1, 1);
inline constexpr std::int64_t lex_tab_size = 8;

/// The position after a character. Only a newline starts a line; a tab moves on to column 9, 17, 25, ...
constexpr Posn lexMove(Posn p, char32_t c) {
    if (c == '\n') return {p.offset + 1, p.line + 1, 1};
    if (c == '\t') return {p.offset + 1, p.line, (p.column + lex_tab_size - 1) / lex_tab_size * lex_tab_size + 1};
    return {p.offset + 1, p.line, p.column + 1};
}

}  // namespace grammar
