#pragma once

#include <compare>
#include <cstdint>
#include <utility>

#include "Grammar/Text/Integer.hpp"
#include "Grammar/Text/Text.hpp"

// Syntax trees are immutable values. A copy shares the nodes, and no operation recurses on a tree's depth.
// They are ordered by alternative, then field by field. Nodes that were made together are freed together, in blocks
// of 16 KiB: a node that outlives its neighbours keeps that much memory, and no more.

namespace grammar {

/// An identifier: any UTF-8 text, kept as it is given.
class Ident {
public:
    explicit Ident(Text text) : text_(std::move(text)) {}
    Ident(const StringLike auto& text) : text_(text) {}

    const Text& text() const& { return text_; }
    Text text() && { return std::move(text_); }

    // As for a `Packed` type.
    explicit Ident(Word word) : text_(std::move(word)) {}
    Word word() && { return std::move(text_).word(); }

    friend std::strong_ordering operator<=>(const Ident&, const Ident&) = default;

private:
    Text text_;
};

/// An expression, made by the functions below. Ask for `kind` first: each field belongs to some kinds only.
class Exp : public Packed {
public:
    enum class Kind : std::uint8_t { EId, EInt, EApp, EAdd, ESub, EMul, EDiv, EMod, EAbs };

    using Packed::Packed;

    /// Any of the alternatives from `EApp` to `EMod`.
    static Exp binary(Kind kind, Exp left, Exp right) {
        return Exp(Word::ofPair(static_cast<std::uint8_t>(kind), std::move(left), std::move(right)));
    }

    // A leaf has no node: it is the word of its identifier or of its integer.
    Kind kind() const {
        if (word_.shape() == Word::Shape::Pair) return static_cast<Kind>(word_.label());
        return word_.shape() == Word::Shape::Bytes ? Kind::EId : Kind::EInt;
    }

    /// The identifier of `EId`, or the bound name of `EAbs`.
    Ident ident() const { return kind() == Kind::EId ? Ident(word_) : word_.field<Ident>(0); }
    /// The value of `EInt`.
    Integer integer() const { return Integer(word_); }
    /// The left operand, or the function of `EApp`.
    const Exp& left() const { return word_.field<Exp>(0); }
    /// The right operand, or the argument of `EApp`.
    const Exp& right() const { return word_.field<Exp>(1); }
    /// The body of `EAbs`.
    const Exp& body() const { return word_.field<Exp>(1); }

    friend std::strong_ordering operator<=>(const Exp& a, const Exp& b);
    friend bool operator==(const Exp& a, const Exp& b) { return std::is_eq(a <=> b); }
};
static_assert(sizeof(Exp) == 8);

inline Exp EId(Ident name) { return Exp(std::move(name).word()); }
inline Exp EInt(Integer value) { return Exp(std::move(value).word()); }
inline Exp EApp(Exp left, Exp right) { return Exp::binary(Exp::Kind::EApp, std::move(left), std::move(right)); }
inline Exp EAdd(Exp left, Exp right) { return Exp::binary(Exp::Kind::EAdd, std::move(left), std::move(right)); }
inline Exp ESub(Exp left, Exp right) { return Exp::binary(Exp::Kind::ESub, std::move(left), std::move(right)); }
inline Exp EMul(Exp left, Exp right) { return Exp::binary(Exp::Kind::EMul, std::move(left), std::move(right)); }
inline Exp EDiv(Exp left, Exp right) { return Exp::binary(Exp::Kind::EDiv, std::move(left), std::move(right)); }
inline Exp EMod(Exp left, Exp right) { return Exp::binary(Exp::Kind::EMod, std::move(left), std::move(right)); }
inline Exp EAbs(Ident name, Exp body) {
    return Exp(Word::ofPair(static_cast<std::uint8_t>(Exp::Kind::EAbs), std::move(name), std::move(body)));
}

/// The root of a tree: `main = exp`.
class Program {
public:
    explicit Program(Exp exp) : exp_(std::move(exp)) {}

    const Exp& exp() const { return exp_; }

    friend std::strong_ordering operator<=>(const Program&, const Program&) = default;

private:
    Exp exp_;
};

}  // namespace grammar
