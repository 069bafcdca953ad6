#pragma once

#include <string>

#include "Grammar/Print/Print.hpp"
#include "Grammar/Text/Sink.hpp"

namespace grammar {

/// Lays a document out. Tokens are separated by a blank, but none follows "(" or "[", none precedes ")", "]", "," or
/// ";", and none is added next to white space that follows. A ";" ends its line. Braces stand on lines of their own
/// and indent what they enclose by two blanks. White tokens at the end are dropped.
void render(Sink& out, const Doc& document);

inline std::string render(const Doc& document) {
    return collect([&](Sink& out) { render(out, document); });
}

/// A value in concrete syntax.
void printTree(Sink& out, const Print auto& value) { render(out, prt(0, value)); }

std::string printTree(const Print auto& value) {
    return collect([&](Sink& out) { printTree(out, value); });
}

}  // namespace grammar
