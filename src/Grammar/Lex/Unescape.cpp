/*
 * Walks the literal once from the left, shrinking a view from its front.
 */
#include "Grammar/Lex/Unescape.hpp"

#include "Grammar/Text/Utf8.hpp"

namespace grammar {

std::string unescapeInitTail(std::string_view literal) {
    // The strings run in parallel: `n`, at index 3 here, finds its newline at index 3 of
    // `meanings`.
    constexpr std::string_view escapes = "\"\\'ntrf";
    constexpr std::string_view meanings = "\"\\'\n\t\r\f";

    if (literal.empty()) return {};
    std::string text;
    for (std::string_view rest = literal.substr(utf8Decode(literal).size); !rest.empty() && rest != "\"";) {
        const std::size_t escape = rest.size() > 1 && rest[0] == '\\' ? escapes.find(rest[1]) : std::string_view::npos;
        const bool resolved = escape != std::string_view::npos;
        text += resolved ? meanings[escape] : rest[0];
        rest.remove_prefix(resolved ? 2 : 1);
    }
    return text;
}

}  // namespace grammar
