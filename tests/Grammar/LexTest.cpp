/*
 * Checks the lexer from its packed tables up to whole token streams. Most tests turn the result
 * into text, with listing for positions or form for constructors, and compare that. The automaton
 * is also run directly on each code point, and a source that shrinks as it is read shows how far
 * scanning has gone. The last tests cover reserved words, the order of tokens and the escapes in
 * string literals.
 */
#include <gtest/gtest.h>

#include "Grammar/Lex/Scan.hpp"
#include "Grammar/Lex/TokenStream.hpp"
#include "Grammar/Lex/TokenText.hpp"
#include "Grammar/Lex/Unescape.hpp"
#include "Grammar/Text/Extremes.hpp"
#include "Support.hpp"

namespace grammar {
namespace {

/// Each token as "OFFSET:LINE:COLUMN TEXT;".
std::string listing(Source source) {
    std::string text;
    for (const Token& token : tokens(std::move(source))) {
        const auto [place, lexeme] = mkPosToken(token);
        text += form(token.posn().offset) + ":" + form(place.first) + ":" + form(place.second) + " ";
        text += std::string(lexeme.view()) + ";";
    }
    return text;
}

TEST(Tokens, HaveTheirTextsAndPositions) {
    // Offsets count characters, not bytes: in "é x" the x is at 2. A tab moves to the next column
    // of the form 8n + 1, so after seven letters b is in column 9, and after eight i is in column
    // 17. A lone carriage return takes a column but starts no line. An error is placed where
    // scanning stopped: at the # in "a # b", but behind the brace in "a{b", since a brace could
    // have begun a comment.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {" \t\r\n\v\f{--}{-}-}--", ""},
        {"%()*+-/=\\", "0:1:1 %;1:1:2 (;2:1:3 );3:1:4 *;4:1:5 +;5:1:6 -;6:1:7 /;7:1:8 =;8:1:9 \\;"},
        {"x->-007ab1_'", "0:1:1 x;1:1:2 ->;3:1:4 -;4:1:5 007;7:1:8 ab1_';"},
        {"a-->b{-\nc", "0:1:1 a;8:2:1 c;"},
        {"{- {- €\n---}a-}", "12:2:5 a;13:2:6 -;14:2:7 #error;"},
        {"é x", "0:1:1 é;2:1:3 x;"},
        {"abcdefg\tb\t\tc\r\nd\re", "0:1:1 abcdefg;8:1:9 b;11:1:25 c;14:2:1 d;16:2:3 e;"},
        {"abcdefgh\ti", "0:1:1 abcdefgh;9:1:17 i;"},
        {"a # b", "0:1:1 a;2:1:3 #error;"},
        {"- >", "0:1:1 -;2:1:3 #error;"},
        {"x×y", "0:1:1 x;2:1:3 #error;"},
        {"÷", "1:1:2 #error;"},
        {"a€", "0:1:1 a;1:1:2 #error;"},
        {"a{b", "0:1:1 a;2:1:3 #error;"},
        {"{", "1:1:2 #error;"},
        {"{-}\nabcde", "9:2:6 #error;"},
    };
    // Each pair is copied because trickle eats the view away; that is also why the whole text is
    // listed first.
    for (auto [text, expected] : cases) {
        EXPECT_EQ(listing(text), expected);
        EXPECT_EQ(listing(trickle(text)), expected);
    }
}

TEST(Tokens, HaveTheirKinds) {
    // An underscore can continue a name but not start a token, so 1_ gives a number and then an
    // error.
    EXPECT_EQ(listForm(tokens("main mainx 1_")),
              R"([PT (Pn 0 1 1) (TK (TokSymbol {tsText = "main", tsID = 11})),PT (Pn 5 1 6) (TV "mainx"),)"
              R"(PT (Pn 11 1 12) (TI "1"),Err (Pn 12 1 13)])");
}

TEST(Tokens, AreScannedOnlyOnDemand) {
    std::string_view unread = "ab {--} c #never";
    TokenStream stream = tokens(trickle(unread));
    // Building the stream reads nothing. The first token then takes three characters, the blank
    // included, because the name ends only when something else is seen.
    EXPECT_EQ(unread.size(), 16);
    auto token = stream.begin();
    EXPECT_EQ(unread, "{--} c #never");
    ++token;
    EXPECT_EQ(unread, "#never");
    ++token;
    // The error token is the last one: stepping past it reaches the end without reading what
    // follows the #.
    EXPECT_TRUE(++token == stream.end());
    EXPECT_EQ(unread, "never");
}

TEST(Automaton, TreatsEveryCharacterByItsClass) {
    const auto lexeme = [](const std::string& text) {
        Source source(text);
        return lexScan({&source}, 0);
    };
    for (std::uint32_t c = 0; c <= lastCodePoint; ++c) {
        const std::string text(utf8Encode(c).view());
        const auto among = [c](std::u32string_view set) { return set.find(c) != std::u32string_view::npos; };
        const bool letter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xFF && !among(U"×÷"));
        const auto kind = letter || among(U"0123456789%()*+-/=\\") ? LexReturn::Kind::LexToken
                          : among(U" \t\n\v\f\r")                  ? LexReturn::Kind::LexSkip
                                                                   : LexReturn::Kind::LexError;
        ASSERT_EQ(lexeme(text).kind, kind) << c;
        // Appending the character to a name shows whether it can continue one: the length is 2 if
        // so, otherwise the name stops at 1.
        ASSERT_EQ(lexeme("a" + text).length, letter || among(U"0123456789_'") ? 2 : 1) << c;
        // A line comment ends before the newline, which is not counted: two dashes and the
        // character make 3, or 2 if the character is itself the newline.
        ASSERT_EQ(lexeme("--" + text + "\n").length, c == '\n' ? 2 : 3) << c;
        // A block comment ends at the first "-}". With a closing brace as the character the text
        // is "{-}-}-} ", which ends after 5 characters; the brace right behind the opening does
        // not close it. Any other character leaves the end at 7.
        ASSERT_EQ(lexeme("{-" + text + "-" + text + "-} ").length, c == '}' ? 5 : 7) << c;
    }
}

