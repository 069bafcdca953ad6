#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "Grammar/Par/Rules.hpp"

// The LR(0) automaton of the grammar, worked out by the compiler. The grammar is LALR(1) and no state completes two
// rules, so a state can shift where it may and reduce otherwise: look-ahead sets would only find an error a few
// reductions sooner, at the same token. The compiler checks the second fact but not the first, so a new rule that
// brought a shift-reduce conflict would have it settled by shifting.

namespace grammar::lr {

/// A rule, and how much of its right side has been recognised.
struct Item {
    std::size_t rule;
    std::size_t dot;

    constexpr bool isComplete() const { return dot == ruleTable[rule].length; }
    constexpr int nextSymbol() const { return ruleTable[rule].right[dot].number; }
    friend constexpr bool operator==(Item, Item) = default;
};

inline constexpr int symbolCount = terminalCount + nonterminalCount;

struct State {
    std::vector<Item> kernel;                ///< the items that the state is entered with, in the order of the rules
    std::array<int, symbolCount> next = {};  ///< the state after each symbol; 0, which nothing leads to, for none
};

/// The items, and the beginning of every rule for a nonterminal that any of them expects.
constexpr std::vector<Item> closure(std::vector<Item> items) {
    std::array<bool, symbolCount> expected = {};
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].isComplete()) continue;
        const int symbol = items[i].nextSymbol();
        if (symbol < terminalCount || std::exchange(expected[symbol], true)) continue;
        for (std::size_t rule = 0; rule < ruleTable.size(); ++rule) {
            if (Symbol(ruleTable[rule].left).number == symbol) items.push_back({rule, 0});
        }
    }
    return items;
}

/// Every state that can be reached, the start states first.
constexpr std::vector<State> automaton() {
    std::vector<State> states;
    for (std::size_t rule = 0; ruleTable[rule].left == Nonterminal::Start; ++rule) states.push_back({{{rule, 0}}});

    for (std::size_t from = 0; from < states.size(); ++from) {
        std::array<std::vector<Item>, symbolCount> kernels;
        for (const Item item : closure(states[from].kernel)) {
            if (!item.isComplete()) kernels[item.nextSymbol()].push_back({item.rule, item.dot + 1});
        }
        for (int symbol = 0; symbol < symbolCount; ++symbol) {
            auto& kernel = kernels[symbol];
            if (kernel.empty()) continue;
            std::ranges::sort(kernel, {}, [](Item item) { return std::pair(item.rule, item.dot); });
            const auto to = std::ranges::find(states, kernel, &State::kernel) - states.begin();
            if (to == std::ssize(states)) states.push_back({kernel});
            states[from].next[symbol] = static_cast<int>(to);
        }
    }
    return states;
}

}  // namespace grammar::lr
