/*
 * Chooses from the arguments between standard input, the help text and a list of files, and
 * handles the files one after the other until one fails, which ends the process.
 */
#include <span>
#include <string_view>

#include "Grammar/Abs/ConstructorForm.hpp"
#include "Run.hpp"

namespace exprcheck {
namespace {

using grammar::pProgram;

void usage() {
    putLine(
        "usage: Call with one of the following argument combinations:\n"
        "  --help          Display this help message.\n"
        "  (no arguments)  Parse stdin verbosely.\n"
        "  (files)         Parse content of files verbosely.\n"
        "  -s (files)      Silent mode. Parse content of files silently.\n");
}

void dispatch(std::span<char*> arguments) {
    using namespace std::string_view_literals;
    if (arguments.empty()) {
        Input input;
        run(verbose, pProgram, input.text());
    } else if (arguments.size() == 1 && arguments[0] == "--help"sv) {
        usage();
    } else if (arguments[0] == "-s"sv) {
        // With no file after the option the loop does nothing, and the run succeeds.
        for (const char* name : arguments.subspan(1)) runFile(silent, pProgram, name);
    } else {
        for (const char* name : arguments) runFile(verbose, pProgram, name);
    }
}

}  // namespace
}  // namespace exprcheck

int main(int argc, char** argv) {
    // With an argc of 0, argv[0] is null, so the name is empty and the span starts at argv itself.
    const bool named = argc > 0;
    exprcheck::process::start(named ? argv[0] : "");
    exprcheck::dispatch({argv + (named ? 1 : 0), argv + argc});
    exprcheck::process::end();
}
