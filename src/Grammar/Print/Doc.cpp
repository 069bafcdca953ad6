/*
 * Builds larger documents by joining smaller ones, without copying their tokens.
 */
#include "Grammar/Print/Doc.hpp"

#include <numeric>

namespace grammar {

// The fold starts from the empty document, which an empty list therefore gives.
Doc concatD(const std::vector<Doc>& documents) { return std::accumulate(documents.begin(), documents.end(), Doc()); }

Doc parenth(Doc document) { return doc("(") + std::move(document) + doc(")"); }

Doc prPrec(Level context, Level construct, Doc document) {
    return needsParentheses(context, construct) ? parenth(std::move(document)) : std::move(document);
}

}  // namespace grammar
