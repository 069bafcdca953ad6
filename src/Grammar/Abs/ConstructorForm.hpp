#pragma once

#include <array>
#include <string_view>

#include "Grammar/Abs/Tree.hpp"
#include "Grammar/Text/Form.hpp"

// The constructor form of a tree: `Program (EAdd (EId (Ident "x")) (EInt 1))`. For a string, see `form` and `listForm`.

namespace grammar {

/// In the order of `Exp::Kind`.
inline constexpr std::array<std::string_view, 9> constructorNames = {"EId",  "EInt", "EApp", "EAdd", "ESub",
                                                                     "EMul", "EDiv", "EMod", "EAbs"};

void writeForm(Sink& out, Precedence precedence, const Ident& ident);
void writeForm(Sink& out, Precedence precedence, const Exp& exp);
void writeForm(Sink& out, Precedence precedence, const Program& program);

}  // namespace grammar
