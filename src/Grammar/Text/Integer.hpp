#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Grammar/Text/Text.hpp"

namespace grammar {

/// An immutable signed integer of any size, cheap to copy. GMP comes in where a value outgrows the word.
class Integer : public Packed {
public:
    using Packed::Packed;
    Integer(std::signed_integral auto value) : Packed(ofMachine(std::int64_t{value})) {}
    Integer(std::unsigned_integral auto value) : Packed(ofMachine(std::uint64_t{value})) {}

    /// The value of one or more digits of the base, 2 to 36. Throws `std::invalid_argument` for any other text.
    static Integer fromDigits(std::string_view digits, int base = 10);

    Integer operator-() const { return *this * -1; }
    friend Integer operator*(const Integer& a, const Integer& b);
    friend std::strong_ordering operator<=>(const Integer& a, const Integer& b);
    friend bool operator==(const Integer& a, const Integer& b) { return std::is_eq(a <=> b); }

    bool isNegative() const { return word_.isShared() ? word_.label() != 0 : word_.smallNumber() < 0; }

    /// The decimal digits, after a minus sign if the value is negative.
    Text decimal() const;

private:
    static Word ofMachine(auto value) {
        const bool small = std::cmp_greater(value, -Word::smallLimit) && std::cmp_less(value, Word::smallLimit);
        return small ? Word::ofSmallNumber(static_cast<std::int64_t>(value)) : large(value);
    }
    static Word large(std::int64_t value);
    static Word large(std::uint64_t value);
};

}  // namespace grammar
