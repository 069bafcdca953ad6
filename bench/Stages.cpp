// Times each stage on three shapes of input. Rates are per byte of source text, so that they can be compared.

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>

#include "Grammar/Abs/ConstructorForm.hpp"
#include "Grammar/Abs/Reader.hpp"
#include "Grammar/Par/Parser.hpp"
#include "Grammar/Print/Render.hpp"

namespace grammar {
namespace {

constexpr std::size_t inputSize = 4'000'000;

/// Repeats `more`, which gives text that ends before an operand, and closes the parentheses that it leaves open.
std::string makeProgram(auto more) {
    // The random pieces and the fixed ones meet one contract: each ends where an operand must
    // follow, so pieces join in any order.
    std::string text = "main = ";
    std::size_t depth = 0;
    while (text.size() < inputSize) text += more(depth);
    // The `x` is the operand that the last piece still calls for. In the nested shape 444'444
    // pieces of 9 bytes reach the size, and as many closing parentheses follow.
    return text + "x" + std::string(depth, ')');
}

std::string mixed() {
    static constexpr std::array operands = {"x", "f", "acc", "xs'", "größe", "accumulator", "1", "42", "65536"};
    static constexpr std::array operators = {" ", " ", " + ", " - ", " * ", " / ", " % (2) ", " -- and so on\n  + "};
    // The generator is default-seeded and owned by the lambda, so every call of `mixed` gives the
    // same text and runs stay comparable.
    return makeProgram([random = std::minstd_rand()](std::size_t& depth) mutable {
        // The bound keeps at most five parentheses open, so this shape stays shallow, unlike the
        // nested one.
        if (depth < 5 && random() % 5 == 0) {
            ++depth;
            return std::string(random() % 3 == 0 ? "(\\x -> " : "(");
        }
        std::string text = operands[random() % operands.size()];
        // Parentheses close only after an operand, so no pair is ever empty.
        for (; depth > 0 && random() % 3 == 0; --depth) text += ')';
        return text + operators[random() % operators.size()];
    });
}

std::string chain() {
    return makeProgram([](std::size_t&) { return "b * 2 + "; });
}

std::string nested() {
    return makeProgram([](std::size_t& depth) {
        ++depth;
        return "f (\\x -> ";
    });
}

/// An input at every stage.
struct Work {
    std::string text;
    Program tree = pProgram(myLexer(text)).right();
    // Parsed separately, so that the comparison goes through two trees instead of two handles on
    // the same nodes. The members are initialized in order: `text` must stay first.
    Program twin = pProgram(myLexer(text)).right();
    std::string written = form(tree);
};

void addStage(const std::string& name, auto stage) {
    for (const auto& [shape, makeText] : {std::pair{"/mixed", &mixed}, {"/chain", &chain}, {"/nested", &nested}}) {
        // Captures by value, since the benchmark runs after `addStage` has returned.
        const auto measure = [stage, makeText = makeText](benchmark::State& state) {
            // Built before the loop over `state`, which keeps the preparation out of the measured
            // time.
            const Work work = {makeText()};
            for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage(work));
            state.SetBytesProcessed(state.iterations() * std::ssize(work.text));
        };
        benchmark::RegisterBenchmark((name + shape).c_str(), measure)->Unit(benchmark::kMillisecond);
    }
}

/// Writes into a sink that keeps nothing but the count.
std::size_t bytesWritten(auto write) {
    std::size_t count = 0;
    Sink out([&count](std::string_view piece) { count += piece.size(); });
    write(out);
    // Must come before the count is returned, or text still held by the sink would be missing from
    // it.
    out.flush();
    return count;
}

// Exists for its initializer, which registers six stages on three shapes, 18 benchmarks, during
// static initialization.
[[maybe_unused]] const bool registered = [] {
    addStage("scan", [](const Work& work) { return std::ranges::distance(tokens(work.text)); });
    addStage("scan+parse", [](const Work& work) { return pProgram(myLexer(work.text)).isRight(); });
    addStage("form", [](const Work& work) { return bytesWritten([&](Sink& out) { writeForm(out, 0, work.tree); }); });
    addStage("print", [](const Work& work) { return bytesWritten([&](Sink& out) { printTree(out, work.tree); }); });
    addStage("read", [](const Work& work) { return readValue<Program>(work.written).has_value(); });
    // The trees are equal, so no early difference cuts the walk short.
    addStage("compare", [](const Work& work) { return work.tree == work.twin; });
    return true;
}();

}  // namespace
}  // namespace grammar
