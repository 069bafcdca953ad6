/*
 * Orders expressions by walking both trees in step, node before left before right, until the first
 * difference. Pending right operands wait on an explicit stack, so deep trees do not exhaust the
 * call stack.
 */
#include "Grammar/Abs/Tree.hpp"

#include "Grammar/Text/Buffer.hpp"

namespace grammar {
namespace {

/// The order of two nodes, leaving their subexpressions aside.
std::strong_ordering compareNodes(const Exp& a, const Exp& b) {
    if (a.kind() != b.kind()) return a.kind() <=> b.kind();
    switch (a.kind()) {
        case Exp::Kind::EId:
        case Exp::Kind::EAbs: return a.ident() <=> b.ident();
        case Exp::Kind::EInt: return a.integer() <=> b.integer();
        default: return std::strong_ordering::equal;
    }
}

}  // namespace

std::strong_ordering operator<=>(const Exp& a, const Exp& b) {
    struct Places {
        const Exp* inA;
        const Exp* inB;
    };
    Buffer<Places> later;
    for (Places next = {&a, &b};;) {
        const auto [x, y] = next;
        if (const auto order = compareNodes(*x, *y); std::is_neq(order)) return order;
        // The kind of `x` serves for both, as `compareNodes` has found them equal.
        switch (x->kind()) {
            case Exp::Kind::EId:
            case Exp::Kind::EInt:
                if (later.empty()) return std::strong_ordering::equal;
                next = later.pop();
                break;
            case Exp::Kind::EAbs: next = {&x->body(), &y->body()}; break;
            // For `a + b` against `a + c`, the pair `b`, `c` waits while `a` meets `a`, then is
            // popped and decides.
            default: later.push({&x->right(), &y->right()}); next = {&x->left(), &y->left()};
        }
    }
}

}  // namespace grammar
