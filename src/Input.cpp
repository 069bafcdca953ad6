#include "Input.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Process.hpp"

namespace exprcheck {
namespace {

int openStandardInput() {
    process::beginInput("<stdin>");
    return STDIN_FILENO;
}

int openFile(const char* name) {
    process::beginInput(name);
    process::showProgress();  // a FIFO waits for its writer
    const int descriptor = ::open(name, O_RDONLY | O_NOCTTY);
    struct stat status{};
    if (descriptor < 0 || ::fstat(descriptor, &status) < 0) process::fail("openFile", errno);
    if (S_ISDIR(status.st_mode)) process::fail("openFile", EISDIR, "is a directory");
    return descriptor;
}

[[noreturn]] void cannotDecode(std::string_view bytes) {
    const std::string description =
        "cannot decode byte sequence starting from " + std::to_string(static_cast<std::uint8_t>(bytes.front()));
    process::fail("hGetContents", EILSEQ, description.c_str());
}

}  // namespace

Input::Input() : descriptor_(openStandardInput()) {}

Input::Input(const char* fileName) : descriptor_(openFile(fileName)) {}

Input::~Input() { ::close(descriptor_); }

grammar::Source Input::text() {
    return grammar::Source([this] { return nextPiece(); });
}

std::string_view Input::nextPiece() {
    for (;;) {
        const auto [text, error] = decoder_.convert(undecoded_);
        if (!text.empty()) return text;  // an error after it is met again when the next piece is asked for
        if (error == 0 && readMore()) continue;

        if (const std::string_view held = decoder_.finish(); !held.empty()) return held;
        if (undecoded_.empty()) return {};
        if (error == 0 || error == EILSEQ) cannotDecode(undecoded_);
        process::fail("hGetContents", error);
    }
}

/// Takes what one read gives, after the bytes of any character that the last one cut short. False at the end.
bool Input::readMore() {
    if (ended_) return false;  // a terminal would wait again
    process::showProgress();
    const std::size_t kept = undecoded_.size();
    if (kept > 0) std::memmove(block_->data(), undecoded_.data(), kept);
    ssize_t count = 0;
    while ((count = ::read(descriptor_, block_->data() + kept, block_->size() - kept)) < 0) {
        if (errno != EINTR) process::fail("hGetContents", errno);
    }
    undecoded_ = {block_->data(), kept + count};
    ended_ = count == 0;
    return !ended_;
}

}  // namespace exprcheck
