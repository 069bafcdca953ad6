/*
 * Extends the kept text by one piece; an empty piece ends it for good.
 */
#include "Grammar/Lex/Source.hpp"

#include <new>

namespace grammar {

bool Source::fetch() {
    if (pieceLost_) throw std::bad_alloc();
    const std::string_view piece = supplier_ ? supplier_() : "";
    if (piece.empty()) supplier_ = nullptr;
    // The supplier has already moved on, so a failed append would leave a gap in the text.
    pieceLost_ = true;  // unless the next line returns
    bytes_.append(piece);
    pieceLost_ = false;
    return !piece.empty();
}

}  // namespace grammar
