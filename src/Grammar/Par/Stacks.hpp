#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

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
    ~ParseStk() {
        while (!values_.empty()) ParseAbsSyn::adopt(values_.pop());  // and so released
    }

    void push(auto value) {
        values_.reserve(1);
        values_.push(std::move(value).word().detach());
    }

    template <class T>
    T pop() {
        if (values_.empty()) internalError();
        return T(ParseAbsSyn::adopt(values_.pop()));
    }

private:
    Buffer<std::uint64_t> values_;
};

}  // namespace grammar
