#include "Grammar/Lex/Source.hpp"

namespace grammar {

bool Source::fetch() {
    const std::string_view piece = supplier_ ? supplier_() : "";
    if (piece.empty()) supplier_ = nullptr;
    bytes_.append(piece);
    return !piece.empty();
}

}  // namespace grammar
