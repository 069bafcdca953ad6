/*
 * Joins token text as a tree of shared pieces, so that no join copies a long text; `text` flattens
 * the tree in one walk from left to right.
 */
#include "Grammar/Print/Writer.hpp"

#include <numeric>

#include "Grammar/Text/Utf8.hpp"

// A writer is a text, or a pair of writers neither of which is empty.

namespace grammar {
namespace {

bool isEmpty(const Word& writer) { return writer.shape() == Word::Shape::Bytes && writer.bytes().empty(); }

}  // namespace

Writer operator+(Writer first, Writer second) {
    if (isEmpty(first.word_)) return second;
    if (isEmpty(second.word_)) return first;
    return Writer(Word::ofPair(0, std::move(first), std::move(second)));
}

std::string Writer::text() const {
    std::string text;
    std::vector<const Word*> later;
    // `later` holds the right halves still to be written, so a deep tree takes heap and not call
    // stack. Its last entry is popped only after `next` has taken it.
    for (const Word* next = &word_;; later.pop_back()) {
        for (; next->shape() == Word::Shape::Pair; next = &next->field<Writer>(0).word_) {
            later.push_back(&next->field<Writer>(1).word_);
        }
        text += next->bytes();
        if (later.empty()) return text;
        next = later.back();
    }
}

Writer concatS(const std::vector<Writer>& writers) { return std::accumulate(writers.begin(), writers.end(), Writer()); }

Writer replicateS(std::int64_t count, Writer writer) {
    Writer copies;
    // The piece doubles for each binary digit of the count: for 5, `copies` takes the single
    // piece, then the fourfold one.
    for (; count > 0; count /= 2, writer = writer + writer) {
        if (count % 2 == 1) copies = copies + writer;
    }
    return copies;
}

Writer mkEsc(char32_t quote, char32_t c) {
    Writer itself = utf8Encode(c).view();
    if (c == quote || c == '\\') return "\\" + itself;
    if (c == '\n') return "\\n";
    if (c == '\t') return "\\t";
    return itself;
}

}  // namespace grammar
