/*
 * Turns syntax trees and plain values into documents. Trees go through `prPrec`, which settles
 * their parentheses; the other kinds are first spelled out as text and become a single token.
 */
#include "Grammar/Print/Print.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace grammar {
namespace {

/// The generic decimal form of a number that is finite and has no minus sign.
std::string decimalMagnitude(double value) {
    // `to_chars` writes no terminator, so the zero fill is what ends the string read from the
    // buffer below.
    std::array<char, 32> buffer{};
    std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific);
    const std::string scientific = buffer.data();  // d.ddde+xx, or de+xx
    const std::size_t mark = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(mark + 1));
    std::string digits = scientific.substr(0, mark);
    std::erase(digits, '.');

    if (exponent == -1) return "0." + digits;
    const bool fixed = exponent >= 0 && exponent < 7;
    // The number of digits before the point. For 100.0, digits `1` and exponent 2 give 3, and
    // padding to `1000` makes `100.0`; for 0.05, the point stays after the first digit, giving
    // `5.0e-2`.
    const std::size_t point = fixed ? exponent + 1 : 1;
    if (digits.size() <= point) digits.resize(point + 1, '0');
    digits.insert(point, 1, '.');
    return fixed ? digits : digits + 'e' + std::to_string(exponent);
}

}  // namespace

Doc printString(std::string_view text) {
    std::string characters;
    for (const char byte : text) {
        // Only ASCII is ever escaped, so the bytes of any other character pass one by one.
        const auto code = static_cast<unsigned char>(byte);
        characters += code < 0x80 ? mkEsc('"', code).text() : std::string{byte};
    }
    return doc(concatS({"\"", characters, "\""}));
}

Doc prt(Level level, const Program& program) {
    return prPrec(level, 0, concatD({doc("main"), doc("="), prt(0, program.exp())}));
}

Doc prt(Level level, const Exp& exp) { return prPrec(level, syntaxOf(exp).level, Doc(exp)); }

Doc prt(Level, const Ident& ident) { return doc(ident.text()); }

Doc prt(Level, const Integer& value) { return doc(value.decimal()); }

Doc prt(Level, double value) {
    // Comes before the sign test, so a NaN never gets a minus.
    if (std::isnan(value)) return doc("NaN");
    const Writer magnitude = std::isinf(value) ? "Infinity" : decimalMagnitude(std::fabs(value));
    // The sign bit, unlike a comparison with zero, also catches negative zero, which prints as
    // `-0.0`.
    return doc(std::signbit(value) ? "-" + magnitude : magnitude);
}

Doc prt(Level, char32_t character) { return doc(concatS({"'", mkEsc('\'', character), "'"})); }

}  // namespace grammar
