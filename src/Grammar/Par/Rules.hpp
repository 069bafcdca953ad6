#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "Grammar/Abs/Tree.hpp"
#include "Grammar/Par/Stacks.hpp"

// The grammar of the language. The levels alone give every operator its strength and its associativity.

namespace grammar {

/// The columns of the action table. 1 to 11 are the `tsID` numbers; `Error` stands for a token that no rule has.
enum class Terminal : std::uint8_t {
    Error,
    Percent,
    Open,
    Close,
    Star,
    Plus,
    Minus,
    Arrow,
    Slash,
    Equals,
    Backslash,
    Main,
    L_Ident,
    L_integ,
    Eof
};
inline constexpr int terminalCount = static_cast<int>(Terminal::Eof) + 1;

/// The columns of the goto table. `Start` is the left side of the start rules, which are never reduced, and has none.
enum class Nonterminal : std::uint8_t { Ident, Integer, Program, Exp3, Exp2, Exp1, Exp, Exp4, Start };
inline constexpr int nonterminalCount = static_cast<int>(Nonterminal::Start);

/// A terminal or a nonterminal, numbered through with the terminals first.
struct Symbol {
    int number = 0;

    constexpr Symbol() = default;
    constexpr Symbol(Terminal terminal) : number(static_cast<int>(terminal)) {}
    constexpr Symbol(Nonterminal nonterminal) : number(terminalCount + static_cast<int>(nonterminal)) {}
};

/// Replaces the values of a rule's right side by the value of its left side.
using RuleAction = void (*)(ParseStk&);

struct Rule {
    constexpr Rule(Nonterminal leftSide, std::initializer_list<Symbol> rightSide, RuleAction action)
        : left(leftSide), length(rightSide.size()), build(action) {
        std::ranges::copy(rightSide, right.begin());
    }

    Nonterminal left;
    std::array<Symbol, 4> right;
    std::size_t length;
    RuleAction build;
};

namespace rules {

inline void keep(ParseStk&) {}
inline void ident(ParseStk& values) { values.push(Ident(values.pop<Text>())); }
inline void integer(ParseStk& values) { values.push(Integer::fromDigits(values.pop<Text>().view())); }

template <auto make, class Field>
void leaf(ParseStk& values) {
    values.push(make(values.pop<Field>()));
}

template <auto make, class First = Exp>
void node(ParseStk& values) {
    auto last = values.pop<Exp>();
    values.push(make(values.pop<First>(), std::move(last)));
}

using enum Terminal;
using Nt = Nonterminal;

inline constexpr auto table = std::to_array<Rule>({
    {Nt::Start, {Nt::Program}, keep},
    {Nt::Start, {Nt::Exp3}, keep},
    {Nt::Start, {Nt::Exp2}, keep},
    {Nt::Start, {Nt::Exp1}, keep},
    {Nt::Start, {Nt::Exp}, keep},
    {Nt::Start, {Nt::Exp4}, keep},
    {Nt::Ident, {L_Ident}, ident},
    {Nt::Integer, {L_integ}, integer},
    {Nt::Program, {Main, Equals, Nt::Exp}, keep},  // wrapped as a `Program` when the parse is accepted
    {Nt::Exp3, {Nt::Ident}, leaf<EId, Ident>},
    {Nt::Exp3, {Nt::Integer}, leaf<EInt, Integer>},
    {Nt::Exp3, {Nt::Exp3, Percent, Nt::Exp4}, node<EMod>},
    {Nt::Exp3, {Nt::Exp4}, keep},
    {Nt::Exp2, {Nt::Exp2, Nt::Exp3}, node<EApp>},
    {Nt::Exp2, {Nt::Exp2, Star, Nt::Exp3}, node<EMul>},
    {Nt::Exp2, {Nt::Exp2, Slash, Nt::Exp3}, node<EDiv>},
    {Nt::Exp2, {Nt::Exp3}, keep},
    {Nt::Exp1, {Nt::Exp1, Plus, Nt::Exp2}, node<EAdd>},
    {Nt::Exp1, {Nt::Exp1, Minus, Nt::Exp2}, node<ESub>},
    {Nt::Exp1, {Nt::Exp2}, keep},
    {Nt::Exp, {Backslash, Nt::Ident, Arrow, Nt::Exp}, node<EAbs, Ident>},
    {Nt::Exp, {Nt::Exp1}, keep},
    {Nt::Exp4, {Open, Nt::Exp, Close}, keep},
});

}  // namespace rules

/// The rules by number. The first six are the start rules, one for each entry of the parser.
inline constexpr const auto& ruleTable = rules::table;

/// The start state of the entry for a nonterminal. It has the number of the entry's start rule.
constexpr ParseState startState(Nonterminal entry) {
    ParseState rule = 0;
    while (ruleTable.at(rule).right[0].number != Symbol(entry).number) ++rule;
    return rule;
}

}  // namespace grammar
