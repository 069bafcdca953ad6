#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Grammar/Text/Sink.hpp"
#include "Transcoder.hpp"

namespace exprcheck {

/// Standard output, buffered and in the locale's encoding. It allocates nothing once it is made, so it can still be
/// flushed when memory has run out.
class Output {
public:
    /// Is given the error number of a failed write, and does not return.
    using FailureHandler = void (*)(int error);

    explicit Output(FailureHandler onFailure);

    grammar::Sink& text() { return text_; }

    /// Writes bytes as they are, whatever the encoding: a file name need not be text.
    void writeBytes(std::string_view bytes);

    void flush();

private:
    void encode(std::string_view text);
    void store(std::string_view bytes);
    void writeStored();

    FailureHandler onFailure_;
    grammar::Sink text_;
    Transcoder encoder_{Transcoder::Direction::Encode};
    std::size_t size_ = 0;
    std::array<char, 65536> stored_;
};

}  // namespace exprcheck
