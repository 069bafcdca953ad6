#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace exprcheck {

struct Call {
    std::vector<std::string> arguments;
    std::string locale = "C.UTF-8";
    // Descriptors to run with. By default the input is empty and both outputs are captured.
    int in = -1;
    int out = -1;
    bool errorsToOut = false;
    int limited = -1;  ///< a resource of `setrlimit`
    rlim_t limit = 0;
    int failedAllocation = 0;  ///< counting from 1
    std::string programPath = "/some/where/exprcheck";
};

struct Outcome {
    int status;  ///< negative for a signal
    std::string out;
    std::string err;

    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);
};

/// Runs the real binary, in a fresh directory for each test.
class Tool : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Outcome run(const Call& call) const;

    void write(const std::string& name, const std::string& content) const;
    /// Compiles a locale for later calls, and gives its name.
    std::string makeLocale(const std::string& language, const std::string& encoding) const;

    // Each of these gives a descriptor that stays open until the test ends.
    int open(const std::string& path, int flags);
    /// Each read gives one of the pieces. Then the input ends, or else it stays open and has no more to give.
    int feed(const std::vector<std::string>& pieces, bool thenEnd = true);
    int brokenPipe();

private:
    std::filesystem::path directory_;
    std::vector<int> descriptors_;
};

}  // namespace exprcheck
