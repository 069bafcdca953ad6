#include "Grammar/Print/Render.hpp"

#include <cstdint>
#include <string_view>
#include <utility>

#include "Grammar/Text/Characters.hpp"

namespace grammar {
namespace {

/// Writes each token as it comes. What follows a token depends on the text after it, so that is left owing, and is
/// settled by a later token or by the end: nothing is ever looked at twice.
class Layout {
public:
    explicit Layout(Sink& out) : out_(out) {}

    void operator()(std::string_view token) {
        const char mark = token.size() == 1 ? token.front() : '\0';
        const Owed owed = std::exchange(owed_, Owed::Nothing);
        if (owed == Owed::LineAfterBrace && mark == ';') return endLineWith(";");
        if (owed == Owed::LineAfterBrace || owed == Owed::LineIfMore) endLineWith("");
        if (mark == '{' || mark == '}') return brace(mark);

        if (std::exchange(atLineStart_, false)) indent();
        const bool closer = mark == ')' || mark == ']' || mark == ',' || mark == ';';
        const bool blank = owed == Owed::Blank || (owed == Owed::BlankUnlessCloser && !closer);
        if (skipWhite(token).empty()) {
            heldWhite_ += token;
            if (blank && token.empty()) owed_ = Owed::Blank;
            return;
        }
        releaseWhite();
        if (blank && !startsWhite(token)) out_ << ' ';
        out_ << token;
        if (mark != '(' && mark != '[') owed_ = mark == ';' ? Owed::LineIfMore : Owed::BlankUnlessCloser;
    }

    void finish() {
        if (owed_ == Owed::LineAfterBrace) endLineWith("");
    }

private:
    enum class Owed : std::uint8_t {
        Nothing,
        BlankUnlessCloser,  ///< after an ordinary token
        Blank,              ///< after an ordinary token and then empty ones, which hide a closer from it
        LineIfMore,         ///< after ";"
        LineAfterBrace,     ///< after "}", which a ";" may still join
    };

    void brace(char mark) {
        releaseWhite();
        if (!std::exchange(atLineStart_, false)) out_ << '\n';
        if (mark == '{') {
            indent();
            endLineWith("{");
            ++level_;
        } else {
            --level_;
            indent();
            out_ << '}';
            owed_ = Owed::LineAfterBrace;
        }
    }

    void endLineWith(std::string_view text) {
        out_ << text << '\n';
        atLineStart_ = true;
    }

    void indent() {
        for (std::int64_t i = 0; i < level_; ++i) out_ << "  ";
    }

    void releaseWhite() {
        if (heldWhite_.empty()) return;
        out_ << heldWhite_;
        heldWhite_.clear();
    }

    Sink& out_;
    std::int64_t level_ = 0;    ///< of indentation; may fall below 0
    bool atLineStart_ = false;  ///< a line has been ended, and the next is not yet indented
    Owed owed_ = Owed::Nothing;
    std::string heldWhite_;  ///< white tokens, which are written only if something visible follows
};

}  // namespace

void render(Sink& out, const Doc& document) {
    Layout layout(out);
    document.forEachToken(layout);
    layout.finish();
}

}  // namespace grammar
