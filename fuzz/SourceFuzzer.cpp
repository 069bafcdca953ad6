/*
 * Checks the path from bytes to tree and back. The same bytes are decoded at once and in small
 * steps, and both must give the same tokens. A tree parsed from them must survive both the
 * linearized and the constructor form; a failed parse must carry its message.
 */
#include <algorithm>
#include <clocale>
#include <cstdint>

#include "Grammar/Par/Parser.hpp"
#include "Grammar/Print/Render.hpp"
#include "Laws.hpp"
#include "Transcoder.hpp"

namespace grammar {
namespace {

/// Decodes the bytes as if they came `step` at a time, as far as they are valid.
class Decoding {
public:
    Decoding(std::string_view bytes, std::size_t step) : rest_(bytes), step_(step) {}

    std::string_view nextPiece() {
        for (std::size_t size = step_;; size += step_) {
            std::string_view arrived = rest_.substr(0, size);
            const auto [text, error] = decoder_.convert(arrived);
            // Nothing decoded and no error means that the step ended inside a character, so a
            // longer prefix is tried: with steps of 1, a two-byte `ö` comes out at size 2. An
            // empty piece is returned only when an error or the end of the bytes stops the
            // decoding.
            if (text.empty() && error == 0 && size < rest_.size()) continue;
            rest_.remove_prefix(text.size());
            return text;
        }
    }

private:
    std::string_view rest_;
    std::size_t step_;
    exprcheck::Transcoder decoder_{exprcheck::Transcoder::Direction::Decode};
};

void checkLaws(std::string_view bytes) {
    Decoding atOnce(bytes, bytes.size());
    // Gives steps of 1 to 5, for example 3 for 12 bytes. A step of 0 would never advance through
    // bytes that are not empty.
    Decoding inPieces(bytes, bytes.size() % 5 + 1);
    TokenStream whole = myLexer(atOnce.nextPiece());
    TokenStream pieced = myLexer(Source([&inPieces] { return inPieces.nextPiece(); }));
    require(std::ranges::equal(whole, pieced), "the tokens do not depend on how the bytes arrive");

    const Either<Program> result = pProgram(whole);
    if (!result.isRight()) {
        require(result.left().starts_with("syntax error at "), "a failure has its message");
        return;
    }
    const Program& tree = result.right();
    const Either<Program> again = pProgram(myLexer(printTree(tree)));
    require(again.isRight() && again.right() == tree, "the linearized form parses back equal");
    requireOnly(readValue<Program>(form(tree)), tree);
}

}  // namespace
}  // namespace grammar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the locale is set once per process, before the first input is decoded.
    static const bool hasLocale = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    grammar::require(hasLocale, "there is a UTF-8 locale");
    grammar::checkLaws({reinterpret_cast<const char*>(data), size});
    return 0;
}
