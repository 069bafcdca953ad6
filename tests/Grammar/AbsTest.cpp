/*
 * Checks syntax-tree values from construction through access to comparison. Trees are built from
 * nested constructor calls, then read back field by field, written as constructor text, or put in
 * order. The ordering tests compare by content, and turn to addresses where equal values must be
 * told apart.
 */
#include <gtest/gtest.h>

#include <map>

#include "Grammar/Text/Extremes.hpp"
#include "Support.hpp"

namespace grammar {
namespace {

TEST(Tree, GivesBackItsFields) {
    const Program program(EAbs("a rather long name", ESub(EId(""), EInt(-7))));
    const Exp& abstraction = program.exp();
    EXPECT_EQ(abstraction.kind(), Exp::Kind::EAbs);
    EXPECT_EQ(abstraction.ident().text(), "a rather long name");
    EXPECT_EQ(abstraction.body().kind(), Exp::Kind::ESub);
    EXPECT_EQ(abstraction.body().left().ident().text(), "");
    EXPECT_EQ(abstraction.body().right().integer(), -7);

    const Ident name = "short";
    // The view is used after the expression that made it has ended, so it must point at characters
    // that a temporary does not own.
    const std::string_view lasting = name.text().view();
    EXPECT_EQ(lasting, "short");
}

TEST(ConstructorForm, EnclosesFieldsButNotTheOutermostValue) {
    const Exp x = EId("x");
    EXPECT_EQ(form(Program(EAbs("x", ESub(EAdd(x, EMul(EInt(1), EInt(2))), EInt(3))))),
              R"(Program (EAbs (Ident "x") (ESub (EAdd (EId (Ident "x")) (EMul (EInt 1) (EInt 2))) (EInt 3))))");
    // Level 10 leaves the outermost value bare and 11 encloses it; a negative number is enclosed
    // as an argument.
    EXPECT_EQ(form(EApp(EDiv(EInt(1), EInt(2)), EMod(EInt(3), EInt(-4))), 10),
              "EApp (EDiv (EInt 1) (EInt 2)) (EMod (EInt 3) (EInt (-4)))");
    EXPECT_EQ(form(Program(EInt(0)), 11), "(Program (EInt 0))");
    EXPECT_EQ(form(Ident("a\nb")), R"(Ident "a\nb")");
    EXPECT_EQ(listForm(std::vector{x, EInt(1)}), R"([EId (Ident "x"),EInt 1])");
    EXPECT_EQ(listForm(std::vector<Program>()), "[]");
}

TEST(Order, IsByAlternativeAndThenByFieldsFromTheLeft) {
    EXPECT_TRUE(isStrictlyAscending(smallTrees({EId("a")})));
    // EInt(9) before EInt(10) shows that numbers compare by value, not by digits.
    EXPECT_TRUE(isStrictlyAscending<Exp>({EId(""), EId("Z"), EId("a"), EId("ab"), EId("b"), EInt(-1), EInt(9), EInt(10),
                                          EAdd(EInt(1), EInt(9)), EAdd(EInt(2), EInt(0)), EAdd(EInt(2), EInt(1)),
                                          EAbs("x", EId("a")), EAbs("x", EInt(9)), EAbs("y", EId("a"))}));
    EXPECT_TRUE(isStrictlyAscending<Program>({Program(EId("z")), Program(EInt(0))}));

    std::map<Exp, int> count;
    // The key is built anew in each round, so a count of 2 shows that equal content finds the same
    // entry.
    for (int round = 0; round < 2; ++round) ++count[EAdd(EId("built separately"), EInt(1))];
    EXPECT_EQ(count.begin()->second, 2);
}

TEST(Order, StopsAtTheFirstDifference) {
    Exp endless = EInt(0);  // 2^200 leaves
    for (int i = 0; i < 200; ++i) endless = EAdd(endless, endless);
    // The names f and g settle the order, so the comparison has no need to enter the huge trees on
    // the right.
    EXPECT_TRUE(EApp(EId("f"), endless) < EApp(EId("g"), endless));
}

TEST(Order, ATieGivesTheSecondAsMaximumAndTheFirstAsMinimum) {
    const Exp one = EInt(1);
    const Exp same = EInt(1);
    const Exp two = EInt(2);
    // Equal values could not show which of the two was returned, so addresses are compared.
    EXPECT_EQ(&maximum(one, same), &same);
    EXPECT_EQ(&minimum(one, same), &one);
    EXPECT_EQ(&maximum(two, one), &two);
    EXPECT_EQ(&minimum(two, one), &one);
}

}  // namespace
}  // namespace grammar
