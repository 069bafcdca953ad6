#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace grammar {

/// Where the library writes. It gathers small pieces of text and hands them on to its consumer in large ones, and
/// never splits a piece, so that whole characters stay whole. The owner calls `flush` after the last piece.
class Sink {
public:
    using Consumer = std::function<void(std::string_view)>;

    explicit Sink(Consumer consumer) : consumer_(std::move(consumer)) {}

    Sink& operator<<(std::string_view piece) {
        if (piece.size() > gathered_.size() - size_) [[unlikely]]
            return overflow(piece);
        size_ += piece.copy(gathered_.data() + size_, piece.size());
        return *this;
    }
    Sink& operator<<(std::same_as<char> auto ascii) { return *this << std::string_view(&ascii, 1); }

    void flush();

private:
    Sink& overflow(std::string_view piece);

    Consumer consumer_;
    std::size_t size_ = 0;
    std::array<char, 4096> gathered_;
};

/// All that `write` puts into the sink that it is given.
template <std::invocable<Sink&> Write>
std::string collect(Write write) {
    std::string text;
    Sink out([&text](std::string_view piece) { text += piece; });
    write(out);
    out.flush();
    return text;
}

}  // namespace grammar
