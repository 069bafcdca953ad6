#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "Grammar/Lex/TokenText.hpp"
#include "Grammar/Par/Either.hpp"

namespace grammar {

/// The syntax-error message, given the tokens from the offending one on, or none when the tokens ran out.
/// Looks past the first token only when that is an `Err`.
Left parseError(TokenList auto&& list) {
    std::vector<Token> first;
    auto next = std::ranges::begin(list);
    if (next != std::ranges::end(list)) first.push_back(*next);

    const std::string place = "syntax error at " + tokenPos(first);
    if (first.empty()) return {place};
    if (first[0].kind() == Token::Kind::Err && ++next == std::ranges::end(list)) return {place + " due to lexer error"};
    return {place + " before `" + std::string(prToken(first[0]).view()) + "'"};
}

}  // namespace grammar
