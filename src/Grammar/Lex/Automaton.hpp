#pragma once

#include <cstdint>
#include <utility>

#include "Grammar/Lex/ScanInput.hpp"
#include "Grammar/Lex/Tables.hpp"

namespace grammar {

/// The last accepting state that a scan has passed: none yet, one with an action, or one whose lexeme is skipped.
struct LexLastAcc {
    enum class Kind : std::uint8_t { LexNone, LexLastAcc, LexLastSkip };

    Kind kind = Kind::LexNone;
    std::uint8_t action = 0;
    ScanInput after = {};     ///< the input after the lexeme
    std::int64_t length = 0;  ///< of the lexeme, in characters
};

/// Runs the automaton until a byte has no transition or the source ends. Gives the longest match, and the input at
/// which the automaton stopped. No rule of this language looks at the user state or at the start of the lexeme.
template <class UserState>
inline std::pair<LexLastAcc, ScanInput> lex_scan_tkn(const UserState& /*user*/, const ScanInput& /*start*/,
                                                     std::int64_t length, ScanInput input, std::int64_t state,
                                                     LexLastAcc last) {
    for (;;) {
        const LexAcc accept = quickIndex(lex_accept, state);
        if (accept.kind == LexAcc::Kind::LexAcc) last = {LexLastAcc::Kind::LexLastAcc, accept.action, input, length};
        if (accept.kind == LexAcc::Kind::LexAccSkip) last = {LexLastAcc::Kind::LexLastSkip, 0, input, length};

        auto next = lexGetByte(input);  // not const, here and in the callers: GCC 12 would keep it out of registers
        if (!next) return {last, input};
        state = lexNextState(state, next->byte);
        if (state == automaton::noState) return {last, input};
        length += !isContinuation(next->byte);
        input = next->after;
    }
}

}  // namespace grammar
