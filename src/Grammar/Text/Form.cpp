#include "Grammar/Text/Form.hpp"

#include "Grammar/Text/Characters.hpp"

namespace grammar {
namespace {

constexpr bool standsForItself(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

/// Writes the first character of the text as an escape, and gives the text after it.
std::string_view writeEscape(Sink& out, std::string_view text) {
    const auto [c, size] = utf8Decode(text);
    const std::string_view rest = text.substr(size);
    out << '\\';
    // `\&` stands for nothing: it keeps the next character from being read as part of the escape.
    if (c > 0x7F) {
        out << Integer(c > lastCodePoint ? U'\uFFFD' : c).decimal().view()
            << (!rest.empty() && isDigit(rest.front()) ? "\\&" : "");
    } else if (c == 0x7F) {
        out << "DEL";
    } else if (c == '"' || c == '\\') {
        out << text.front();
    } else if (c >= '\a' && c <= '\r') {
        out << controlLetters[c - '\a'];
    } else {
        out << controlNames[c] << (controlNames[c] == "SO" && rest.starts_with('H') ? "\\&" : "");
    }
    return rest;
}

}  // namespace

void writeQuoted(Sink& out, std::string_view text) {
    out << '"';
    while (!text.empty()) {
        if (standsForItself(text.front())) {
            out << text.front();
            text.remove_prefix(1);
        } else {
            text = writeEscape(out, text);
        }
    }
    out << '"';
}

void writeDecimal(Sink& out, Precedence precedence, const Integer& value) {
    writeEnclosed(out, precedence > 6 && value.isNegative(), [&] { out << value.decimal().view(); });
}

}  // namespace grammar
