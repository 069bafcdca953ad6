#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Grammar/Text/Text.hpp"

namespace grammar {

/// The text of a token in the making: immutable, and joined to another in constant time.
class Writer : public Packed {
public:
    using Packed::Packed;
    Writer() : Writer(Text()) {}
    Writer(Text text) : Packed(std::move(text).word()) {}
    Writer(const StringLike auto& text) : Writer(Text(text)) {}

    friend Writer operator+(Writer first, Writer second);

    std::string text() const;
};

/// The writers' texts, joined in order.
Writer concatS(const std::vector<Writer>& writers);

/// The writer's text `count` times over; empty when the count is not positive.
Writer replicateS(std::int64_t count, Writer writer);

/// A character inside a literal: only the quote, the backslash, the newline and the tab are escaped.
Writer mkEsc(char32_t quote, char32_t c);

}  // namespace grammar
