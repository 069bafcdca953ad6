#pragma once

#include <array>
#include <string_view>

#include "Grammar/Lex/Source.hpp"
#include "Transcoder.hpp"

namespace exprcheck {

/// A file or standard input, read and decoded on demand. Whatever goes wrong with it ends the run, but only when the
/// scanner asks for the first character that cannot be had.
class Input {
public:
    /// Standard input.
    Input();
    explicit Input(const char* fileName);
    Input(const Input&) = delete;
    ~Input();

    /// The text, which must not outlive the input.
    grammar::Source text();

private:
    std::string_view nextPiece();
    bool readMore();

    int descriptor_;
    bool ended_ = false;
    Transcoder decoder_{Transcoder::Direction::Decode};
    std::string_view undecoded_;  ///< the end of what has been read into the block
    std::array<char, 32768> block_;
};

}  // namespace exprcheck
