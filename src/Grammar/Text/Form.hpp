#pragma once

#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "Grammar/Text/Integer.hpp"
#include "Grammar/Text/Sink.hpp"
#include "Grammar/Text/Text.hpp"

// The notation of syntax trees and of the lexer's debug texts: a constructor's name, then its fields.
// A type takes part by overloading `writeForm(out, precedence, value)`.

namespace grammar {

using Precedence = std::int64_t;

/// The precedence at which fields are written.
inline constexpr Precedence fieldPrecedence = 11;

/// Whether a constructor with fields stands in parentheses at this precedence.
constexpr bool enclosesConstructor(Precedence precedence) { return precedence >= fieldPrecedence; }

/// The quoted-string form: printable ASCII between double quotes, everything else escaped.
/// Bytes that are not UTF-8 are written as U+FFFD.
void writeQuoted(Sink& out, std::string_view text);

/// The decimal form: a negative value stands in parentheses above precedence 6.
void writeDecimal(Sink& out, Precedence precedence, const Integer& value);

void writeForm(Sink& out, Precedence, const StringLike auto& text) { writeQuoted(out, text); }
inline void writeForm(Sink& out, Precedence, const Text& text) { writeQuoted(out, text.view()); }
inline void writeForm(Sink& out, Precedence precedence, const Integer& value) { writeDecimal(out, precedence, value); }

template <class T>
concept HasForm = requires(Sink& out, const T& value) { writeForm(out, Precedence{}, value); };

/// Calls `write`, between parentheses if `enclose` says so.
void writeEnclosed(Sink& out, bool enclose, std::invocable auto write) {
    if (enclose) out << '(';
    write();
    if (enclose) out << ')';
}

template <class... Fields>
void writeConstructor(Sink& out, Precedence precedence, std::string_view name, const Fields&... fields) {
    writeEnclosed(out, enclosesConstructor(precedence), [&] {
        out << name;
        (writeForm(out << ' ', fieldPrecedence, fields), ...);
    });
}

/// The form of a value as a new text.
template <HasForm T>
std::string form(const T& value, Precedence precedence = 0) {
    return collect([&](Sink& out) { writeForm(out, precedence, value); });
}

/// The list form of a sequence of values: `[a,b]`.
template <std::ranges::input_range List>
std::string listForm(List&& values) {
    return collect([&](Sink& out) {
        out << '[';
        std::string_view separator;
        for (const auto& value : values) writeForm(out << std::exchange(separator, ","), 0, value);
        out << ']';
    });
}

}  // namespace grammar
