#pragma once

#include <cstddef>
#include <cstdint>

#include "Grammar/Par/Rules.hpp"

// The parser's tables. The rows of all states overlap in `parseTable`, and `checkTable` tells which symbol a cell is
// for.

namespace grammar {

/// A reference to one of the constant tables.
struct ParseAddr {
    const std::int16_t* cells;

    constexpr std::int16_t operator[](std::ptrdiff_t index) const { return cells[index]; }
};

constexpr ParseAddr ParseA(const std::int16_t* table) { return {table}; }

extern const int parseStateCount;
extern const ParseAddr actionOffsets;   ///< where each state's row of actions starts; may be negative
extern const ParseAddr gotoOffsets;     ///< where each state's row of gotos starts
extern const ParseAddr defaultActions;  ///< each state's action for the terminals that have no cell
extern const ParseAddr parseTable;      ///< action codes and goto states; 0 in a free cell
extern const ParseAddr checkTable;      ///< the terminal or nonterminal of each cell; -1 in a free cell

/// Fail is 0 and accept is -1; below that lie the reductions, above it the shifts.
struct ActionCode {
    static constexpr std::int16_t fail = 0;
    static constexpr std::int16_t accept = -1;
    static constexpr std::int16_t shift(int state) { return static_cast<std::int16_t>(state + 1); }
    static constexpr std::int16_t reduce(int rule) { return static_cast<std::int16_t>(-rule - 1); }

    static constexpr bool isShift(int code) { return code > fail; }
    static constexpr bool isReduce(int code) { return code < accept; }
    static constexpr ParseState shiftedState(int code) { return static_cast<ParseState>(code - 1); }
    static constexpr int reducedRule(int code) { return -code - 1; }
};

inline std::int16_t lookupAction(ParseState state, Terminal terminal) {
    const int column = static_cast<int>(terminal);
    const int cell = actionOffsets[state] + column;
    return cell >= 0 && checkTable[cell] == column ? parseTable[cell] : defaultActions[state];
}

/// The state after a reduction to the nonterminal has exposed `state`. Only for pairs that the automaton has.
inline ParseState gotoState(ParseState state, Nonterminal nonterminal) {
    return static_cast<ParseState>(parseTable[gotoOffsets[state] + static_cast<int>(nonterminal)]);
}

}  // namespace grammar
