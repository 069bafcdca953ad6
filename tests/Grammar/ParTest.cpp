/*
 * Compares the table-driven parser with a small recursive-descent parser on short inputs, then
 * checks chosen programs, error messages and the tables themselves. Both parsers reduce their
 * outcome to one string, a tree in constructor form or an error message, so that agreement covers
 * the place of an error too. The exhaustive comparison grows its inputs symbol by symbol and
 * abandons a branch at the first wrong token.
 */
#include <gtest/gtest.h>

#include "Grammar/Par/Parser.hpp"
#include "Support.hpp"

namespace grammar {
namespace {

template <class T>
std::string describe(const Either<T>& result) {
    return result.isRight() ? form(result.right()) : result.left();
}

/// A second opinion, by recursive descent over one character for each token; `>` stands for the arrow.
class Descent {
public:
    /// The tree at a level, or the message for the first token that cannot go on.
    static std::string parse(std::string_view text, int level) {
        Descent descent(text);
        const Exp tree = descent.expression(level);
        // A tree counts only if the whole text was used. After a failure next_ still points at the
        // offending character, because nothing is taken once ok_ is false.
        if (descent.ok_ && descent.next_ == text.size()) return form(tree);
        if (descent.next_ == text.size()) return "syntax error at end of file";
        return "syntax error at line 1, column " + std::to_string(descent.next_ + 1) + " before `" +
               text[descent.next_] + "'";
    }

private:
    explicit Descent(std::string_view text) : text_(text) {}

    // At the end of the text the search finds nothing and the result differs from next_, so no
    // character is seen there.
    bool sees(std::string_view any) const { return ok_ && text_.find_first_of(any, next_) == next_; }
    // The comparison is true after any step; it is there to move next_ within the condition.
    bool takes(std::string_view any) { return sees(any) && ++next_ > 0; }
    void needs(std::string_view any) { ok_ = takes(any); }

    Exp expression(int level) {
        // Ends the descent after a failure. Without it a failed level 4 would call level 0, which
        // leads back to level 4 without end. The tree returned is a placeholder that parse
        // discards.
        if (!ok_) return EInt(0);
        if (level == 4) {
            needs("(");
            Exp inner = expression(0);
            needs(")");
            return inner;
        }
        if (level == 0 && takes("\\")) {
            needs("x");
            needs(">");
            return EAbs("x", expression(0));
        }
        // Level 3 tries the two leaves first; otherwise the operand comes from the next level,
        // down to the parentheses of level 4. Level 0 has no operators of its own, so its loop
        // ends at once.
        Exp left = level == 3 && takes("x") ? EId("x") : level == 3 && takes("1") ? EInt(1) : expression(level + 1);
        for (;;) {
            // The right operand is read one level higher, which makes operators group to the left:
            // x-x-1 becomes (x-x)-1. Application has no symbol, so the character that starts its
            // argument is looked at but not taken.
            const auto make = level == 1 && takes("+")    ? EAdd
                              : level == 1 && takes("-")  ? ESub
                              : level == 2 && takes("*")  ? EMul
                              : level == 2 && takes("/")  ? EDiv
                              : level == 2 && sees("x1(") ? EApp
                              : level == 3 && takes("%")  ? EMod
                                                          : nullptr;
            if (make == nullptr) return left;
            left = make(left, expression(level + 1));
        }
    }

