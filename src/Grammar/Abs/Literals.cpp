#include "Grammar/Abs/Literals.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "Grammar/Text/Characters.hpp"

namespace grammar {
namespace {

/// Takes the prefix if the text has it. Skips no white space.
bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool takeOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

std::string_view takeWhile(std::string_view& text, auto belongs) {
    const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
    text.remove_prefix(run.size());
    return run;
}

struct Digits {
    std::string_view text;
    int base;
};

Digits takeDigits(std::string_view& text, int base) {
    const auto isDigitOfBase = [base](char c) {
        return isDigit(c) ? c - '0' < base : base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    };
    return {takeWhile(text, isDigitOfBase), base};
}

/// Digits after the letter that names their base. Takes nothing unless both are there.
std::optional<Digits> takeBasedDigits(std::string_view& text) {
    std::string_view rest = text;
    const int base = takeOneOf(rest, "xX") ? 16 : takeOneOf(rest, "oO") ? 8 : 0;
    const Digits digits = takeDigits(rest, base);
    if (digits.text.empty()) return std::nullopt;
    text = rest;
    return digits;
}

bool startsFractionOrExponent(std::string_view text) {
    if (takeOneOf(text, "eE")) {
        takeOneOf(text, "+-");
    } else if (!take(text, ".")) {
        return false;
    }
    return !text.empty() && isDigit(text.front());
}

std::optional<char32_t> codePoint(Digits digits) {
    std::uint32_t code = 0;
    const char* first = digits.text.data();
    const std::errc error = std::from_chars(first, first + digits.text.size(), code, digits.base).ec;
    if (error != std::errc() || code > lastCodePoint) return std::nullopt;
    return code;
}

/// What follows a backslash and stands for one character.
std::optional<char32_t> takeEscape(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    if (takeOneOf(text, "\\\"'")) return first;
    if (takeOneOf(text, controlLetters)) return '\a' + controlLetters.find(first);
    if (take(text, "^")) {
        if (text.empty() || text.front() < '@' || text.front() > '_') return std::nullopt;
        return std::exchange(text, text.substr(1)).front() - '@';
    }
    if (take(text, "DEL")) return 0x7F;
    // In the order of the codes, SOH is tried before its prefix SO.
    for (char32_t code = 0; code < controlNames.size(); ++code) {
        if (take(text, controlNames[code])) return code;
    }
    if (const auto digits = takeBasedDigits(text)) return codePoint(*digits);
    return codePoint(takeDigits(text, 10));
}

/// One character inside a literal, escaped or not.
std::optional<char32_t> takeLiteralCharacter(std::string_view& text) {
    if (take(text, "\\")) return takeEscape(text);
    if (text.empty()) return std::nullopt;
    const auto [code, size] = utf8Decode(text);
    if (code > lastCodePoint) return std::nullopt;
    text.remove_prefix(size);
    return code;
}

}  // namespace

bool takeMark(std::string_view& text, char mark) {
    text = skipWhite(text);
    return take(text, {&mark, 1});
}

std::string_view takeName(std::string_view& text) {
    text = skipWhite(text);
    // A letter beyond ASCII would belong to the name too. Stopping at it comes to the same: no token that may follow
    // a constructor's name begins beyond ASCII, so the reading fails there.
    return takeWhile(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '\'';
    });
}

std::optional<Integer> takeNumber(std::string_view& text) {
    text = skipWhite(text);
    const Digits decimal = takeDigits(text, 10);
    if (decimal.text.empty() || startsFractionOrExponent(text)) return std::nullopt;
    const Digits digits = decimal.text == "0" ? takeBasedDigits(text).value_or(decimal) : decimal;
    return Integer::fromDigits(digits.text, digits.base);
}

std::optional<std::string> takeString(std::string_view& text) {
    if (!takeMark(text, '"')) return std::nullopt;
    std::string characters;
    while (!take(text, "\"")) {
        if (take(text, "\\&")) continue;
        if (text.starts_with('\\') && startsWhite(text.substr(1))) {  // a gap: white space between two backslashes
            text.remove_prefix(1);
            if (!takeMark(text, '\\')) return std::nullopt;
            continue;
        }
        const auto character = takeLiteralCharacter(text);
        if (!character) return std::nullopt;
        characters += utf8Encode(*character).view();
    }
    return characters;
}

std::optional<char32_t> takeCharacter(std::string_view& text) {
    if (!takeMark(text, '\'') || text.starts_with('\'')) return std::nullopt;
    const auto character = takeLiteralCharacter(text);
    return take(text, "'") ? character : std::nullopt;
}

}  // namespace grammar