TEST(Automaton, IsPackedIntoItsSlots) {
    ASSERT_EQ(automaton::slotCount, 2013);
    int used = 0;
    // A check entry of -1 counts as a free slot, which leaves 148 of the 2013 unused.
    for (int slot = 0; slot < 2013; ++slot) used += lexIndexInt16OffAddr(lex_check, slot) != -1 ? 1 : 0;
    EXPECT_EQ(used, 1865);
    // Slot number, check entry and table entry. The negative ones, like the base entry below, show
    // that signs survive the reading of the packed tables.
    const std::array<int, 3> slots[] = {{115, '{', 3}, {27, -1, 0}, {116, 0xC0, -1}, {464, 0xD2, -1}, {1626, '}', 6}};
    for (const auto [slot, check, next] : slots) {
        EXPECT_EQ(lexIndexInt16OffAddr(lex_check, slot), check);
        EXPECT_EQ(lexIndexInt16OffAddr(lex_table, slot), next);
    }
    EXPECT_EQ(lexIndexInt32OffAddr(lex_base, 3), -39);
}

TEST(ScanInput, MovesWithTheFirstByteOfACharacter) {
    Source source("é");
    // Offset and column start at 2^32, so a counter cut to 32 bits would show.
    const ScanInput start = {&source, 0, Pn(1LL << 32, 1, 1LL << 32)};
    const ScannedByte first = lexGetByte(start).value();
    const ScannedByte second = lexGetByte(first.after).value();
    EXPECT_EQ(lexInputPrevChar(start), U'\n');
    EXPECT_EQ(first.byte, 0xC3);
    EXPECT_EQ(second.byte, 0xA9);
    // The position moves by one at the first byte and stays there for the second, and the previous
    // character is already the whole é after the first.
    for (const ScanInput& input : {first.after, second.after}) {
        EXPECT_EQ(form(input.position), "Pn 4294967297 1 4294967297");
        EXPECT_EQ(lexInputPrevChar(input), U'é');
    }
    EXPECT_FALSE(lexGetByte(second.after));
}

TEST(ReservedWords, AreFoundByTheirWholeText) {
    // The numbers run from 1 to 11 in the order of the texts, so the counter supplies the expected
    // one.
    for (int id = 0; const char* text : {"%", "(", ")", "*", "+", "-", "->", "/", "=", "\\", "main"}) {
        EXPECT_EQ(form(eitherResIdent(TV, text)), form(TS(text, ++id)));
    }
    for (const char* text : {"", ">", "--", "Main", "mai", "mainx", "main_but_longer"}) {
        // A text that is not reserved comes back in the constructor that was passed in, here TD,
        // even if it starts with a reserved word or is the start of one.
        EXPECT_EQ(eitherResIdent(TD, text), TD(text));
    }
}

