/*
 * Builds the parser's tables while compiling, from the automaton's states. Each state yields a row
 * of actions, a row of gotos and a default action; the packer overlays all the rows in one array,
 * and the offsets it returns are what the lookups start from. The references at the end give other
 * sources access to the finished arrays.
 */
#include "Grammar/Par/Tables.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "Grammar/Par/ItemSets.hpp"

namespace grammar {
namespace {

constexpr std::size_t stateCount = lr::automaton().size();
static_assert(stateCount <= std::numeric_limits<ParseState>::max());

constexpr std::size_t cellCount = 160;  // the compiler objects when the rows outgrow this
// No column has this number, so an action lookup that lands on a free cell takes the state's
// default action.
constexpr std::int16_t freeCell = -1;

/// A state's actions by terminal, or its gotos by nonterminal; 0 where it has none.
using Row = std::array<std::int16_t, terminalCount>;

struct Tables {
    std::array<std::int16_t, stateCount> actionOffsets{}, gotoOffsets{}, defaultActions{};
    std::array<std::int16_t, cellCount> table{}, check{};
    int ambiguousStates = 0;
};

class Packer {
public:
    constexpr explicit Packer(Tables& tables) : tables_(tables) { tables_.check.fill(freeCell); }

    /// Lays a row at the first offset where it fits, or finds it there already.
    constexpr std::int16_t place(const Row& row) {
        // Equal rows share one offset, so the empty row, for instance, is laid only once.
        const auto same = std::ranges::find(placed_, row, &Placed::row);
        if (same != placed_.end()) return same->offset;

        // An offset may be negative as long as the filled columns land at 0 or above. State 0 can
        // shift only `Main`, column 11, so its actions go to offset -11 and fill cell 0. Its only
        // goto, `Program` in column 2, then finds cell 0 taken and goes to offset -1, cell 1.
        std::int16_t offset = -terminalCount;
        while (!fits(row, offset)) ++offset;
        for (std::int16_t column = 0; column < terminalCount; ++column) {
            if (row[column] == 0) continue;
            tables_.table[offset + column] = row[column];
            tables_.check[offset + column] = column;
        }
        placed_.push_back({row, offset});
        return offset;
    }

private:
    struct Placed {
        Row row;
        std::int16_t offset;
    };

    constexpr bool fits(const Row& row, int offset) const {
        for (int column = 0, cell = offset; column < terminalCount; ++column, ++cell) {
            if (row[column] != 0 && (cell < 0 || tables_.check.at(cell) != freeCell)) return false;
        }
        // A check names the column and not the state, so two rows at one offset would answer for each other.
        return std::ranges::find(placed_, offset, &Placed::offset) == placed_.end();
    }

    Tables& tables_;
    std::vector<Placed> placed_;
};

constexpr Tables makeTables() {
    Tables tables;
    Packer packer(tables);
    for (std::size_t number = 0; const lr::State& state : lr::automaton()) {
        Row actions = {};
        Row gotos = {};
        for (int symbol = 0; const int next : state.next) {
            if (next != 0 && symbol < terminalCount) actions[symbol] = ActionCode::shift(next);
            // Gotos are plain state numbers, while shifts are codes, one higher than the state.
            if (next != 0 && symbol >= terminalCount) gotos[symbol - terminalCount] = static_cast<std::int16_t>(next);
            ++symbol;
        }
        for (const lr::Item item : state.kernel) {
            if (!item.isComplete()) continue;
            if (ruleTable[item.rule].left == Nonterminal::Start) {
                actions[static_cast<int>(Terminal::Eof)] = ActionCode::accept;
            } else {
                // A second completed rule finds the default no longer `fail` and is counted, which
                // stops the build at the assertion below.
                tables.ambiguousStates += tables.defaultActions[number] != ActionCode::fail;
                tables.defaultActions[number] = ActionCode::reduce(static_cast<int>(item.rule));
            }
        }
        tables.actionOffsets[number] = packer.place(actions);
        tables.gotoOffsets[number] = packer.place(gotos);
        ++number;
    }
    return tables;
}

constexpr Tables tables = makeTables();
static_assert(tables.ambiguousStates == 0);
// `lookupAction` checks only the lower bound and may probe any column, even an empty one, so a
// whole row must fit above its offset.
static_assert(std::ranges::max(tables.actionOffsets) + terminalCount <= static_cast<int>(cellCount));

}  // namespace

constinit const int parseStateCount = stateCount;
constinit const ParseAddr actionOffsets = ParseA(tables.actionOffsets.data());
constinit const ParseAddr gotoOffsets = ParseA(tables.gotoOffsets.data());
constinit const ParseAddr defaultActions = ParseA(tables.defaultActions.data());
constinit const ParseAddr parseTable = ParseA(tables.table.data());
constinit const ParseAddr checkTable = ParseA(tables.check.data());

}  // namespace grammar
