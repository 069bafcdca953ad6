/*
 * Checks how much memory parsed trees hold on to and what happens when an allocation fails.
 * Failures are set off through runsOutAt, which arms the shared countdown, runs the work and
 * disarms it again. After a failure the same stream is used once more, to show that it was left in
 * a usable state.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <new>
#include <thread>

#include "../FailingAllocator.hpp"
#include "Grammar/Par/Parser.hpp"
#include "Support.hpp"

namespace grammar {
namespace {

std::size_t bytesInUse() {
    // Large blocks that the allocator maps separately are missing from the first figure, so both
    // are added.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Whether the work threw `std::bad_alloc`, with one of its allocations failing.
bool runsOutAt(int allocation, auto work) {
    bool ranOut = false;
    failAllocation(allocation);
    try {
        work();
    } catch (const std::bad_alloc&) {
        ranOut = true;
    }
    // Disarms a countdown that the work did not use up, which would otherwise hit some later
    // allocation.
    failAllocation(0);
    return ranOut;
}

TEST(Memory, ALivingNodeKeepsLittle) {
    const std::string large = "a" + repeat("+a", 300'000) + "+b*c";
    std::vector<Exp> kept;
    const std::size_t before = bytesInUse();
    for (int round = 0; round < 10; ++round) {
        // Keeps just the b*c at the end of a huge sum, whose other nodes die with the temporary
        // result. The limit below is 64 KiB for each of the 20 kept trees.
        kept.push_back(pExp(myLexer(large)).right().right());
        kept.push_back(pExp(myLexer("x+1")).right());
    }
    EXPECT_LE(bytesInUse(), before + kept.size() * (64 << 10));
}

TEST(Memory, AParseThatRanOutIsNeverWrongWhenTriedAgain) {
    const std::string text = "a" + repeat(" + a_long_name * 2", 10);
    const Exp expected = pExp(myLexer(text)).right();
    int ranOut = 0;
    for (int allocation = 1; allocation < 100; ++allocation) {
        std::string_view unread = text;
        TokenStream stream = myLexer(trickle(unread));
        const auto parse = [&] {
            const Either<Exp> result = pExp(stream);
            EXPECT_TRUE(result.isRight() && result.right() == expected) << allocation;
        };
        // A new thread each time, since a thread's first node takes more than the others.
        std::jthread([&] { ranOut += runsOutAt(allocation, parse); }).join();
        // Goes on with the stream that the failed attempt left behind, and has to reach the same
        // full tree.
        runsOutAt(0, parse);
    }
    // Makes sure that failures really struck, since a run without them would prove nothing.
    EXPECT_GT(ranOut, 10);
}

TEST(Memory, AStepThatRanOutSkipsNoToken) {
    TokenStream stream = tokens("a a_long_name b");
    auto token = stream.begin();
    // The failed step must leave the stream before a_long_name; had it moved on, the next step
    // would give b.
    EXPECT_TRUE(runsOutAt(1, [&] { ++token; }));
    EXPECT_EQ((++token)->tok(), TV("a_long_name"));
}

}  // namespace
}  // namespace grammar