TEST(Token, ShorthandsBuildAndMatch) {
    const auto match = [](const Tok& tok) {
        return TS(
            tok, [](const Text& text, std::int64_t id) { return form(text) + form(id); },
            [] { return std::string("no"); });
    };
    // TS builds a token from a text and a number, and takes one apart when given a token and two
    // functions. The match goes by alternative, so TV("main") is no symbol although its text is
    // reserved.
    EXPECT_EQ(match(TS("+", 12)), "\"+\"12");
    EXPECT_EQ(match(TV("main")), "no");
    EXPECT_EQ(tok(TV, lexStartPos)("x"), PT(Pn(0, 1, 1), TV("x")));
}

TEST(Token, OrdersByAlternativeThenByFieldsAndSymbolsByNumberAlone) {
    EXPECT_TRUE(isStrictlyAscending<Posn>({Pn(-1, 9, 9), Pn(0, 1, 9), Pn(0, 2, 1), Pn(0, 2, 2)}));
    // Symbols go by number, so z with 1 precedes a with 2. Integer tokens hold their digits as
    // text, which puts 10 before 9.
    EXPECT_TRUE(isStrictlyAscending<Tok>({TS("z", 1), TS("a", 2), TL("a"), TI("10"), TI("9"), TV(""), TD(""), TC("")}));
    EXPECT_TRUE(isStrictlyAscending<Token>({PT(Pn(0, 1, 1), TI("1")), PT(Pn(0, 1, 1), TV("a")), PT(Pn(9, 1, 1), TL("")),
                                            Err(Pn(0, 1, 1)), Err(Pn(1, 1, 1))}));
    const TokSymbol a = {"a", 1};
    const TokSymbol b = {"b", 1};
    EXPECT_EQ(PT(lexStartPos, TK(a)), PT(lexStartPos, TK(b)));
    // Equal numbers make a tie despite the different texts, so the maximum is the second argument
    // and the minimum the first.
    EXPECT_EQ(maximum(a, b).tsText, "b");
    EXPECT_EQ(minimum(a, b).tsText, "a");
}

TEST(DebugText, IsTheConstructorForm) {
    EXPECT_EQ(form(Pn(0, -1, 1), 11), "(Pn 0 (-1) 1)");
    EXPECT_EQ(form(TokSymbol{"x", -1}), R"(TokSymbol {tsText = "x", tsID = -1})");
    EXPECT_EQ(listForm(std::vector{TL("é"), TD(""), TC("")}), R"([TL "\233",TD "",TC ""])");

    EXPECT_EQ(form(B("k", TV("v"), N, N)), R"(B "k" (TV "v") N N)");
    const auto node = [](const char* key, int id, const std::string& left = "N", const std::string& right = "N") {
        return "(B " + form(Text(key)) + " " + form(TS(key, id), 11) + " " + left + " " + right + ")";
    };
    // A balanced search tree over the numbers 1 to 11 with 6 at the root: smaller ones are on the
    // left, and the longest path, from 6 over 3 and 2 to 1, has four nodes.
    EXPECT_EQ(form(resWords, 11), node("-", 6, node(")", 3, node("(", 2, node("%", 1)), node("+", 5, node("*", 4))),
                                       node("=", 9, node("/", 8, node("->", 7)), node("main", 11, node("\\", 10)))));
}

TEST(Unescape, ResolvesSevenEscapesAndDropsTheDelimiters) {
    // The first character goes whatever it is, and a double quote goes if it is the last and not
    // escaped; one in the middle stays. Unknown escapes and a lone backslash at the end are kept
    // as written.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"\"", ""},
        {"é\"", ""},
        {R"("a"b")", "a\"b"},
        {R"("\n\t\r\f\'\\")", "\n\t\r\f'\\"},
        {R"("a\")", "a\""},
        {R"("\x\N\065\)", R"(\x\N\065\)"},
        {"'a'", "a'"},
    };
    for (const auto& [literal, text] : cases) EXPECT_EQ(unescapeInitTail(literal), text) << literal;
}

}  // namespace
}  // namespace grammar
