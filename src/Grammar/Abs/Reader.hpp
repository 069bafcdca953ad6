#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Grammar/Abs/Tree.hpp"
#include "Grammar/Text/Form.hpp"

// Reads the constructor form back. Beyond what the writer writes it accepts white space, redundant parentheses,
// `0x` and `0o` numbers, further escapes, and a text given as a list of characters.

namespace grammar {

template <class T>
concept Readable = std::same_as<T, Ident> || std::same_as<T, Exp> || std::same_as<T, Program>;

/// A place in a text, from which values are read one after another: the steps of a larger reader.
/// A step that fails gives nothing and leaves the reader as it was.
class Reader {
public:
    /// The text must outlive the reader.
    explicit Reader(std::string_view text) : rest_(text) {}

    template <Readable T>
    std::optional<T> value(Precedence precedence);

    template <Readable T>
    std::optional<std::vector<T>> list();

    /// The text after the last token read. A larger reader drops from it what it reads by itself.
    std::string_view& rest() { return rest_; }

    /// In how many ways all that has been read can be derived. A character list in k pairs of parentheses has k + 1
    /// derivations, and these multiply across fields.
    Integer parseCount() const;

private:
    class Step;

    std::string_view rest_;
    std::vector<Integer> factors_;  ///< of the parse count
};

/// The parses of a prefix of a text. They are all equal, and can be far too many to store, so one stands for all.
template <class T>
struct Parses {
    T value;
    std::string_view rest;  ///< a view of the text that was given
    Integer count;          ///< at least 1
};

/// Reads the value that a text begins with; nothing when there is no parse.
template <Readable T>
std::optional<Parses<T>> readValue(std::string_view text, Precedence precedence = 0) {
    Reader reader(text);
    auto value = reader.value<T>(precedence);
    if (!value) return std::nullopt;
    return Parses<T>{std::move(*value), reader.rest(), reader.parseCount()};
}

/// Reads the list form that a text begins with; nothing when there is no parse.
template <Readable T>
std::optional<Parses<std::vector<T>>> readList(std::string_view text) {
    Reader reader(text);
    auto values = reader.list<T>();
    if (!values) return std::nullopt;
    return Parses<std::vector<T>>{std::move(*values), reader.rest(), reader.parseCount()};
}

}  // namespace grammar
