#pragma once

#include <cstdint>
#include <ranges>
#include <utility>

#include "Grammar/Lex/Token.hpp"
#include "Grammar/Par/Either.hpp"
#include "Grammar/Par/ParseError.hpp"
#include "Grammar/Par/Stacks.hpp"
#include "Grammar/Par/Tables.hpp"

namespace grammar {

/// One run of the LR automaton over a token list. It knows the grammar only through the tables, and asks for a token
/// only after a shift.
template <class Value, TokenList List>
class Engine {
public:
    // Flattened, so that the steps and the rules' actions become one loop.
    [[gnu::flatten]] static Either<Value> parseFrom(ParseState start, List& list) {
        Engine engine(start, list);
        engine.nextToken();
        return engine.parseAction();
    }

private:
    /// The tokens that have not been shifted; the first is the lookahead.
    struct Remaining {
        std::ranges::iterator_t<List> first;
        std::ranges::sentinel_t<List> last;

        auto begin() { return std::move(first); }
        auto end() const { return last; }
    };

    Engine(ParseState start, List& list) : state_(start), tokens_{std::ranges::begin(list), std::ranges::end(list)} {}

    static Terminal terminalOf(const Token& token) {
        if (token.kind() == Token::Kind::Err) return Terminal::Error;
        const Tok& tok = token.tok();
        const auto reserved = [](const Text&, std::int64_t id) {
            return id >= 1 && id <= static_cast<int>(Terminal::Main) ? static_cast<Terminal>(id) : Terminal::Error;
        };
        const auto literal = [&tok] {
            if (tok.kind() == Tok::Kind::TV) return Terminal::L_Ident;
            return tok.kind() == Tok::Kind::TI ? Terminal::L_integ : Terminal::Error;
        };
        return TS(tok, reserved, literal);
    }

    void nextToken() { terminal_ = tokens_.first == tokens_.last ? Terminal::Eof : terminalOf(*tokens_.first); }

    /// Follows the tables until the result is known.
    Either<Value> parseAction() {
        while (terminal_ != Terminal::Error) {
            const int code = lookupAction(state_, terminal_);
            if (ActionCode::isReduce(code)) {
                reduceRule(ActionCode::reducedRule(code));
            } else if (ActionCode::isShift(code)) {
                shiftToken(ActionCode::shiftedState(code));
            } else {
                return code == ActionCode::accept ? acceptParse() : failParse();
            }
        }
        return failParse();
    }

    void shiftToken(ParseState next) {
        states_.push(std::exchange(state_, next));
        const bool hasValue = terminal_ == Terminal::L_Ident || terminal_ == Terminal::L_integ;
        if (hasValue) values_.push((*tokens_.first).tok().text());
        ++tokens_.first;
        nextToken();
    }

    /// Finds the rule by a search that the compiler turns into one jump. Each rule thus gets its own copy of the
    /// reduction, with its row of the table folded in.
    template <int candidate = 0>
    void reduceRule(int number) {
        constexpr Rule rule = ruleTable[candidate];
        if (number == candidate) {
            rule.build(values_);
            // The current state is not on the stack, so one state fewer comes off it than the rule has symbols.
            state_ = gotoState(states_.expose(rule.length - 1), rule.left);
        } else if constexpr (candidate + 1 < ruleTable.size()) {
            reduceRule<candidate + 1>(number);
        }
    }

    Either<Value> acceptParse() { return Right<Value>{Value(values_.pop<Exp>())}; }

    /// No rule recovers from an error, so the first one ends the parse.
    Either<Value> failParse() { return parseError(tokens_); }

    ParseState state_;
    ParseIntList states_;
    ParseStk values_;
    Remaining tokens_;
    Terminal terminal_ = Terminal::Error;  ///< of the lookahead
};

}  // namespace grammar
