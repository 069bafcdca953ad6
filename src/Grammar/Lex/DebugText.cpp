#include "Grammar/Lex/DebugText.hpp"

#include <array>
#include <string_view>

namespace grammar {

void writeForm(Sink& out, Precedence precedence, const Posn& posn) {
    writeConstructor(out, precedence, "Pn", posn.offset, posn.line, posn.column);
}

void writeForm(Sink& out, Precedence precedence, const TokSymbol& symbol) {
    writeEnclosed(out, enclosesConstructor(precedence), [&] {
        writeForm(out << "TokSymbol {tsText = ", 0, symbol.tsText);
        writeForm(out << ", tsID = ", 0, symbol.tsID);
        out << '}';
    });
}

void writeForm(Sink& out, Precedence precedence, const Tok& tok) {
    constexpr std::array<std::string_view, 6> names = {"TK", "TL", "TI", "TV", "TD", "TC"};
    const std::string_view name = names[static_cast<std::size_t>(tok.kind())];
    if (tok.kind() == Tok::Kind::TK) {
        writeConstructor(out, precedence, name, tok.symbol());
    } else {
        writeConstructor(out, precedence, name, tok.text());
    }
}

void writeForm(Sink& out, Precedence precedence, const Token& token) {
    if (token.kind() == Token::Kind::PT) {
        writeConstructor(out, precedence, "PT", token.posn(), token.tok());
    } else {
        writeConstructor(out, precedence, "Err", token.posn());
    }
}

// This recurses, but on a constant of the program: no input decides the depth of a `BTree`.
void writeForm(Sink& out, Precedence precedence, const BTree& tree) {
    if (tree.empty()) {
        out << "N";
    } else {
        writeConstructor(out, precedence, "B", tree.key, tree.token, *tree.left, *tree.right);
    }
}

}  // namespace grammar
