#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "Grammar/Lex/ScanInput.hpp"
#include "Grammar/Lex/Token.hpp"

namespace grammar {

/// The tokens of a source, in order, up to its end or up to one `Err` for the first lexical error.
/// It keeps the text and not the tokens: an iterator scans as it is advanced, and reads no further than the
/// character after its token. Each `begin` starts afresh.
class TokenStream {
public:
    class Iterator {
    public:
        using value_type = Token;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Source& source) : input_{&source} { scan(); }

        const Token& operator*() const { return token_; }
        const Token* operator->() const { return &token_; }
        bool operator==(std::default_sentinel_t) const { return ended_; }
        Iterator& operator++() {
            if (token_.kind() == Token::Kind::Err) {
                ended_ = true;
            } else {
                scan();
            }
            return *this;
        }
        void operator++(int) { ++*this; }

    private:
        void scan();

        ScanInput input_;  ///< after the token
        Token token_ = Err(lexStartPos);
        bool ended_ = false;
    };

    explicit TokenStream(Source source) : source_(std::move(source)) {}

    Iterator begin() { return Iterator(source_); }
    static std::default_sentinel_t end() { return {}; }

private:
    Source source_;
};

inline TokenStream tokens(Source text) { return TokenStream(std::move(text)); }

}  // namespace grammar
