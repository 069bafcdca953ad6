#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

#include "Grammar/Lex/Token.hpp"

namespace grammar {

/// A binary search tree from texts to tokens, made by `N` and `B`. A node refers to its subtrees; it does not own them.
struct BTree {
    Text key;
    Tok token;
    const BTree* left;
    const BTree* right;

    constexpr bool empty() const { return left == nullptr; }
};

/// The empty tree.
inline constexpr BTree N = {{}, TV({}), nullptr, nullptr};

/// A node. The subtrees must outlive it, so temporaries are refused.
constexpr BTree B(Text key, Tok token, std::reference_wrapper<const BTree> left,
                  std::reference_wrapper<const BTree> right) {
    return {std::move(key), std::move(token), &left.get(), &right.get()};
}

namespace reserved {

constexpr BTree node(const Text& text, std::int64_t id, const BTree& left, const BTree& right) {
    return B(text, TS(text, id), left, right);
}

// The numbers follow the order of the texts, and are the parser's terminals.
inline constexpr BTree percent = node("%", 1, N, N);
inline constexpr BTree open = node("(", 2, percent, N);
inline constexpr BTree star = node("*", 4, N, N);
inline constexpr BTree plus = node("+", 5, star, N);
inline constexpr BTree close = node(")", 3, open, plus);
inline constexpr BTree arrow = node("->", 7, N, N);
inline constexpr BTree slash = node("/", 8, arrow, N);
inline constexpr BTree backslash = node("\\", 10, N, N);
inline constexpr BTree mainWord = node("main", 11, backslash, N);
inline constexpr BTree equals = node("=", 9, slash, mainWord);

}  // namespace reserved

/// The eleven reserved words and symbols.
inline constexpr BTree resWords = reserved::node("-", 6, reserved::close, reserved::equals);

/// The token that `resWords` holds for the text, or else `fallback(text)`.
Tok eitherResIdent(std::invocable<Text> auto fallback, Text text) {
    for (const BTree* tree = &resWords; !tree->empty();) {
        const auto order = text <=> tree->key;
        if (std::is_eq(order)) return tree->token;
        tree = std::is_lt(order) ? tree->left : tree->right;
    }
    return fallback(std::move(text));
}

}  // namespace grammar
