#pragma once

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>

#include "Grammar/Abs/Tree.hpp"
#include "Grammar/Print/Doc.hpp"
#include "Grammar/Text/Utf8.hpp"

// `prt(level, value)` is the document of a value in a context that asks for that level.

namespace grammar {

/// One token: the text between double quotes, each character through `mkEsc`.
Doc printString(std::string_view text);

// A tree stands in parentheses when it binds more loosely than the level.
Doc prt(Level level, const Program& program);
Doc prt(Level level, const Exp& exp);

// The simple kinds are one token at any level.
Doc prt(Level, const Ident& ident);
Doc prt(Level, const Integer& value);
/// The shortest digits that read back as the same number: `0.1`, `100.0`, `1.0e7`, `5.0e-2`.
Doc prt(Level, double value);
/// Between single quotes.
Doc prt(Level, char32_t character);
Doc prt(Level, const StringLike auto& text) { return printString(text); }
inline Doc prt(Level, const Text& text) { return printString(text.view()); }

/// Texts are of `char` or `char32_t`. The other character types are refused, lest they pass for numbers.
template <class T>
concept OtherCharacter = std::same_as<T, char8_t> || std::same_as<T, char16_t> || std::same_as<T, wchar_t>;
Doc prt(Level, OtherCharacter auto character) = delete;

/// A `char` is a character, and any other machine integer an `Integer`.
template <std::integral T>
    requires(!OtherCharacter<T>)
Doc prt(Level level, T value) {
    if constexpr (std::same_as<T, char>) {
        return prt(level, char32_t{static_cast<unsigned char>(value)});
    } else {
        return prt(level, Integer(value));
    }
}

/// The elements at the list's level, with no token between them. A list of characters is a text.
template <std::ranges::input_range List>
    requires(!StringLike<List> && !OtherCharacter<std::ranges::range_value_t<List>>)
Doc prt(Level level, const List& list) {
    using Element = std::ranges::range_value_t<List>;
    if constexpr (std::same_as<Element, char>) {
        return printString(std::string(std::ranges::begin(list), std::ranges::end(list)));
    } else if constexpr (std::convertible_to<const List&, std::u32string_view>) {
        return printString(utf8Text(std::u32string_view(list)));  // without a literal's terminator
    } else if constexpr (std::same_as<Element, char32_t>) {
        return printString(utf8Text(list));
    } else {
        Doc elements;
        for (const auto& element : list) elements = std::move(elements) + prt(level, element);
        return elements;
    }
}

/// The printable kinds: those above, and any type that brings a `prt` of its own.
template <class T>
concept Print = requires(Level level, const T& value) {
    { prt(level, value) } -> std::same_as<Doc>;
};

}  // namespace grammar
