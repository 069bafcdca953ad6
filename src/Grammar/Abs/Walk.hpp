#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "Grammar/Abs/Tree.hpp"
#include "Grammar/Text/Buffer.hpp"

namespace grammar {

/// A way to write a tree from left to right.
template <class T>
concept Notation = requires(T& notation, const Exp& exp) {
    // Writes a leaf, or what precedes a node's first subexpression; says whether that left a parenthesis open.
    { notation.enter(exp) } -> std::same_as<bool>;
    // Writes what stands between a node's two subexpressions.
    notation.between(exp);
    // Closes one parenthesis.
    notation.close();
};

/// Writes a tree in a notation. Only a node whose right operand is still to come takes room: all that any other
/// node has left to write is a closing parenthesis, and those are merely counted.
[[gnu::flatten]] void walk(const Exp& root, Notation auto notation) {
    struct Waiting {
        const Exp* node;
        std::size_t unclosed;
    };
    Buffer<Waiting> waiting;
    std::size_t unclosed = 0;
    for (const Exp* exp = &root;;) {
        const Exp::Kind kind = exp->kind();
        unclosed += notation.enter(*exp);
        if (kind == Exp::Kind::EId || kind == Exp::Kind::EInt) {
            for (; unclosed > 0; --unclosed) notation.close();
            if (waiting.empty()) return;
            const Waiting next = waiting.pop();
            notation.between(*next.node);
            unclosed = next.unclosed;
            exp = &next.node->right();
        } else if (kind == Exp::Kind::EAbs) {
            exp = &exp->body();
        } else {
            waiting.push({exp, std::exchange(unclosed, 0)});
            exp = &exp->left();
        }
    }
}

}  // namespace grammar
