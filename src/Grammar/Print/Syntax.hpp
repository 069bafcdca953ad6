#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Grammar/Abs/Walk.hpp"

// The concrete syntax of an expression, with the fewest parentheses that the grammar's levels allow.

namespace grammar {

/// How tightly a construct binds. 0 to 4 are the grammar's `Exp` to `Exp4`.
using Level = std::int64_t;

constexpr bool needsParentheses(Level context, Level construct) { return construct < context; }

struct Syntax {
    Level level;
    Level first = 0;               ///< asked of the left operand, or of the body
    std::string_view symbol = {};  ///< between the two operands
    Level second = 0;              ///< asked of the right operand
};

inline const Syntax& syntaxOf(const Exp& exp) {
    static constexpr std::array<Syntax, 9> table = {{
        {3},             // EId
        {3},             // EInt
        {2, 2, "", 3},   // EApp
        {1, 1, "+", 2},  // EAdd
        {1, 1, "-", 2},  // ESub
        {2, 2, "*", 3},  // EMul
        {2, 2, "/", 3},  // EDiv
        {3, 3, "%", 4},  // EMod
        {0, 0},          // EAbs
    }};
    return table[static_cast<std::size_t>(exp.kind())];
}

/// The `Notation` that hands an expression's tokens to a consumer, one by one.
template <class Consumer>
class ConcreteNotation {
public:
    explicit ConcreteNotation(Consumer& consumer) : token_(consumer) {}

    bool enter(const Exp& exp) {
        const Exp::Kind kind = exp.kind();
        const Syntax& syntax = syntaxOf(exp);
        const bool enclosed = needsParentheses(std::exchange(context_, syntax.first), syntax.level);
        if (enclosed) token_("(");
        if (kind == Exp::Kind::EId) {
            token_(exp.ident().text().view());
        } else if (kind == Exp::Kind::EInt) {
            token_(exp.integer().decimal().view());
        } else if (kind == Exp::Kind::EAbs) {
            token_("\\");
            token_(exp.ident().text().view());
            token_("->");
        }
        return enclosed;
    }
    void between(const Exp& exp) {
        const Syntax& syntax = syntaxOf(exp);
        if (!syntax.symbol.empty()) token_(syntax.symbol);
        context_ = syntax.second;
    }
    void close() { token_(")"); }

private:
    Consumer& token_;
    Level context_ = 0;  ///< asked of the next node
};

}  // namespace grammar
