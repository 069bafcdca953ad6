#pragma once

#include <array>
#include <cstdint>

// The lexical definition of the language: an automaton over the UTF-8 form of the source.
// The language is in states 0, 3, 5, 6, 16 and 18 to 24. All others only step over a long character in a comment.

namespace grammar {

/// What a state accepts: nothing, a lexeme that an action makes a token of, or a lexeme that is skipped.
struct LexAcc {
    enum class Kind : std::uint8_t { LexAccNone, LexAcc, LexAccSkip };

    Kind kind;
    std::uint8_t action = 0;  ///< for `LexAcc`: an index into `lex_actions`
};

namespace automaton {

inline constexpr int noState = -1;

/// The bytes from `first` to `last` lead to `next`. Where two moves of a state overlap, the later one holds.
struct Move {
    int first = 0;
    int last = -1;
    int next = noState;
};

struct State {
    LexAcc accept;
    int base;   ///< where the state's row lies in the packed tables
    int deflt;  ///< the next state that the row does not store
    std::array<Move, 13> moves;
};

inline constexpr LexAcc none = {LexAcc::Kind::LexAccNone};
inline constexpr LexAcc skip = {LexAcc::Kind::LexAccSkip};
constexpr LexAcc action(std::uint8_t number) { return {LexAcc::Kind::LexAcc, number}; }

// clang-format off
inline constexpr std::array<State, 30> states = {{
    // 0: the start of every lexeme
    {none, -8, -1, {{{'\t', '\r', 23}, {' ', ' ', 23}, {'%', '%', 21}, {'(', '+', 21}, {'-', '-', 22}, {'/', '/', 21},
                     {'0', '9', 18}, {'=', '=', 21}, {'A', 'Z', 19}, {'\\', '\\', 21}, {'a', 'z', 19}, {'{', '{', 3},
                     {0xC3, 0xC3, 20}}}},
    // 1, 2: in a block comment, after 0xE0 and after 0xF0
    {none, 60, -1, {{{0x80, 0x80, 25}, {0x81, 0xFF, 17}}}},
    {none, 188, -1, {{{0x80, 0x80, 1}, {0x81, 0xFF, 27}}}},
    // 3: after a left brace
    {none, -39, -1, {{{'-', '-', 5}}}},
    // 4: in a block comment, one byte of a character left, at most 0xBF
    {none, -76, 5, {{{0x00, 0xBF, 5}}}},
    // 5: in a block comment
    {none, 399, 5, {{{0x00, 0x7F, 5}, {'-', '-', 24},
                     {0xC2, 0xC2, 25}, {0xC3, 0xDE, 17}, {0xDF, 0xDF, 4}, {0xE0, 0xE0, 1}, {0xE1, 0xEE, 27},
                     {0xEF, 0xEF, 26}, {0xF0, 0xF0, 2}, {0xF1, 0xF3, 28}, {0xF4, 0xF4, 29}}}},
    // 6: a closed block comment
    {skip, 0, -1, {}},
    // 7, 8, 9: in a line comment, three bytes, two bytes and one byte of a character left
    {none, 0, 8, {{{0x00, 0xFF, 8}}}},
    {none, 0, 9, {{{0x00, 0xFF, 9}}}},
    {none, 0, 16, {{{0x00, 0xFF, 16}}}},
    // 10, 11, 12: in a line comment, after 0xF4, after 0xEF, and before a last byte of at most 0xBF
    {none, 512, 8, {{{0x00, 0x8E, 8}, {0x8F, 0x8F, 11}}}},
    {none, 254, 9, {{{0x00, 0xBE, 9}, {0xBF, 0xBF, 12}}}},
    {none, 576, 16, {{{0x00, 0xBF, 16}}}},
    // 13, 14, 15: in a line comment, after 0xF0, after 0xE0, and before a last byte of at least 0x80
    {none, 704, -1, {{{0x80, 0x80, 14}, {0x81, 0xFF, 8}}}},
    {none, 832, -1, {{{0x80, 0x80, 15}, {0x81, 0xFF, 9}}}},
    {none, 1088, 16, {{{0x80, 0xFF, 16}}}},
    // 16: in a line comment
    {skip, 1206, 16, {{{0x00, 0x7F, 16}, {'\n', '\n', noState},
                       {0xC2, 0xC2, 15}, {0xC3, 0xDE, 9}, {0xDF, 0xDF, 12}, {0xE0, 0xE0, 14}, {0xE1, 0xEE, 8},
                       {0xEF, 0xEF, 11}, {0xF0, 0xF0, 13}, {0xF1, 0xF3, 7}, {0xF4, 0xF4, 10}}}},
    // 17: in a block comment, one byte of a character left
    {none, 0, 5, {{{0x00, 0xFF, 5}}}},
    // 18: an integer
    {action(3), -41, -1, {{{'0', '9', 18}}}},
    // 19: an identifier
    {action(2), 1423, -1, {{{'\'', '\'', 19}, {'0', '9', 19}, {'A', 'Z', 19}, {'_', '_', 19}, {'a', 'z', 19},
                            {0xC3, 0xC3, 20}}}},
    // 20: after 0xC3, which begins the Latin-1 letters and the multiplication and division signs among them
    {none, 1089, -1, {{{0x80, 0x96, 19}, {0x98, 0xB6, 19}, {0xB8, 0xBF, 19}}}},
    // 21: a symbol that cannot go on
    {action(1), 0, -1, {}},
    // 22: a hyphen
    {action(0), -26, -1, {{{'-', '-', 16}, {'>', '>', 21}}}},
    // 23: white space
    {skip, 1272, -1, {{{'\t', '\r', 23}, {' ', ' ', 23}}}},
    // 24: in a block comment, after a hyphen
    {none, 1501, 5, {{{0x00, 0x7F, 5}, {'-', '-', 24}, {'}', '}', 6},
                      {0xC2, 0xC2, 25}, {0xC3, 0xDE, 17}, {0xDF, 0xDF, 4}, {0xE0, 0xE0, 1}, {0xE1, 0xEE, 27},
                      {0xEF, 0xEF, 26}, {0xF0, 0xF0, 2}, {0xF1, 0xF3, 28}, {0xF4, 0xF4, 29}}}},
    // 25, 26: in a block comment, before a last byte of at least 0x80, and after 0xEF
    {none, 1757, 5, {{{0x80, 0xFF, 5}}}},
    {none, 1356, 17, {{{0x00, 0xBE, 17}, {0xBF, 0xBF, 4}}}},
    // 27, 28, 29: in a block comment, two bytes left, three bytes left, and after 0xF4
    {none, 0, 17, {{{0x00, 0xFF, 17}}}},
    {none, 0, 27, {{{0x00, 0xFF, 27}}}},
    {none, 1742, 27, {{{0x00, 0x8E, 27}, {0x8F, 0x8F, 26}}}},
}};
// clang-format on

}  // namespace automaton
}  // namespace grammar
