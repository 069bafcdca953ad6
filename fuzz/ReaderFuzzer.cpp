/*
 * Runs the constructor form's readers on raw bytes: whatever they accept must, once written, read
 * back equal and unambiguously. Rejected input breaks no law.
 */
#include <cstdint>

#include "Laws.hpp"

namespace grammar {
namespace {

template <Readable T>
void checkLaws(std::string_view text) {
    if (const auto parses = readValue<T>(text)) {
        // The count may exceed 1 here: `Ident (['a'])` has two derivations.
        require(text.ends_with(parses->rest) && parses->count >= 1, "a parse takes a prefix, in at least one way");
        requireOnly(readValue<T>(form(parses->value)), parses->value);
        // Covers the form as a field, where the precedence can call for parentheses.
        requireOnly(readValue<T>(form(parses->value, fieldPrecedence), fieldPrecedence), parses->value);
    }
    if (const auto parses = readList<T>(text)) requireOnly(readList<T>(listForm(parses->value)), parses->value);
}

}  // namespace
}  // namespace grammar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace grammar;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkLaws<Ident>(text);
    checkLaws<Exp>(text);
    checkLaws<Program>(text);
    return 0;
}
