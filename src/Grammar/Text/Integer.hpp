#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "Grammar/Text/Text.hpp"

namespace grammar {

/// An immutable signed integer of any size, cheap to copy. GMP comes in where a value outgrows the word.
class Integer : public Packed {
public:
    using Packed::Packed;
    Integer(std::int64_t value) : Packed(isSmall(value) ? Word::ofSmallNumber(value) : large(value)) {}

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
    static constexpr bool isSmall(std::int64_t value) { return value > -Word::smallLimit && value < Word::smallLimit; }
    static Word large(std::int64_t value);
};

}  // namespace grammar
