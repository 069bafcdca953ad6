/*
 * Writes trees as constructor text into a sink. Identifiers and programs are a constructor with
 * one field; expressions go through `walk`, which drives a visitor that keeps only the precedence
 * of the next node.
 */
#include "Grammar/Abs/ConstructorForm.hpp"

#include <utility>

#include "Grammar/Abs/Walk.hpp"

namespace grammar {
namespace {

class ConstructorNotation {
public:
    ConstructorNotation(Sink& out, Precedence precedence) : out_(out), precedence_(precedence) {}

    bool enter(const Exp& exp) {
        // Reads the precedence for this node and sets that of all later ones in one step, so only
        // the root sees the caller's.
        const bool enclosed = enclosesConstructor(std::exchange(precedence_, fieldPrecedence));
        if (enclosed) out_ << '(';
        const Exp::Kind kind = exp.kind();
        // Relies on `constructorNames` keeping the order of `Exp::Kind`.
        out_ << constructorNames[static_cast<std::size_t>(kind)] << ' ';
        if (kind == Exp::Kind::EInt) writeForm(out_, fieldPrecedence, exp.integer());
        if (kind == Exp::Kind::EId || kind == Exp::Kind::EAbs) writeForm(out_, fieldPrecedence, exp.ident());
        // Separates the bound name from the body.
        if (kind == Exp::Kind::EAbs) out_ << ' ';
        // Tells whether a parenthesis was opened and `close` is therefore owed.
        return enclosed;
    }
    void between(const Exp&) { out_ << ' '; }
    void close() { out_ << ')'; }

private:
    Sink& out_;
    Precedence precedence_;  ///< of the next node: the caller's for the root, and every other node is a field
};

}  // namespace

void writeForm(Sink& out, Precedence precedence, const Ident& ident) {
    writeConstructor(out, precedence, "Ident", ident.text());
}

void writeForm(Sink& out, Precedence precedence, const Exp& exp) { walk(exp, ConstructorNotation(out, precedence)); }

void writeForm(Sink& out, Precedence precedence, const Program& program) {
    writeConstructor(out, precedence, "Program", program.exp());
}

}  // namespace grammar
