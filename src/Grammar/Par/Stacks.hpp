#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Grammar/Text/Buffer.hpp"
#include "Grammar/Text/Word.hpp"

namespace grammar {

/// The bottom of both stacks. Sound tables never reach it, whatever the input.
[[noreturn]] inline void internalError() { throw std::logic_error("Internal parser error\n"); }

using ParseState = std::uint8_t;

/// The state stack: one state for each grammar symbol that has been recognised.
class ParseCons {
public:
    void push(ParseState state) { states_.push(state); }

    /// Drops some states, and gives the one that is then on top.
    ParseState expose(std::size_t dropped) {
        if (dropped >= states_.size()) internalError();
        states_.drop(dropped);
        return states_.top();
    }

private:
    Buffer<ParseState> states_;
};
using ParseIntList = ParseCons;

/// A value on the value stack: a token's text, an `Ident`, an `Integer` or an `Exp`. The rule knows which.
using ParseAbsSyn = Word;

/// The value stack. A reserved word or symbol has no value, and takes no room.
class ParseStk {
public:
    void push(std::derived_from<Packed> auto value) { values_.push_back(std::move(value).word()); }

    template <std::derived_from<Packed> T>
    T pop() {
        if (values_.empty()) internalError();
        T value(std::move(values_.back()));
        values_.pop_back();
        return value;
    }

private:
    std::vector<ParseAbsSyn> values_;
};

}  // namespace grammar
