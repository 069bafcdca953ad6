/*
 * Carries text from the sink through the encoder into one block, and writes that block to standard
 * output when it is full or flushed.
 */
#include "Output.hpp"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace exprcheck {

Output::Output(FailureHandler onFailure)
    : onFailure_(onFailure), text_([this](std::string_view text) { encode(text); }) {}

void Output::writeBytes(std::string_view bytes) {
    // Text still in the sink came earlier and has to be stored first, or the two would change
    // places.
    text_.flush();
    store(bytes);
}

void Output::flush() {
    text_.flush();
    writeStored();
}

void Output::encode(std::string_view text) {
    while (!text.empty()) {
        const auto [bytes, error] = encoder_.convert(text);
        store(bytes);
        if (error != 0) {
            // Sends out all that came before the text that cannot be encoded, since the handler
            // does not return.
            writeStored();
            onFailure_(error);
        }
    }
    store(encoder_.finish());
}

void Output::store(std::string_view bytes) {
    while (!bytes.empty()) {
        if (size_ == stored_.size()) writeStored();
        const std::size_t copied = bytes.copy(&stored_[size_], stored_.size() - size_);
        size_ += copied;
        bytes.remove_prefix(copied);
    }
}

void Output::writeStored() {
    for (std::string_view bytes(stored_.data(), std::exchange(size_, 0)); !bytes.empty();) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            onFailure_(errno);
        }
    }
}

}  // namespace exprcheck
