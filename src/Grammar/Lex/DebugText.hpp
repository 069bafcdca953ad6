#pragma once

#include "Grammar/Lex/ReservedWords.hpp"
#include "Grammar/Lex/Token.hpp"
#include "Grammar/Text/Form.hpp"

// The lexer's values in constructor form: `PT (Pn 7 1 8) (TV "x")`. For a string, see `form` and `listForm`.

namespace grammar {

void writeForm(Sink& out, Precedence precedence, const Posn& posn);
void writeForm(Sink& out, Precedence precedence, const TokSymbol& symbol);
void writeForm(Sink& out, Precedence precedence, const Tok& tok);
void writeForm(Sink& out, Precedence precedence, const Token& token);
void writeForm(Sink& out, Precedence precedence, const BTree& root);

}  // namespace grammar
