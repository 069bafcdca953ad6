#include "Transcoder.hpp"

#include <langinfo.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "Grammar/Text/Utf8.hpp"

namespace exprcheck {
namespace {

std::string_view takePrefix(std::string_view& input, std::size_t size) {
    const std::string_view prefix = input.substr(0, size);
    input.remove_prefix(size);
    return prefix;
}

/// The index of the first byte from `index` on that is not ASCII, or the size.
std::size_t skipAscii(std::string_view bytes, std::size_t index) {
    for (std::uint64_t eight = 0; index + sizeof eight <= bytes.size(); index += sizeof eight) {
        std::memcpy(&eight, &bytes[index], sizeof eight);  // little-endian, as `Word` demands
        if (const std::uint64_t high = eight & 0x8080808080808080; high != 0) return index + std::countr_zero(high) / 8;
    }
    while (index < bytes.size() && static_cast<std::uint8_t>(bytes[index]) < 0x80) ++index;
    return index;
}

Transcoder::Piece checkAscii(std::string_view& input) {
    const std::string_view valid = takePrefix(input, skipAscii(input, 0));
    return {valid, input.empty() ? 0 : EILSEQ};
}

// The C library would let values beyond U+10FFFF through.
Transcoder::Piece checkUtf8(std::string_view& input) {
    std::size_t valid = 0;
    while ((valid = skipAscii(input, valid)) < input.size()) {
        const auto [code, size] = grammar::utf8Decode(input.substr(valid));
        if (code > grammar::lastCodePoint || (code >= 0xD800 && code <= 0xDFFF)) {
            return {takePrefix(input, valid), code == grammar::DecodedChar::cutOff ? 0 : EILSEQ};
        }
        valid += size;
    }
    return {takePrefix(input, valid)};
}

}  // namespace

Transcoder::Transcoder(Direction direction) {
    const char* locale = nl_langinfo(CODESET);
    const bool utf8 = std::string_view(locale) == "UTF-8";
    if (utf8 || std::string_view(locale) == "ANSI_X3.4-1968") {
        // All that is written beyond ASCII was first read in the same encoding, so output needs no check.
        method_ = direction == Direction::Encode ? Method::PassOn : utf8 ? Method::CheckUtf8 : Method::CheckAscii;
        return;
    }
    iconv_ = direction == Direction::Decode ? iconv_open("UTF-8", locale) : iconv_open(locale, "UTF-8");
    if (reinterpret_cast<std::intptr_t>(iconv_) == -1) {
        method_ = Method::Unavailable;
        openError_ = errno;
    }
}

Transcoder::~Transcoder() {
    if (method_ == Method::Iconv) iconv_close(iconv_);
}

Transcoder::Piece Transcoder::convert(std::string_view& input) {
    if (input.empty()) return {};
    switch (method_) {
        case Method::PassOn: return {takePrefix(input, input.size())};
        case Method::CheckAscii: return checkAscii(input);
        case Method::CheckUtf8: return checkUtf8(input);
        case Method::Iconv: return runIconv(&input);
        default: return {{}, openError_};
    }
}

std::string_view Transcoder::finish() { return method_ == Method::Iconv ? runIconv(nullptr).converted : ""; }

Transcoder::Piece Transcoder::runIconv(std::string_view* input) {
    // The output must never fill up: where that happens between two code points of one character, some versions of
    // the C library repeat the second for ever. No byte gives more than four code points, of four bytes each.
    const std::string_view offered = input != nullptr ? input->substr(0, converted_.size() / 16) : std::string_view();
    char* from = const_cast<char*>(offered.data());
    std::size_t left = offered.size();
    char* to = converted_.data();
    std::size_t room = converted_.size();
    const bool stopped = iconv(iconv_, &from, &left, &to, &room) == static_cast<std::size_t>(-1);
    if (input != nullptr) input->remove_prefix(offered.size() - left);
    return {{converted_.data(), to}, stopped && errno == EILSEQ ? EILSEQ : 0};
}

}  // namespace exprcheck
