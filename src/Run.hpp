#pragma once

#include <string_view>
#include <utility>

#include "Grammar/Lex/TokenText.hpp"
#include "Grammar/Par/Parser.hpp"
#include "Grammar/Print/Render.hpp"
#include "Grammar/Text/Form.hpp"
#include "Input.hpp"
#include "Process.hpp"

// The handling of one input, for any parse function whose trees have a constructor form and can be printed.

namespace exprcheck {

using Verbosity = int;
inline constexpr Verbosity silent = 0;
inline constexpr Verbosity verbose = 2;

constexpr bool isVerbose(Verbosity verbosity) { return verbosity > 1; }

inline void putLine(std::string_view text) { process::output().text() << text << '\n'; }

inline void putStrV(Verbosity verbosity, std::string_view text) {
    if (isVerbose(verbosity)) putLine(text);
}

template <class Tree>
    requires grammar::HasForm<Tree> && grammar::Print<Tree>
void showTree(Verbosity verbosity, const Tree& tree) {
    if (!isVerbose(verbosity)) return;
    grammar::Sink& out = process::output().text();
    writeForm(out << "\n[Abstract Syntax]\n\n", 0, tree);
    grammar::printTree(out << "\n\n[Linearized tree]\n\n", tree);
    out << '\n';
}

/// Scans the whole list in silent mode too: an input that cannot be read to its end fails alike in both modes.
inline void showTokens(Verbosity verbosity, grammar::TokenStream& tokens) {
    putStrV(verbosity, "Tokens:");
    grammar::Sink& out = process::output().text();
    for (const grammar::Token& token : tokens) {
        if (!isVerbose(verbosity)) continue;
        const auto [place, text] = mkPosToken(token);
        writeDecimal(out, 0, place.first);
        writeDecimal(out << ':', 0, place.second);
        writeQuoted(out << '\t', text.view());
        out << '\n';
    }
}

/// Parses a text and reports. A syntax error ends the whole run.
void run(Verbosity verbosity, const auto& parse, grammar::Source text) {
    auto tokens = grammar::myLexer(std::move(text));
    const auto result = parse(tokens);
    if (result.isRight()) {
        putLine("\nParse Successful!");
        showTree(verbosity, result.right());
        return;
    }
    process::markFailed();
    putLine("\nParse              Failed...\n");
    showTokens(verbosity, tokens);
    putLine(result.left());
    process::end();
}

void runFile(Verbosity verbosity, const auto& parse, const char* name) {
    process::output().writeBytes(name);
    putLine("");
    Input input(name);
    run(verbosity, parse, input.text());
}

}  // namespace exprcheck
