#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "Grammar/Lex/LexAddr.hpp"
#include "Grammar/Lex/States.hpp"

// The compiler packs the states into the tables that the scanner runs on. A state stores only the bytes that do not
// lead to its default, each in the slot `base + byte`; the rows overlap, so `lex_check` holds each slot's byte.

namespace grammar {
namespace automaton {

inline constexpr int byteCount = 256;
inline constexpr int slotCount = std::ranges::max(states, {}, &State::base).base + byteCount;

/// The bytes of a table of little-endian integers.
template <std::size_t count, std::size_t width>
struct Table {
    std::array<std::uint8_t, count * width> bytes{};

    constexpr void set(int index, int value) {
        for (std::size_t i = 0; i < width; ++i) bytes.at(index * width + i) = std::uint8_t(value >> (8 * i));
    }
};

struct PackedStates {
    std::array<LexAcc, states.size()> accept{};
    Table<states.size(), 4> base;
    Table<states.size(), 2> deflt;
    Table<slotCount, 2> check;
    Table<slotCount, 2> table;
    int claimedTwice = 0;
};

constexpr std::array<int, byteCount> nextStates(const State& state) {
    std::array<int, byteCount> next{};
    next.fill(noState);
    for (const Move& move : state.moves) {
        for (int byte = move.first; byte <= move.last; ++byte) next[byte] = move.next;
    }
    return next;
}

constexpr PackedStates pack() {
    constexpr int free = -1;
    PackedStates packed;
    for (int slot = 0; slot < slotCount; ++slot) packed.check.set(slot, free);
    for (int number = 0; const State& state : states) {
        packed.accept[number] = state.accept;
        packed.base.set(number, state.base);
        packed.deflt.set(number, state.deflt);
        const auto next = nextStates(state);
        for (int byte = 0; byte < byteCount; ++byte) {
            if (next[byte] == state.deflt) continue;
            const int slot = state.base + byte;
            packed.claimedTwice += lexIndexInt16OffAddr(LexA(packed.check.bytes.data()), slot) != free;
            packed.check.set(slot, byte);
            packed.table.set(slot, next[byte]);
        }
        ++number;
    }
    return packed;
}

inline constexpr PackedStates packed = pack();
static_assert(packed.claimedTwice == 0);

}  // namespace automaton

inline constexpr const auto& lex_accept = automaton::packed.accept;
inline constexpr LexAddr lex_base = LexA(automaton::packed.base.bytes.data());
inline constexpr LexAddr lex_deflt = LexA(automaton::packed.deflt.bytes.data());
inline constexpr LexAddr lex_check = LexA(automaton::packed.check.bytes.data());
inline constexpr LexAddr lex_table = LexA(automaton::packed.table.bytes.data());

/// The state that a byte leads to, or `automaton::noState`.
constexpr std::int64_t lexNextState(std::int64_t state, std::uint8_t byte) {
    const std::int64_t slot = lexIndexInt32OffAddr(lex_base, state) + byte;
    if (slot >= 0 && lexIndexInt16OffAddr(lex_check, slot) == byte) return lexIndexInt16OffAddr(lex_table, slot);
    return lexIndexInt16OffAddr(lex_deflt, state);
}

}  // namespace grammar
