/*
 * Empties gathered text into the consumer before an overflowing piece, preserving order.
 */
#include "Grammar/Text/Sink.hpp"

namespace grammar {

void Sink::flush() { consumer_({gathered_.data(), std::exchange(size_, 0)}); }

Sink& Sink::overflow(std::string_view piece) {
    flush();
    consumer_(piece);
    return *this;
}

}  // namespace grammar
