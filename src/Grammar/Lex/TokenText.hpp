#pragma once

#include <cstdint>
#include <ranges>
#include <string>
#include <utility>

#include "Grammar/Lex/Token.hpp"

// Tokens and positions as reports show them.

namespace grammar {

using LineCol = std::pair<std::int64_t, std::int64_t>;

/// The text as it stood in the source; quoted for `TL`, and "#error" for `Err`.
Text tokenText(const Token& token);
inline constexpr auto& prToken = tokenText;

constexpr Posn tokenPosn(const Token& token) { return token.posn(); }
constexpr LineCol posLineCol(Posn posn) { return {posn.line, posn.column}; }
constexpr LineCol tokenLineCol(const Token& token) { return posLineCol(tokenPosn(token)); }
inline std::pair<LineCol, Text> mkPosToken(const Token& token) { return {tokenLineCol(token), tokenText(token)}; }

/// "line 3, column 12"
std::string printPosn(Posn posn);

/// Where the first token stands, in words. Looks at no other token.
std::string tokenPos(TokenList auto&& list) {
    const auto first = std::ranges::begin(list);
    return first == std::ranges::end(list) ? "end of file" : printPosn(tokenPosn(*first));
}

}  // namespace grammar
