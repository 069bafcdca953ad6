#pragma once

#include <string>
#include <string_view>

namespace grammar {

/// The text that a double-quoted literal stands for. Drops the first character, whatever it is, and a double quote
/// that ends the literal; resolves `\"`, `\\`, `\'`, `\n`, `\t`, `\r` and `\f`, and keeps any other backslash.
std::string unescapeInitTail(std::string_view literal);

}  // namespace grammar
