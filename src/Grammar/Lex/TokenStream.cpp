#include "Grammar/Lex/TokenStream.hpp"

#include "Grammar/Lex/Scan.hpp"

namespace grammar {

void TokenStream::Iterator::scan() {
    for (ScanInput start = input_;;) {
        LexReturn found = lexScan(start, 0);  // NOLINT(misc-const-correctness): see lex_scan_tkn
        switch (found.kind) {
            case LexReturn::Kind::LexSkip: start = found.input; break;
            case LexReturn::Kind::LexToken:
                token_ = found.action(start.position, textBetween(start, found.input));
                input_ = found.input;  // only now: an action that throws must not have its token skipped
                return;
            case LexReturn::Kind::LexError: token_ = Err(found.input.position); return;
            case LexReturn::Kind::LexEOF: ended_ = true; return;
        }
    }
}

}  // namespace grammar
