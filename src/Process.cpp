#include "Process.hpp"

#include <gmp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#include "ErrorKind.hpp"
#include "Grammar/Text/Memory.hpp"

namespace exprcheck::process {
namespace {

struct ErrorLine {
    const char* subject;
    const char* operation;
    int error;
    const char* description;
};

const char* programName = "";
const char* inputName = "";
bool failed = false;
std::optional<ErrorLine> dueLine;

[[noreturn]] void exitNow() {
    if (dueLine) {
        const auto [subject, operation, error, description] = *dueLine;
        std::fprintf(stderr, "%s: %s: %s: %s (%s)\n", programName, subject, operation, errorKind(error),
                     description != nullptr ? description : std::strerror(error));
    }
    std::exit(failed || dueLine ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// A reader that has gone away is no failure. And a run writes one error line: an input's, if that is already due.
[[noreturn]] void outputFailed(int error) {
    if (error != EPIPE && !dueLine) dueLine = {"<stdout>", "write", error, nullptr};
    exitNow();
}

/// A stack that has to grow when memory has run out kills the process, and GMP may need more of it than is there at the
/// start. So it is grown now, by having the kernel store something far down in it: where a limit forbids that, a system
/// call fails, while a store of our own would crash.
void reserveStack() {
    constexpr std::size_t step = std::size_t{32} << 10;
    char* here = static_cast<char*>(__builtin_frame_address(0));
    for (std::size_t depth = 16 * step; depth > step; depth -= step) {
        if (getrlimit(RLIMIT_STACK, reinterpret_cast<rlimit*>(here - depth)) == 0) return;
    }
}

}  // namespace

void start(const char* programPath) {
    reserveStack();
    const char* slash = std::strrchr(programPath, '/');
    programName = slash != nullptr ? slash + 1 : programPath;
    std::setlocale(LC_CTYPE, "");
    output();

    // A write that fails is to say so, and not to kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    std::set_new_handler([] { fail("hGetContents", ENOMEM); });
    mp_set_memory_functions([](std::size_t size) { return grammar::reallocate(nullptr, size); },
                            [](void* old, std::size_t, std::size_t size) { return grammar::reallocate(old, size); },
                            nullptr);
}

Output& output() {
    static Output standardOutput(outputFailed);
    return standardOutput;
}

void beginInput(const char* name) { inputName = name; }

void showProgress() {
    static const bool terminal = isatty(STDOUT_FILENO) != 0;
    if (terminal) output().flush();
}

void markFailed() { failed = true; }

void end() {
    output().flush();
    exitNow();
}

void fail(const char* operation, int error, const char* description) {
    dueLine = {inputName, operation, error, description};
    end();
}

}  // namespace exprcheck::process
