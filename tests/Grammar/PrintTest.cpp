/*
 * Checks printing in its stages: texts joined by a Writer, tokens collected in a Doc, values
 * turned into documents by prt, and the layout that render gives them. Token lists are compared
 * before layout where spacing is beside the point. Printed trees are parsed back, and layouts are
 * held against a second, recursive definition of the same rules.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Grammar/Par/Parser.hpp"
#include "Grammar/Print/Render.hpp"
#include "Grammar/Text/Characters.hpp"
#include "Support.hpp"

namespace grammar {
namespace {

using Tokens = std::vector<std::string>;

Tokens tokensOf(const Doc& document) {
    Tokens tokens;
    document.forEachToken([&](std::string_view token) { tokens.emplace_back(token); });
    return tokens;
}

std::string layOut(const Tokens& tokens) {
    Doc document;
    for (const std::string& token : tokens) document = document + doc(token);
    return render(document);
}

TEST(Writer, JoinsAndRepeatsTexts) {
    EXPECT_EQ(concatS({}).text(), "");
    EXPECT_EQ(concatS({"a", "", replicateS(5, Writer("b") + "c"), "long enough"}).text(), "abcbcbcbcbclong enough");
    // A negative count gives nothing, and the largest count of an empty text has to finish at once
    // rather than go round that often.
    EXPECT_EQ(replicateS(-2, "a").text(), "");
    EXPECT_EQ(replicateS(std::numeric_limits<std::int64_t>::max(), "").text(), "");
}

TEST(Doc, IsItsTokensInOrder) {
    const Doc a = doc(concatS({"a", "b"}));
    // An empty text is still a token, whereas an empty document has none.
    EXPECT_EQ(tokensOf(concatD({a, concatD({}), doc(""), parenth({}), a})), (Tokens{"ab", "", "(", ")", "ab"}));
    // Parentheses appear when the level asked for is above the document's own: not for 3 against
    // 3, but for 4 against 3.
    EXPECT_EQ(tokensOf(prPrec(3, 3, a)), Tokens{"ab"});
    EXPECT_EQ(tokensOf(prPrec(4, 3, a)), (Tokens{"(", "ab", ")"}));
}

TEST(Print, SimpleKindsAreOneTokenAtAnyLevel) {
    // Names are written as they are, even with quotes or newlines in them, while strings are
    // quoted and escaped. A vector of characters counts as one string, not as a list.
    const std::pair<Doc, std::string> cases[] = {
        {prt(9, Ident("a \"\n")), "a \"\n"},
        {prt(9, -5), "-5"},
        {prt(9, 5U), "5"},
        {prt(9, U"é"), "\"é\""},
        {prt(9, Integer::fromDigits(repeat("12", 20))), repeat("12", 20)},
        {prt(9, ""), "\"\""},
        {prt(9, "a\"'\\\n\t\ré"), "\"a\\\"'\\\\\\n\\t\ré\""},
        {prt(9, Text("a")), "\"a\""},
        {prt(9, std::vector{U'a', U'é'}), "\"aé\""},
        {prt(9, std::vector{'a', 'b'}), "\"ab\""},
        {prt(9, '\''), R"('\'')"},
        {prt(9, '"'), R"('"')"},
        {prt(9, U'€'), "'€'"},
    };
    for (const auto& [document, token] : cases) EXPECT_EQ(tokensOf(document), Tokens{token});
}

TEST(Print, OtherCharacterTypesAreRefusedRatherThanTakenForNumbers) {
    // Turns the question whether each argument's type can be printed into a list of truth values.
    const auto printable = [](const auto&... values) { return std::vector{Print<decltype(values)>...}; };
    EXPECT_EQ(printable(u8'a', u'a', L'a', u8"ab", u"ab", L"ab", std::u8string(), std::vector{L'a'}),
              std::vector(8, false));
    // Small unsigned integers are numbers and stay printable, unlike the character types above.
    EXPECT_EQ(printable(std::uint8_t{}, std::vector<std::uint16_t>()), std::vector(2, true));
}

TEST(Print, FloatingPointNumbersTakeTheirShortestDigits) {
    using Limits = std::numeric_limits<double>;
    // These are written without an exponent; below, 0.05 and 1e7 get one, so the plain form takes
    // in 0.1 and 9999999.0 but not those two.
    EXPECT_EQ(printTree(std::vector{0.0, -0.0, 1.0, 100.0, 0.1, 0.1 + 0.2, -2.5, 9999999.0, 1234.5678}),
              "0.0 -0.0 1.0 100.0 0.1 0.30000000000000004 -2.5 9999999.0 1234.5678");
    EXPECT_EQ(printTree(std::vector{1e7, 12345678.0, 0.05, Limits::denorm_min(), Limits::max()}),
              "1.0e7 1.2345678e7 5.0e-2 5.0e-324 1.7976931348623157e308");
    // The sign of a NaN is dropped, that of an infinity is kept.
    EXPECT_EQ(printTree(std::vector{-Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}),
              "NaN Infinity -Infinity");
}

TEST(Print, TreesAndListsHeedTheLevel) {
    const Exp x = EId("x");
    // The right operand of % is enclosed even if it is a single name, as the grammar demands
    // parentheses there.
    EXPECT_EQ(printTree(Program(EAbs("y", EMod(EAdd(x, EInt(-1)), x)))), "main = \\ y -> (x + -1) % (x)");
    EXPECT_EQ(render(prt(1, Program(x))), "(main = x)");
    EXPECT_EQ(render(prt(4, x)), "(x)");
    // The level applies to each element, so the application is enclosed and the single names are
    // not. The empty inner list leaves no trace, not even a second blank.
    EXPECT_EQ(render(prt(3, std::vector<std::vector<Exp>>{{x, EApp(x, x)}, {}, {x}})), "x (x x) x");
}

TEST(Print, EveryTreeParsesBackAndHasNoParenthesesToSpare) {
    for (const Exp& tree : smallTrees({EId("a"), EInt(1)})) {
        const std::string text = printTree(tree);
        ASSERT_EQ(pExp(myLexer(text)).right(), tree) << text;
        std::vector<std::size_t> opened;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '(') opened.push_back(i);
            if (text[i] != ')') continue;
            std::string without = text;
            // Blanks keep the neighbours apart, where erasing could join two names into one. The
            // last parenthesis opened is the partner of the one that closes.
            without[i] = without[opened.back()] = ' ';
            opened.pop_back();
            const auto result = pExp(myLexer(without));
            // Without the pair the text must either fail to parse or give another tree; the same
            // tree would mean that the pair was superfluous.
            ASSERT_FALSE(result.isRight() && result.right() == tree) << text;
        }
    }
}

TEST(Render, LaysOutBracketsAndBlocks) {
    // A semicolon right after a closing brace stays on its line. White space at the end is
    // dropped, including the Unicode kinds, and an unmatched closing brace does no harm to the
    // indentation.
    const std::pair<Tokens, std::string> cases[] = {
        {{"f", "(", "x", ")", "[", "a", ",", ",", "b", "]", "))"}, "f (x) [a,, b] ))"},
        {{"f", "{", "a", ";", "b", "}", ";", "g", ";"}, "f\n{\n  a;\n  b\n};\ng;"},
        {{"x", "{", "y", "{", "z", "}", "}"}, "x\n{\n  y\n  {\n    z\n  }\n}\n"},
        {{"}", "x", "{", "y"}, "\n}\nx\n{\ny"},
        {{"\u3000", "a", "", ")", "\u2003b", "\u00A0", ""}, "\u3000a )\u2003b"},
    };
    for (const auto& [tokens, text] : cases) EXPECT_EQ(layOut(tokens), text);
}

/// A second opinion: the layout defined from the back, each token seeing the whole text that follows it.
std::string layOutByRules(std::span<const std::string> tokens, int level = 0, bool pending = false) {
    // While pending is true, a line break has been written but not the indentation, which waits
    // for the next token because a closing brace takes one step less.
    if (tokens.empty()) return "";
    const std::string& t = tokens[0];
    const std::string next = tokens.size() > 1 ? tokens[1] : "";
    // Unmatched closing braces can take the level below 0, which indents like 0.
    const auto indentation = [](int k) { return repeat("  ", std::max(k, 0)); };
    const auto freshLine = [&](int k) { return (pending ? "" : "\n") + indentation(k); };
    const std::string start = pending ? indentation(level) : "";

    if (t == "{") return freshLine(level) + "{\n" + layOutByRules(tokens.subspan(1), level + 1, true);
    if (t == "}") {
        // Takes the semicolon together with the brace, so that it does not end up on a line of its
        // own.
        const bool joined = next == ";";
        return freshLine(level - 1) + (joined ? "};\n" : "}\n") +
               layOutByRules(tokens.subspan(joined ? 2 : 1), level - 1, true);
    }
    if (t == ";") return start + (tokens.size() == 1 ? ";" : ";\n" + layOutByRules(tokens.subspan(1), level, true));
    // The rest is laid out first, since whether a blank belongs here depends on what it starts
    // with.
    const std::string s = layOutByRules(tokens.subspan(1), level, false);
    if (t == "[" || t == "(" || next == ")" || next == "]" || next == "," || next == ";") return start + t + s;
    const bool white = skipWhite(t).empty();
    // With nothing visible to follow, the token ends the text without a blank, and a white one
    // vanishes: "a" and a tab give "a".
    if (skipWhite(s).empty()) return start + (white ? "" : t);
    // White space on either side replaces the blank: "a", a tab and "a" give the tab alone between
    // the letters.
    return start + t + (white || startsWhite(s) ? "" : " ") + s;
}

TEST(Render, AgreesWithTheRulesOnAllShortDocuments) {
    // The texts are plain, empty, white, and blank at both ends. Square brackets and commas are
    // left out, as the rules treat them like the parentheses.
    forAllSequences(Tokens{"a", "", "\t", " b ", "(", ")", "{", "}", ";"}, 5, [](const Tokens& tokens) {
        ASSERT_EQ(layOut(tokens), layOutByRules(tokens)) << testing::PrintToString(tokens);
    });
}

}  // namespace
}  // namespace grammar
