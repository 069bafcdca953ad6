#pragma once

#include <type_traits>

#include "Grammar/Abs/Tree.hpp"
#include "Grammar/Lex/TokenStream.hpp"
#include "Grammar/Par/Engine.hpp"

namespace grammar {

inline constexpr auto& myLexer = tokens;

/// An entry of the parser: a function from a token list to the tree, or to the message for the first token that
/// cannot go on. It is an object so that it can be passed around, whatever kind of list it will be given.
template <class Value, Nonterminal nonterminal>
struct Entry {
    template <TokenList List>
    Either<Value> operator()(List&& list) const {
        constexpr ParseState start = startState(nonterminal);
        return Engine<Value, std::remove_reference_t<List>>::parseFrom(start, list);
    }
};

inline constexpr Entry<Program, Nonterminal::Program> pProgram;  ///< `main = Exp`
inline constexpr Entry<Exp, Nonterminal::Exp> pExp;              ///< an abstraction, or anything below
inline constexpr Entry<Exp, Nonterminal::Exp1> pExp1;            ///< `+` and `-`, or anything below
inline constexpr Entry<Exp, Nonterminal::Exp2> pExp2;            ///< `*`, `/` and application, or anything below
inline constexpr Entry<Exp, Nonterminal::Exp3> pExp3;            ///< `%`, an identifier, an integer, or the one below
inline constexpr Entry<Exp, Nonterminal::Exp4> pExp4;            ///< an expression in parentheses

}  // namespace grammar
