#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "Grammar/Lex/Source.hpp"
#include "Transcoder.hpp"

namespace exprcheck {

/// A file or standard input, read and decoded on demand. A file that cannot be opened ends the run at once; a failure
/// to read or decode ends it only when the scanner asks for the first character that cannot be had.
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
    using Block = std::array<char, 65536>;

    std::string_view nextPiece();
    bool readMore();

    int descriptor_;  // first: opening names the input, and the members below may run out of memory
    bool ended_ = false;
    Transcoder decoder_{Transcoder::Direction::Decode};
    std::string_view undecoded_;  ///< the bytes of the block that are not yet decoded
    std::unique_ptr<Block> block_ = std::make_unique_for_overwrite<Block>();
};

}  // namespace exprcheck
