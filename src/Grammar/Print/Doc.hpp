#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "Grammar/Print/Syntax.hpp"
#include "Grammar/Print/Writer.hpp"

namespace grammar {

/// A sequence of tokens for the renderer: immutable, and joined to another in constant time.
class Doc : public Packed {
public:
    /// No tokens.
    Doc() : Packed(Word()) {}
    /// One token, even if its text is empty.
    explicit Doc(Writer token) : Doc(Kind::Token, std::move(token), Doc()) {}
    /// The tokens of an expression at level 0. They are not stored: the tree is unfolded as the document is walked.
    explicit Doc(Exp exp) : Doc(Kind::Tree, std::move(exp), Doc()) {}

    friend Doc operator+(Doc first, Doc second) {
        if (first.empty()) return second;
        if (second.empty()) return first;
        return {Kind::Join, std::move(first), std::move(second)};
    }

    bool empty() const { return word_.shape() != Word::Shape::Pair; }

    /// Hands over the tokens in order. Each view lasts for the call.
    template <std::invocable<std::string_view> Consumer>
    void forEachToken(Consumer&& consumer) const {
        if (empty()) return;
        for (std::vector<const Doc*> later = {this}; !later.empty();) {
            const Word& next = later.back()->word_;
            later.pop_back();
            switch (static_cast<Kind>(next.label())) {
                case Kind::Token: consumer(next.field<Writer>(0).text()); break;
                case Kind::Tree: walk(next.field<Exp>(0), ConcreteNotation(consumer)); break;
                case Kind::Join: later.insert(later.end(), {&next.field<Doc>(1), &next.field<Doc>(0)}); break;
            }
        }
    }

private:
    enum class Kind : std::uint8_t { Token, Tree, Join };

    Doc(Kind kind, auto first, Doc second)
        : Packed(Word::ofPair(static_cast<std::uint8_t>(kind), std::move(first), std::move(second))) {}
};

inline Doc doc(Writer token) { return Doc(std::move(token)); }

/// The documents' tokens, in order.
Doc concatD(const std::vector<Doc>& documents);

/// The document between a "(" token and a ")" token.
Doc parenth(Doc document);

/// The document, in parentheses if its construct binds more loosely than the context asks.
Doc prPrec(Level context, Level construct, Doc document);

}  // namespace grammar
