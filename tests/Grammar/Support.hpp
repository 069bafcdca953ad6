#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Grammar/Abs/ConstructorForm.hpp"
#include "Grammar/Lex/DebugText.hpp"
#include "Grammar/Lex/Source.hpp"
#include "Grammar/Text/Utf8.hpp"

namespace grammar {

/// Lets a failed expectation show its values.
template <std::derived_from<Packed> T>
    requires HasForm<T>
void PrintTo(const T& value, std::ostream* out) {
    *out << form(value);
}

inline std::string repeat(std::string_view piece, std::size_t count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

/// Hands out the text a character at a time, and keeps in it what has not been asked for.
inline Source trickle(std::string_view& text) {
    return Source([&text] {
        const std::string_view piece = text.substr(0, text.empty() ? 0 : utf8Decode(text).size);
        text.remove_prefix(piece.size());
        return piece;
    });
}

/// Every tree of depth at most 2 over the leaves, in ascending order if the leaves are.
inline std::vector<Exp> smallTrees(const std::vector<Exp>& leaves) {
    std::vector<Exp> trees = leaves;
    for (int depth = 0; depth < 2; ++depth) {
        const std::vector<Exp> below = std::exchange(trees, leaves);
        for (const auto make : {EApp, EAdd, ESub, EMul, EDiv, EMod}) {
            for (const Exp& left : below) {
                for (const Exp& right : below) trees.push_back(make(left, right));
            }
        }
        for (const Exp& body : below) trees.push_back(EAbs("x", body));
    }
    return trees;
}

/// Calls `visit` with every sequence of at most `length` elements of the alphabet.
template <class T>
void forAllSequences(const std::vector<T>& alphabet, std::size_t length, auto visit, std::vector<T> prefix = {}) {
    visit(prefix);
    if (prefix.size() == length) return;
    for (const T& element : alphabet) {
        prefix.push_back(element);
        forAllSequences(alphabet, length, visit, prefix);
        prefix.pop_back();
    }
}

/// Whether order and equality agree with the order in which the values are listed.
template <class T>
bool isStrictlyAscending(const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            const T& a = values[i];
            const T& b = values[j];
            if ((a <=> b) != (i <=> j) || (a == b) != (i == j)) return false;
        }
    }
    return true;
}

}  // namespace grammar
