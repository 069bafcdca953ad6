/*
 * Runs the tool as a child process and gathers its exit status and both outputs. SetUp makes a
 * temporary directory, in which files, locales and descriptors are prepared before run forks; the
 * child redirects itself, sets its environment and limits, and executes the tool, while the parent
 * waits and then reads the captured files. TearDown closes the descriptors handed out and deletes
 * the directory.
 */
#include "Tool.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace exprcheck {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string contentOf(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

// Never returns in the child: either the tool replaces the process or _exit(127) ends it without
// running the exit handlers inherited from the test program.
[[noreturn]] void becomeTool(const Call& call, const std::filesystem::path& directory) {
    std::filesystem::current_path(directory);
    const int in = call.in >= 0 ? call.in : ::open("/dev/null", O_RDONLY);
    // Both files are created, or emptied, on every call, so an output sent elsewhere reads back as
    // empty instead of showing an earlier run.
    const int out = creat(".out", 0600);
    const int err = creat(".err", 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(call.out >= 0 ? call.out : out, STDOUT_FILENO);
    // Errors join the captured file even if call.out is set. Sharing one open file means sharing
    // its offset, so the two streams do not overwrite each other.
    dup2(call.errorsToOut ? out : err, STDERR_FILENO);
    setenv("LC_ALL", call.locale.c_str(), 1);
    // The name is looked up in the test's directory, so only a locale from makeLocale matches;
    // others come from the system.
    if (std::filesystem::exists(call.locale)) setenv("LOCPATH", directory.c_str(), 1);
    if (call.failedAllocation > 0) {
        setenv("LD_LIBRARY_PATH", ALLOCATOR_DIRECTORY, 1);  // LD_PRELOAD cannot hold a path with a blank
        setenv("LD_PRELOAD", "libfailing_allocator.so", 1);
        setenv("FAIL_ALLOCATION", std::to_string(call.failedAllocation).c_str(), 1);
    }
    // An ignored signal would stay ignored across execv; with the default, writing to a broken
    // pipe kills the tool.
    std::signal(SIGPIPE, SIG_DFL);
    alarm(120);  // a tool that hangs is killed, and fails its test

    std::vector<const char*> arguments = {call.programPath.c_str()};
    for (const std::string& argument : call.arguments) arguments.push_back(argument.c_str());
    arguments.push_back(nullptr);
    const rlimit limit = {call.limit, call.limit};
    // The limit comes last so that it does not hamper the setup above. If it cannot be set, the
    // tool is not run and the status is 127.
    if (call.limited < 0 || setrlimit(call.limited, &limit) == 0)
        execv(TOOL_PATH, const_cast<char**>(arguments.data()));
    _exit(127);
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    return stream << "status " << outcome.status << ", output " << testing::PrintToString(outcome.out.substr(0, 1000))
                  << ", errors " << testing::PrintToString(outcome.err);
}

void Tool::SetUp() {
    // mkdtemp replaces the six X in place, so the string afterwards holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "exprcheck-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
}

void Tool::TearDown() {
    for (const int descriptor : descriptors_) close(descriptor);
    std::filesystem::remove_all(directory_);
}

Outcome Tool::run(const Call& call) const {
    const pid_t child = fork();
    if (child == 0) becomeTool(call, directory_);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // A signal gives a negative status: a tool killed by SIGKILL, number 9, yields -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), contentOf(directory_ / ".out"),
            contentOf(directory_ / ".err")};
}

void Tool::write(const std::string& name, const std::string& content) const {
    std::ofstream(directory_ / name) << content;
}

std::string Tool::makeLocale(const std::string& language, const std::string& encoding) const {
    std::string name = language + "." + encoding;
    const std::string command =
        "localedef -i " + language + " -f " + encoding + " '" + (directory_ / name).string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return name;
}

int Tool::open(const std::string& path, int flags) {
    // An absolute path replaces the directory when joined, so device files can be opened too. No
    // mode is passed, so flags must not ask for creation.
    descriptors_.push_back(::open((directory_ / path).c_str(), flags));
    EXPECT_GE(descriptors_.back(), 0) << path;
    return descriptors_.back();
}

int Tool::feed(const std::vector<std::string>& pieces, bool thenEnd) {
    std::array<int, 2> ends = {};
    // This socket type keeps message boundaries, so each read gets one piece; a pipe could merge
    // them.
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()), 0);
    descriptors_.insert(descriptors_.end(), ends.begin(), ends.end());
    // Nobody reads yet, so the pieces must fit into the socket's buffer or the write blocks.
    for (const std::string& piece : pieces) EXPECT_EQ(::write(ends[1], piece.data(), piece.size()), std::ssize(piece));
    // Shutting down acts on the socket itself, so the reader sees the end although this
    // descriptor, and the child's copy of it, stay open.
    if (thenEnd) shutdown(ends[1], SHUT_WR);
    return ends[0];
}

int Tool::brokenPipe() {
    std::array<int, 2> ends = {};
    EXPECT_EQ(pipe(ends.data()), 0);
    // With the only read end closed, every write to the other end fails or raises SIGPIPE.
    close(ends[0]);
    return descriptors_.emplace_back(ends[1]);
}

}  // namespace exprcheck
