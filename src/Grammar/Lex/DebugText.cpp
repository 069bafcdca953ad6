/*
 * Writes the lexer's values as constructor expressions, from a token down through its position and
 * `Tok` to the symbol. The precedence passed in decides whether a value is put in parentheses.
 * Trees go through an explicit stack instead of recursion, so a deep one does not use up the call
 * stack.
 */
#include "Grammar/Lex/DebugText.hpp"

#include <array>
#include <string_view>
#include <vector>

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
    // Indexed by the kind's number, so the order must be that of `Tok::Kind`.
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

void writeForm(Sink& out, Precedence precedence, const BTree& root) {
    constexpr const BTree* closingParenthesis = nullptr;
    // Only the root has the caller's precedence; every later tree is a field of some node.
    for (std::vector<const BTree*> later = {&root}; !later.empty(); precedence = fieldPrecedence) {
        const BTree* tree = later.back();
        later.pop_back();
        if (tree != &root) out << (tree == closingParenthesis ? ')' : ' ');
        if (tree == closingParenthesis) continue;
        if (tree->empty()) {
            out << 'N';
            continue;
        }
        if (enclosesConstructor(precedence)) {
            out << '(';
            // Pushed below both subtrees, so it is popped after them: left, right, then the
            // parenthesis.
            later.push_back(closingParenthesis);
        }
        // Precedence 0, because any parenthesis is already written and must stay open for the
        // subtrees.
        writeConstructor(out, 0, "B", tree->key, tree->token);
        later.insert(later.end(), {tree->right, tree->left});
    }
}

}  // namespace grammar
