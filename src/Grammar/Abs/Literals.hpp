#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Grammar/Text/Integer.hpp"

// The tokens of the constructor form. Each function skips white space, then takes one token off the front of the
// text. When the token is not there it gives nothing, and the text may have lost more than white space.

namespace grammar {

/// Takes one ASCII character if it is next. Unlike the others, takes nothing but white space when it fails.
bool takeMark(std::string_view& text, char mark);

/// Takes a whole name; empty when there is none.
std::string_view takeName(std::string_view& text);

/// A whole number without a sign: decimal, or after `0x` or `0o`.
std::optional<Integer> takeNumber(std::string_view& text);

/// The characters of a literal in double quotes.
std::optional<std::string> takeString(std::string_view& text);

/// The character of a literal in single quotes.
std::optional<char32_t> takeCharacter(std::string_view& text);

}  // namespace grammar