    std::string_view text_;
    std::size_t next_ = 0;
    bool ok_ = true;
};

/// Holds the five entries against the second opinion on a text, and on every way to go on from it until the first
/// wrong token or the length.
void compareEntries(const std::string& text, std::size_t length) {
    // The place of a symbol plus one is its token number: % is 1, > is 7 for the arrow, and m is
    // 11 for main.
    constexpr std::string_view symbols = "%()*+->/=\\m";
    std::vector<Token> list;
    for (const char c : text) {
        const Tok tok = c == 'x' ? TV("x") : c == '1' ? TI("1") : TS(std::string{c}, std::int64_t(symbols.find(c) + 1));
        // Each token takes one column, so that positions agree with those of the second opinion.
        list.push_back(PT(Pn(0, 1, std::ssize(list) + 1), tok));
    }
    const std::array results = {pExp(list), pExp1(list), pExp2(list), pExp3(list), pExp4(list)};
    for (int level = 0; level < 5; ++level) ASSERT_EQ(describe(results[level]), Descent::parse(text, level)) << text;

    // A message ending in a quote names a wrong token, which no further text can mend. An error at
    // the end of the file may still be mended, so that branch goes on.
    if (text.size() == length || describe(results[0]).ends_with('\'')) return;
    for (const char c : "x1" + std::string(symbols)) ASSERT_NO_FATAL_FAILURE(compareEntries(text + c, length));
}

// Thirteen symbols and a length of 7 would give over 62 million texts of full length; dropping
// branches at the first wrong token keeps the number down.
TEST(Parser, AgreesWithRecursiveDescentOnAllShortInputs) { compareEntries("", 7); }

TEST(Parser, ParsesProgramsOrNamesTheOffendingToken) {
    // Application shares the level of *, grouping to the left, while % binds tighter. In the last
    // case the wrong = is reported because the parser stops before it gets to the #.
    const std::pair<const char*, const char*> cases[] = {
        {"main = \\f -> 007", R"(Program (EAbs (Ident "f") (EInt 7)))"},
        {"main = 1 * 2 3 % ((4))", "Program (EApp (EMul (EInt 1) (EInt 2)) (EMod (EInt 3) (EInt 4)))"},
        {"main=1234567890123456789012345678901234567890", "Program (EInt 1234567890123456789012345678901234567890)"},
        {"", "syntax error at end of file"},
        {"main = (a", "syntax error at end of file"},
        {"x = 1", "syntax error at line 1, column 1 before `x'"},
        {"main 1", "syntax error at line 1, column 6 before `1'"},
        {"main = a\n  % é", "syntax error at line 2, column 5 before `é'"},
        {"main = a main = b", "syntax error at line 1, column 10 before `main'"},
        {"main = a #", "syntax error at line 1, column 10 due to lexer error"},
        {"main = = #", "syntax error at line 1, column 8 before `='"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(describe(pProgram(myLexer(text))), expected) << text;
}

TEST(Parser, RefusesTokensThatTheLexerNeverMakes) {
    // Numbers 0 and 12 lie just outside the reserved words, and 256 + 2 would pass for the number
    // of "(" if it were cut to eight bits.
    const std::pair<Token, std::string> cases[] = {
        {Err(lexStartPos), "#error"},
        {PT(lexStartPos, TS("?", 0)), "?"},
        {PT(lexStartPos, TS("?", 12)), "?"},
        {PT(lexStartPos, TS("?", 256 + 2)), "?"},
        {PT(lexStartPos, TD("1.5")), "1.5"},
        {PT(lexStartPos, TC("c")), "c"},
        {PT(lexStartPos, TL("a\"")), R"("a\"")"},
    };
    for (const auto& [token, text] : cases) {
        EXPECT_EQ(describe(pExp(std::vector{token, PT(Pn(1, 1, 2), TV("x"))})),
                  "syntax error at line 1, column 1 before `" + text + "'");
    }
}

TEST(Parser, AsksForNothingAfterTheOffendingToken) {
    int pieces = 0;
    EXPECT_FALSE(pProgram(myLexer(Source([&pieces] { return ++pieces == 1 ? "main = ) " : ""; }))).isRight());
    // The source was asked once: the offending parenthesis is in the first piece, and the error is
    // reported without looking for a second.
    EXPECT_EQ(pieces, 1);
}

TEST(ParseTables, AcceptOnlyAtTheEndAndOnceForEachEntry) {
    EXPECT_EQ(parseStateCount, 41);
    int accepts = 0;
    for (int state = 0; state < parseStateCount; ++state) {
        // Looking up the error terminal gives the default action in each state.
        EXPECT_EQ(lookupAction(state, Terminal::Error), defaultActions[state]);
        for (int terminal = 0; terminal < terminalCount; ++terminal) {
            accepts += lookupAction(state, static_cast<Terminal>(terminal)) == ActionCode::accept ? 1 : 0;
        }
    }
    EXPECT_EQ(accepts, 6);
    using enum Nonterminal;
    // The first six states are the starts of the entries, in this order. Going from each over its
    // own nonterminal must lead to a state that accepts at the end of the input; with six accepts
    // in all, there are no others.
    for (ParseState start = 0; const Nonterminal entry : {Program, Exp3, Exp2, Exp1, Exp, Exp4}) {
        EXPECT_EQ(lookupAction(gotoState(start++, entry), Terminal::Eof), ActionCode::accept);
    }
}

TEST(ParseStacks, GuardTheirBottom) {
    // Taking from an empty stack throws instead of reading below its bottom.
    EXPECT_THROW(ParseStk().pop<Exp>(), std::logic_error);
    EXPECT_THROW(ParseCons().expose(0), std::logic_error);
}

}  // namespace
}  // namespace grammar
