/*
 * Runs parsing, printing, reading, comparison, rendering and destruction on values a million
 * levels deep, in a thread whose stack is far too small for recursion by level. The texts come
 * from nest, and onSmallStack runs the work. The values are local to that work, so their
 * destructors run on the small stack too.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>

#include "Grammar/Abs/Reader.hpp"
#include "Grammar/Par/Parser.hpp"
#include "Grammar/Print/Render.hpp"
#include "Support.hpp"

// Results are compared with EXPECT_TRUE: nobody wants a failure to print megabytes.

namespace grammar {
namespace {

constexpr std::size_t depth = 1'000'000;

void onSmallStack(std::function<void()> work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // 256 KiB over a million levels is about a quarter of a byte for each, so one stack frame per
    // level would overflow.
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, std::size_t{256} << 10), 0);
    const auto start = [](void* function) -> void* {
        (*static_cast<std::function<void()>*>(function))();
        return nullptr;
    };
    pthread_t thread{};
    ASSERT_EQ(pthread_create(&thread, &attributes, start, &work), 0);
    // The thread reaches the work through a pointer to this function's parameter, so it has to end
    // before the function returns.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

std::string nest(std::string_view before, std::string_view core, std::string_view after) {
    return repeat(before, depth) + std::string(core) + repeat(after, depth);
}

/// What stands before and after the innermost leaf at each level, as the printer writes it.
using Shape = std::pair<std::string_view, std::string_view>;
class DeepTree : public testing::TestWithParam<Shape> {};

TEST_P(DeepTree, IsParsedPrintedWrittenReadComparedAndDestroyed) {
    onSmallStack([] {
        const auto [before, after] = GetParam();
        // Printing drops parentheses that the tree does not need: a - (1) would come back as a -
        // 1. Shapes that open one therefore get a difference at the core.
        const std::string text = nest(before, before.ends_with('(') ? "f - 1" : "1", after);
        const Exp tree = pExp(myLexer(text)).right();
        EXPECT_TRUE(printTree(tree) == text);
        EXPECT_TRUE(readValue<Exp>(form(tree)).value().value == tree);

        std::string other = text;
        // The sole 1 is in the innermost leaf, so the two trees differ at the very bottom and the
        // comparison has to go all the way down.
        other[other.find('1')] = '2';
        EXPECT_TRUE(tree < pExp(myLexer(other)).right());
        // Both inputs go wrong after the full depth has been read, so what was built by then is
        // also disposed of on the small stack.
        EXPECT_FALSE(pExp(myLexer(text + " =")).isRight());
        EXPECT_FALSE(readValue<Exp>("(" + form(tree)));
    });
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeepTree,
                         testing::Values(Shape{"", " + a"}, Shape{"a - (", ")"}, Shape{"a * (", ") + b"},
                                         Shape{"\\ x -> ", ""}, Shape{"", " % (a)"}, Shape{"a % (", ")"}));

TEST(Depth, RedundantParenthesesLeaveNoTrace) {
    onSmallStack([] {
        const auto enclosed = [](std::string_view core) { return nest("(", core, ")"); };
        EXPECT_EQ(pExp(myLexer(enclosed("a"))).right(), EId("a"));
        EXPECT_FALSE(pExp(myLexer(repeat("a long_enough_name + (", depth))).isRight());
        EXPECT_EQ(readValue<Exp>(enclosed("EInt" + enclosed("-1"))).value().value, EInt(-1));
        EXPECT_EQ(readValue<Ident>("Ident" + enclosed("\"a\"")).value().value, "a");
        EXPECT_EQ(readList<Ident>(enclosed("[Ident" + enclosed("[" + enclosed("'a'") + "]") + "]")).value().count,
                  depth + 1);
    });
}

TEST(Depth, DocumentsAndWritersAreRenderedAndDestroyed) {
    onSmallStack([] {
        Doc nested = doc("a");
        Doc blanks = doc("a");
        Writer writer = "a";
        for (std::size_t i = 0; i < depth; ++i) {
            nested = parenth(nested);
            // An empty token goes in front and a blank one behind. Blanks between the two copies
            // stay in the output, those at the end are dropped.
            blanks = doc("") + blanks + doc(" ");
            writer = "<" + writer + ">";
        }
        EXPECT_TRUE(render(nested) == nest("(", "a", ")"));
        EXPECT_TRUE(render(blanks + blanks) == nest("", "a", " ") + "a");
        EXPECT_TRUE(render(doc(writer)) == nest("<", "a", ">"));
    });
}

}  // namespace
}  // namespace grammar
