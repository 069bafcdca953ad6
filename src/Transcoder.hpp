#pragma once

#include <iconv.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace exprcheck {

/// Converts between the locale's encoding and the UTF-8 of the library, in one direction. It tolerates nothing, and
/// allocates nothing once it is made.
class Transcoder {
public:
    enum class Direction : std::uint8_t { Decode, Encode };

    struct Piece {
        std::string_view converted;  ///< whole characters; lasts until the next call, and as long as the input does
        int error = 0;               ///< why the input cannot be converted further, or 0 if it may only be cut short
    };

    explicit Transcoder(Direction direction);
    Transcoder(const Transcoder&) = delete;
    ~Transcoder();

    /// Converts a prefix of the input and takes it off. Call again until nothing comes.
    Piece convert(std::string_view& input);

    /// What has been held back in case a combining character followed.
    std::string_view finish();

private:
    enum class Method : std::uint8_t { PassOn, CheckAscii, CheckUtf8, Iconv, Unavailable };

    Piece runIconv(std::string_view* input);

    Method method_ = Method::Iconv;
    iconv_t iconv_ = nullptr;
    int openError_ = 0;
    std::array<char, 4096> converted_;
};

}  // namespace exprcheck
