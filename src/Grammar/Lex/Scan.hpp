#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "Grammar/Lex/Automaton.hpp"
#include "Grammar/Lex/ReservedWords.hpp"
#include "Grammar/Lex/Token.hpp"

namespace grammar {

/// Makes the token of a lexeme, given its position and its text.
using LexAction = Token (*)(const Posn&, std::string_view);

inline Token lex_action_3(const Posn& posn, std::string_view symbol) { return PT(posn, eitherResIdent(TV, symbol)); }
inline constexpr auto& lex_action_4 = lex_action_3;  // a word is looked up just as a symbol is
inline Token lex_action_5(const Posn& posn, std::string_view digits) { return PT(posn, TI(digits)); }

/// By action number, which is not the number in the name: 0 the hyphen, 1 other symbols, 2 identifiers, 3 integers.
inline constexpr std::array<LexAction, 4> lex_actions = {lex_action_3, lex_action_3, lex_action_4, lex_action_5};

/// The outcome of one scan.
struct LexReturn {
    enum class Kind : std::uint8_t { LexEOF, LexError, LexSkip, LexToken };

    Kind kind;
    ScanInput input;             ///< after the lexeme; for `LexError`, where the automaton stopped
    std::int64_t length = 0;     ///< of the lexeme, in characters
    LexAction action = nullptr;  ///< for `LexToken`
};

/// Scans one lexeme. The only start code is 0.
template <class UserState>
inline LexReturn lexScanUser(const UserState& user, const ScanInput& input, std::int64_t startCode) {
    auto [last, stop] = lex_scan_tkn(user, input, 0, input, startCode, LexLastAcc());
    switch (last.kind) {
        case LexLastAcc::Kind::LexLastAcc:
            return {LexReturn::Kind::LexToken, last.after, last.length, lex_actions[last.action]};
        case LexLastAcc::Kind::LexLastSkip: return {LexReturn::Kind::LexSkip, last.after, last.length};
        default: return {lexGetByte(input) ? LexReturn::Kind::LexError : LexReturn::Kind::LexEOF, stop};
    }
}

inline LexReturn lexScan(const ScanInput& input, std::int64_t startCode) {
    return lexScanUser(std::monostate(), input, startCode);
}

}  // namespace grammar
