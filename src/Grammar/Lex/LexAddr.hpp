#pragma once

#include <cstdint>
#include <iterator>

// The readers of the automaton's tables. None checks its index.

namespace grammar {

/// The address of a constant table of little-endian two's-complement integers, all of one width.
struct LexAddr {
    const std::uint8_t* bytes;
};

constexpr LexAddr LexA(const std::uint8_t* firstByte) { return {firstByte}; }

constexpr std::int64_t lexIndexInt16OffAddr(LexAddr table, std::int64_t index) {
    const std::uint8_t* bytes = table.bytes + 2 * index;
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

constexpr std::int64_t lexIndexInt32OffAddr(LexAddr table, std::int64_t index) {
    const std::uint8_t* bytes = table.bytes + 4 * index;
    return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24);
}

/// The element at a position counted from 0.
constexpr const auto& quickIndex(const auto& array, std::int64_t index) { return std::data(array)[index]; }

}  // namespace grammar
