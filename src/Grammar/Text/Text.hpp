#pragma once

#include <compare>
#include <concepts>
#include <string_view>

#include "Grammar/Text/Word.hpp"

namespace grammar {

/// A string literal, a `std::string` or a view of one.
template <class T>
concept StringLike = std::convertible_to<const T&, std::string_view>;

/// An immutable text that owns its characters and is cheap to copy. Texts are ordered by code point.
class Text : public Packed {
public:
    using Packed::Packed;
    constexpr Text() : Packed(Word()) {}
    constexpr Text(const StringLike auto& text) : Packed(Word::ofBytes(text)) {}

    /// Lasts as long as this very object, like a view of a `std::string`.
    std::string_view view() const { return word_.bytes(); }

    friend std::strong_ordering operator<=>(const Text& a, const Text& b) {
        return Word::compareBytes(a.word_, b.word_);
    }
    friend bool operator==(const Text& a, const Text& b) { return std::is_eq(a <=> b); }
};

}  // namespace grammar
