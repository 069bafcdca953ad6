#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <ranges>
#include <utility>

#include "Grammar/Lex/Posn.hpp"
#include "Grammar/Text/Text.hpp"

// Tokens are immutable values that own their texts. They are ordered by alternative, then field by field.

namespace grammar {

/// A reserved word or symbol. Its number alone decides equality and order.
struct TokSymbol {
    Text tsText;
    std::int64_t tsID;

    friend std::weak_ordering operator<=>(const TokSymbol& a, const TokSymbol& b) { return a.tsID <=> b.tsID; }
    friend bool operator==(const TokSymbol& a, const TokSymbol& b) { return a.tsID == b.tsID; }
};

/// The kind and the text of a token, made by the functions below.
class Tok {
public:
    enum class Kind : std::uint8_t { TK, TL, TI, TV, TD, TC };

    constexpr explicit Tok(TokSymbol symbol) : kind_(Kind::TK), content_(std::move(symbol)) {}
    constexpr Tok(Kind kind, Text text) : kind_(kind), content_{std::move(text), 0} {}

    constexpr Kind kind() const { return kind_; }
    /// The field of `TK`.
    constexpr const TokSymbol& symbol() const { return content_; }
    /// The field of any other kind, and the symbol's text for `TK`.
    constexpr const Text& text() const { return content_.tsText; }

    friend std::weak_ordering operator<=>(const Tok& a, const Tok& b) {
        if (a.kind_ != b.kind_) return a.kind_ <=> b.kind_;
        return a.kind_ == Kind::TK ? a.symbol() <=> b.symbol() : a.text() <=> b.text();
    }
    friend bool operator==(const Tok& a, const Tok& b) { return std::is_eq(a <=> b); }

private:
    Kind kind_;
    TokSymbol content_;
};

// The scanner makes reserved words and symbols, integers and identifiers. The language has no other literals.
constexpr Tok TK(TokSymbol symbol) { return Tok(std::move(symbol)); }
constexpr Tok TL(Text string) { return {Tok::Kind::TL, std::move(string)}; }
constexpr Tok TI(Text digits) { return {Tok::Kind::TI, std::move(digits)}; }
constexpr Tok TV(Text identifier) { return {Tok::Kind::TV, std::move(identifier)}; }
constexpr Tok TD(Text literal) { return {Tok::Kind::TD, std::move(literal)}; }
constexpr Tok TC(Text literal) { return {Tok::Kind::TC, std::move(literal)}; }

/// Shorthand for building a `TK`.
constexpr Tok TS(Text text, std::int64_t id) { return TK({std::move(text), id}); }

/// Shorthand for matching a `TK`: gives `success(tsText, tsID)` for one, and `failure()` for any other kind.
constexpr auto TS(const Tok& tok, std::invocable<const Text&, std::int64_t> auto success, std::invocable auto failure) {
    return tok.kind() == Tok::Kind::TK ? success(tok.symbol().tsText, tok.symbol().tsID) : failure();
}

/// A `Tok` at the position of its first character (`PT`), or the position of a lexical error (`Err`).
class Token {
public:
    enum class Kind : std::uint8_t { PT, Err };

    constexpr Token(Posn posn, Tok tok) : kind_(Kind::PT), posn_(posn), tok_(std::move(tok)) {}
    constexpr explicit Token(Posn posn) : kind_(Kind::Err), posn_(posn), tok_(TV({})) {}

    constexpr Kind kind() const { return kind_; }
    constexpr const Posn& posn() const { return posn_; }
    /// For `PT` only.
    constexpr const Tok& tok() const { return tok_; }

    friend std::weak_ordering operator<=>(const Token&, const Token&) = default;

private:
    Kind kind_;
    Posn posn_;
    Tok tok_;  ///< the same filler in every `Err`
};

constexpr Token PT(Posn posn, Tok tok) { return {posn, std::move(tok)}; }
constexpr Token Err(Posn posn) { return Token(posn); }

/// The function that makes a token of a text, at this position and of the kind that `makeTok` gives.
constexpr auto tok(std::invocable<Text> auto makeTok, Posn posn) {
    return [=](Text text) { return PT(posn, makeTok(std::move(text))); };
}

/// Any sequence of tokens: the lexer's, which is made on demand, or a container filled by hand.
template <class T>
concept TokenList = std::ranges::input_range<T> && std::same_as<std::ranges::range_value_t<T>, Token>;

}  // namespace grammar
