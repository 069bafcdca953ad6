#pragma once

#include <concepts>

namespace grammar {

/// The greater of two values, and on a tie the second: `std::max` would give the first.
template <std::totally_ordered T>
constexpr const T& maximum(const T& a, const T& b) {
    return a > b ? a : b;
}

/// The lesser of two values, and on a tie the first.
template <std::totally_ordered T>
constexpr const T& minimum(const T& a, const T& b) {
    return a > b ? b : a;
}

}  // namespace grammar
