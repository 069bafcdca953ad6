/*
 * Exercises the reader both ways: trees are written with form and listForm and read back, and
 * literal inputs are compared with a one-line summary of parse count, value and unread rest. The
 * tables of accepted inputs go through describe, while rejected inputs sit in plain loops that
 * expect an empty result. The last test drives a Reader object step by step, where the rest and
 * the parse count carry over from one call to the next.
 */
#include "Grammar/Abs/Reader.hpp"

#include <gtest/gtest.h>

#include "Grammar/Text/Utf8.hpp"
#include "Support.hpp"

namespace grammar {
namespace {

/// "COUNT: FORM|REST", or "none".
template <class T>
std::string describe(const std::optional<Parses<T>>& parses) {
    if (!parses) return "none";
    const std::string rest = "|" + std::string(parses->rest);
    // Picks the printer by type, so one helper serves both readValue and readList: a Readable type
    // goes through form, anything else through listForm.
    if constexpr (Readable<T>) {
        return form(parses->count) + ": " + form(parses->value) + rest;
    } else {
        return form(parses->count) + ": " + listForm(parses->value) + rest;
    }
}

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

TEST(Reader, ReadsBackWhatTheWriterWrites) {
    // Characters whose written form depends on the neighbour: a digit after a numeric escape, and
    // H after 0x0E, need \& between them. The two surrogates must stay two code points.
    std::u32string name = {0xE9, '1', 0x0E, 'H', 0xD800, 0xDC00, 0x10FFFF};
    for (char32_t c = 0; c < 0x100; ++c) name += c;
    // Two leaves give 2 + 6*4 + 2 = 28 trees after the first round and 2 + 6*28*28 + 28 = 4734
    // after the second.
    auto trees = smallTrees({EId("a"), EInt(-5)});
    trees.push_back(EAbs(utf8Text(name), EInt(-Integer::fromDigits(repeat("9", 50)))));
    for (const Exp& tree : trees) {
        const auto parses = readValue<Program>(form(Program(tree)));
        // The optional is tested first, so the later operands never touch an empty one. A count of
        // 1 means that written text is unambiguous.
        ASSERT_TRUE(parses && parses->value.exp() == tree && parses->count == 1 && parses->rest.empty()) << form(tree);
    }
    EXPECT_TRUE(readList<Exp>(listForm(trees)).value().value == trees);
}

TEST(Reader, ReadsExpressions) {
    // A numeral takes the longest valid prefix and leaves the remainder unread: 0O178 stops before
    // the 8, giving octal 17 = 15, and 0xg gives just the 0. Extra parentheses around expressions
    // and numbers leave the count at 1.
    for (const auto& [text, expected] : Cases{
             {"\u3000( (\tEAdd((EInt 1))\n(EInt(( 2 ))))\u00A0) x", "1: EAdd (EInt 1) (EInt 2)| x"},
             {"EInt-5", "1: EInt (-5)|"},
             {"EInt - 0x1F.5", "1: EInt (-31)|.5"},
             {"EInt 0O178", "1: EInt 15|8"},
             {"EInt 007)", "1: EInt 7|)"},
             {"EInt 0xg", "1: EInt 0|xg"},
             {"EInt 00x1", "1: EInt 0|x1"},
             {"EInt 5.", "1: EInt 5|."},
             {"EInt 5e+", "1: EInt 5|e+"},
             {"EInt 12abc", "1: EInt 12|abc"},
             {"EInt 0XfFFFFFFFFFFFFFFFF", "1: EInt 295147905179352825855|"},
         }) {
        EXPECT_EQ(describe(readValue<Exp>(text)), expected) << text;
    }
    // A complete fraction or exponent, as in 1.5 or 1e3, spoils the whole number, unlike the bare
    // "5." and "5e+" above. A constructor name must end before a letter, digit, underscore or
    // quote, and U+0085 does not count as white space.
    for (const char* text : {"",
                             "EInt",
                             "eInt 1",
                             "EInt1",
                             "EInt_ 1",
                             "EInt' 1",
                             "EInté 1",
                             "EInt\xC2\x85 1",
                             "EInt 1.5",
                             "EInt 1e3",
                             "EInt 0E-3",
                             "EInt --1",
                             "EInt +1",
                             "EInt -(1)",
                             "EInt (1",
                             "(EInt 1",
                             "EId Ident \"x\"",
                             "EAdd EInt 1 (EInt 2)",
                             "EAdd (EInt 1)",
                             "EAdd (EInt 1 (EInt 2))",
                             "(EAdd (EInt 1) (EInt 2)",
                             "EAbs (EId (Ident \"x\")) (EInt 1)",
                             "Program (EInt 1)"}) {
        EXPECT_FALSE(readValue<Exp>(text)) << text;
    }
}

TEST(Reader, WantsParenthesesFromPrecedenceEleven) {
    // A bare application is accepted up to precedence 10; from 11 on it needs its own parentheses,
    // which then satisfy any higher level too.
    EXPECT_TRUE(readValue<Exp>("EInt 1", 10));
    EXPECT_FALSE(readValue<Exp>("EInt 1", 11));
    EXPECT_FALSE(readValue<Program>("Program (EInt 1)", 11));
    EXPECT_TRUE(readValue<Program>("(Program (EInt 1))", 12));
}

TEST(Reader, ReadsTexts) {
    // Parentheses around a quoted text leave the count at 1, but each pair around the bracketed
    // form adds one parse, so (( [] )) counts 3. \SOH is read as one character, the longest name,
    // and \SO\&H as two. The hundred zeros before 99 must not overflow the escape, which still
    // yields c.
    for (const auto& [text, expected] : Cases{
             {"(\"é\n'\")", R"(1: Ident "\233\n'")"},
             {R"("\'\^@\^_\^\\BEL\LF\SP\SOH\SO\&H")", R"(1: Ident "'\NUL\US\FS\a\n \SOH\SO\&H")"},
             {R"("\65\o102\O103\x44\X4a\&1\x10FFFF")", R"(1: Ident "ABCDJ1\1114111")"},
             {"\"a\\ \n\u2003\\b\\" + repeat("0", 100) + "99\"", R"(1: Ident "abc")"},
             {"[ ]", R"(1: Ident "")"},
             {R"(['a' , (('\'')),'"','\SOH'])", R"(1: Ident "a'\"\SOH")"},
             {"(['a'])", R"(2: Ident "a")"},
             {"(( [] ))", R"(3: Ident "")"},
         }) {
        EXPECT_EQ(describe(readValue<Ident>("Ident" + text)), expected + "|") << text;
    }
    // The large escapes are 2^32 + 65 and 2^64 + 65, which would wrap round to A in 32 or 64 bits.
    // The one before them is a single step past the last code point.
    for (const char* text : {"\"a",
                             "\"\\",
                             "\"\\^",
                             R"("\q")",
                             R"("\^a")",
                             R"("\x")",
                             R"("\o8")",
                             R"("\1114112")",
                             R"("\4294967361")",
                             R"("\18446744073709551681")",
                             R"("\ a")",
                             "\"\xFF\"",
                             "'a'",
                             "[''']",
                             "['']",
                             "['ab']",
                             R"(['\&'])",
                             "['a',]",
                             "['a' 'b']",
                             "[,]",
                             "['a'",
                             "(['a']"}) {
        EXPECT_FALSE(readValue<Ident>("Ident " + std::string(text))) << text;
    }
}

TEST(Reader, ReadsLists) {
    // Counts of the parts multiply: ([]) has 2 parses and (([])) has 3, so the last list has 6.
    // Parentheses around a list of expressions add none.
    for (const auto& [text, expected] : Cases{
             {" [ ] ", "1: []| "},
             {"(([EInt 1 , (EInt 2)]))]", "1: [EInt 1,EInt 2]|]"},
             {"[EInt 1,]", "none"},
             {"[EInt 1 EInt 2]", "none"},
             {"([EInt 1]", "none"},
             {"[EAbs (Ident ([])) (EId (Ident (([]))))]", R"(6: [EAbs (Ident "") (EId (Ident ""))]|)"},
         }) {
        EXPECT_EQ(describe(readList<Exp>(text)), expected) << text;
    }
}

TEST(Reader, CountsMoreParsesThanCouldBeStored) {
    // The first element contributes 3 and each of the 64 others 2. A 64-bit counter would wrap to
    // 0 here.
    const auto parses = readList<Ident>("[Ident (([]))" + repeat(",Ident ([])", 64) + "]");
    EXPECT_EQ(form(parses.value().count), "55340232221128654848");  // 3 * 2^64
}

TEST(Reader, RunsAsStepsOfALargerReader) {
    Reader reader("Ident (['f']) = [Program (EInt 1)] [Ident ([]),");
    EXPECT_EQ(reader.value<Ident>(0), Ident("f"));
    // Asserted rather than expected, because removing two characters is valid only if they are
    // there.
    ASSERT_TRUE(reader.rest().starts_with(" ="));
    reader.rest().remove_prefix(2);
    EXPECT_EQ(listForm(reader.list<Program>().value()), "[Program (EInt 1)]");

    // The list lacks its closing bracket. A failed step must put back the rest, leading blank
    // included, and drop the factor of 2 that its Ident ([]) would have brought, so the count is
    // still the 2 from (['f']).
    EXPECT_FALSE(reader.list<Ident>());
    EXPECT_EQ(reader.rest(), " [Ident ([]),");
    EXPECT_EQ(reader.parseCount(), 2);
}

}  // namespace
}  // namespace grammar
