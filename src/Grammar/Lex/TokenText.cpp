/*
 * Puts tokens and positions into words for reports.
 */
#include "Grammar/Lex/TokenText.hpp"

#include "Grammar/Text/Form.hpp"

namespace grammar {

Text tokenText(const Token& token) {
    // Tested first, since the `Tok` in an `Err` is mere filler.
    if (token.kind() == Token::Kind::Err) return "#error";
    if (token.tok().kind() == Tok::Kind::TL) return form(token.tok().text());
    return token.tok().text();
}

std::string printPosn(Posn posn) { return "line " + form(posn.line) + ", column " + form(posn.column); }

}  // namespace grammar
