#pragma once

#include <string>
#include <utility>
#include <variant>

namespace grammar {

/// A failure, with its message. Converts to any `Either`.
struct Left {
    std::string message;
};

template <class T>
struct Right {
    T value;
};

/// The result of a parse: the syntax-error message, or the value.
template <class T>
class Either {
public:
    Either(Left left) : content_(std::move(left)) {}
    Either(Right<T> right) : content_(std::move(right)) {}

    bool isRight() const { return std::holds_alternative<Right<T>>(content_); }

    // Asking for the wrong side throws `std::bad_variant_access`.
    const std::string& left() const { return std::get<Left>(content_).message; }
    const T& right() const { return std::get<Right<T>>(content_).value; }

private:
    std::variant<Left, Right<T>> content_;
};

}  // namespace grammar
