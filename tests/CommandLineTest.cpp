/*
 * Runs the tool on small inputs and compares its exit status, standard output and standard error
 * with what is expected. The helpers at the top build the expected texts. Each test writes files
 * or feeds standard input, then runs the tool, some of them under a chosen locale, a resource
 * limit or an output that fails. The last tests take stack and memory away, where the tool still
 * has to end in an orderly way.
 */
#include <fcntl.h>

#include <cerrno>

#include "ErrorKind.hpp"
#include "Grammar/Support.hpp"
#include "Tool.hpp"

namespace exprcheck {
namespace {

using grammar::repeat;

const std::string succeeded = "\nParse Successful!\n";
const std::string failed = "\nParse              Failed...\n\n";
const std::string notFound = ": openFile: does not exist (No such file or directory)\n";

// Fits only a program with the single definition of main: callers pass the expression, and the
// Program wrapper and the left-hand side are added here.
std::string report(const std::string& form, const std::string& linearized) {
    return succeeded + "\n[Abstract Syntax]\n\nProgram (" + form + ")\n\n[Linearized tree]\n\nmain = " + linearized +
           "\n";
}

// The message gives the byte in decimal, so 0xC3 appears as 195.
std::string undecodable(const std::string& name, int byte) {
    return "exprcheck: " + name + ": hGetContents: invalid argument (cannot decode byte sequence starting from " +
           std::to_string(byte) + ")\n";
}

// The tool's handler for failed allocations names this one operation, so the line is the same
// whether reading, parsing or arithmetic ran out.
std::string outOfMemory(const std::string& name) {
    return "exprcheck: " + name + ": hGetContents: resource exhausted (Cannot allocate memory)\n";
}

TEST_F(Tool, ReportsOnEachFileUntilOneFails) {
    write("t1", "main = x + 1\n");
    write("t2", "main = x +\n");
    const std::string first = "t1\n" + report(R"(EAdd (EId (Ident "x")) (EInt 1))", "x + 1");
    const std::string listing = "Tokens:\n1:1\t\"main\"\n1:6\t\"=\"\n1:8\t\"x\"\n1:10\t\"+\"\n";
    const std::string message = "syntax error at end of file\n";
    EXPECT_EQ(run({{"t1", "t1"}}), (Outcome{0, first + first}));
    // The syntax error in t2 ends the run, so the missing file is never opened and standard error
    // stays empty.
    EXPECT_EQ(run({{"t1", "t2", "missing"}}), (Outcome{1, first + "t2\n" + failed + listing + message}));
    EXPECT_EQ(run({{"-s", "t1", "t2", "t1"}}), (Outcome{1, "t1\n" + succeeded + "t2\n" + failed + message}));
    // Fifty files under a limit of 16 descriptors succeed only if each input closes its own before
    // the next is opened.
    EXPECT_EQ(run({.arguments = std::vector<std::string>(50, "t1"), .limited = RLIMIT_NOFILE, .limit = 16}),
              (Outcome{0, repeat(first, 50)}));
}

TEST_F(Tool, ListsTheTokensOfStandardInputPastTheSyntaxError) {
    EXPECT_EQ(run({}), (Outcome{1, failed + "Tokens:\nsyntax error at end of file\n"}));
    // The \& keeps the digit 1 from being read as part of the escape \233. On the second line the
    // tab leads to column 9, where the backslash stands, and after a space the # is at column 11.
    // The list stops at that lexer error, so x is missing from it.
    EXPECT_EQ(run({.in = feed({"é1\r\n\t\\ # x"})}),
              (Outcome{1, failed + "Tokens:\n1:1\t\"\\233\\&1\"\n2:9\t\"\\\\\"\n2:11\t\"#error\"\n" +
                              "syntax error at line 1, column 1 before `é1'\n"}));
}

TEST_F(Tool, TakesOptionsOnlyInTheirPlace) {
    EXPECT_EQ(run({{"--help"}}), (Outcome{0,
                                          "usage: Call with one of the following argument combinations:\n"
                                          "  --help          Display this help message.\n"
                                          "  (no arguments)  Parse stdin verbosely.\n"
                                          "  (files)         Parse content of files verbosely.\n"
                                          "  -s (files)      Silent mode. Parse content of files silently.\n\n"}));
    EXPECT_EQ(run({{"-s"}}), Outcome{0});
    // Help is given only when it is the sole argument; here it is taken for a file name. The name
    // is printed before the file is opened, so it comes out even though opening fails.
    EXPECT_EQ(run({{"--help", "x"}}), (Outcome{1, "--help\n", "exprcheck: --help" + notFound}));
    EXPECT_EQ(run({{"-s", "-s"}}), (Outcome{1, "-s\n", "exprcheck: -s" + notFound}));
}

TEST_F(Tool, AcceptsTheExamplesInThePlainestLocale) {
    std::vector<std::string> examples;
    for (const auto& file : std::filesystem::directory_iterator(EXAMPLES_PATH)) examples.push_back(file.path());
    // One status covers all the files, since the first that fails ends the run with 1. In this
    // locale, a byte beyond ASCII in an example would be such a failure.
    EXPECT_EQ(run({examples, "C"}).status, 0);
}

TEST_F(Tool, SaysWhyAFileCannotBeOpened) {
    write("file", "");
    // Opening a directory for reading succeeds, so this message comes from the tool's own check of
    // the file type, while the next one comes from the failed open.
    EXPECT_EQ(run({{"."}}), (Outcome{1, ".\n", "exprcheck: .: openFile: inappropriate type (is a directory)\n"}));
    EXPECT_EQ(run({{"file/x"}}).err, "exprcheck: file/x: openFile: inappropriate type (Not a directory)\n");
    // The name would do harm as a format string and is not valid UTF-8, yet it has to appear
    // unchanged in both places. With both streams in one, the order also shows that output is
    // flushed before the error line is written.
    EXPECT_EQ(run({.arguments = {"%s\xFF"}, .errorsToOut = true, .programPath = "other"}),
              (Outcome{1, "%s\xFF\nother: %s\xFF" + notFound}));
    EXPECT_STREQ(errorKind(EACCES), "permission denied");
    EXPECT_STREQ(errorKind(EOVERFLOW), "failed");
}

TEST_F(Tool, ReadsNoFurtherThanItMust) {
    const auto lexerError = [](const std::string& column) { return "1:" + column + "\t\"#error\"\nsyntax error at "; };
    // This input has no end, so the run finishes only because the scanner stops at the first zero
    // byte.
    EXPECT_EQ(run({.in = open("/dev/zero", O_RDONLY)}),
              (Outcome{1, failed + "Tokens:\n" + lexerError("1") + "line 1, column 1 due to lexer error\n"}));
    const Outcome early = {1, failed + "Tokens:\n1:1\t\"a\"\n" + lexerError("3") + "line 1, column 1 before `a'\n"};
    EXPECT_EQ(run({.in = feed({"a #"}, false)}), early);
    // The bad byte goes unnoticed: the decoder first hands over the valid text before it, and the
    // scanner stops at the # without asking for more.
    EXPECT_EQ(run({.in = feed({"a #\xFF"})}), early);
}

TEST_F(Tool, JoinsACharacterSplitBetweenReads) {
    // The four-byte character arrives one byte at a time, so one, then two, then three bytes have
    // to be kept in front of the next read.
    EXPECT_EQ(run({.in = feed({"main = \xC3", "\xA9 --\xF0", "\x9F", "\x98", "\x80"})}),
              (Outcome{0, report(R"(EId (Ident "\233"))", "é")}));
    // The start takes 7 bytes and each letter 2, so a first block of 65536 bytes holds 32764 whole
    // letters and the first half of another.
    const std::string name = repeat("é", 100'000);
    write("long", "main = " + name);
    EXPECT_EQ(run({{"long"}}).out, "long\n" + report("EId (Ident \"" + repeat("\\233", 100'000) + "\")", name));
}

TEST_F(Tool, FailsAtUndecodableBytesWhenTheScannerNeedsThem) {
    // In order: a stray continuation byte, two overlong forms, the first and last surrogates,
    // U+110000, a five-byte form, a lead byte without its continuation, and a character cut off by
    // the end of input.
    for (const std::string bytes : {"\x80", "\xC0\x80", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xED\xBF\xBF",
                                    "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xC3(", "\xE2\x82"}) {
        // The cast matters where char is signed: 0x80 would otherwise be reported as -128 instead
        // of 128.
        EXPECT_EQ(run({.in = feed({"main = 1 -- " + bytes})}),
                  (Outcome{1, "", undecodable("<stdin>", static_cast<unsigned char>(bytes[0]))}));
    }
    // The parser already fails at the parenthesis, and the bad byte is met only while the tokens
    // are listed. The b is not listed, because the scanner needs the next character to know where
    // the name ends.
    write("late", ") a b\xFF");
    EXPECT_EQ(run({{"late"}}),
              (Outcome{1, "late\n" + failed + "Tokens:\n1:1\t\")\"\n1:3\t\"a\"\n", undecodable("late", 255)}));
    // Silent mode scans the tokens without printing them, and so meets the same bad byte.
    EXPECT_EQ(run({{"-s", "late"}}), (Outcome{1, "late\n" + failed, undecodable("late", 255)}));
}

TEST_F(Tool, HonoursTheLocalesEncoding) {
    EXPECT_EQ(run({.locale = "C", .in = feed({"main = é"})}), (Outcome{1, "", undecodable("<stdin>", 0xC3)}));

    const std::string name = repeat("\xE9", 50'000);
    // The file name is not valid text in UTF-8 and must come out byte for byte, while the content
    // is decoded from one byte per letter and encoded back.
    write("é\xFF", "main = " + name);
    EXPECT_EQ(run({{"é\xFF"}, makeLocale("en_US", "ISO-8859-1")}),
              (Outcome{0, "é\xFF\n" + report("EId (Ident \"" + repeat("\\233", 50'000) + "\")", name)}));

    const std::string japanese = makeLocale("ja_JP", "EUC-JP");
    // The first character has three bytes, split between reads. The decoder treats the incomplete
    // part as a reason to read on, not as an error.
    EXPECT_EQ(run({.locale = japanese, .in = feed({"main = \x8F", "\xAB", "\xB1 -- \xA4\xA2"})}),
              (Outcome{0, report(R"(EId (Ident "\233"))", "\x8F\xAB\xB1")}));
    // The lead byte lacks its partner in two ways: the input ends, or a space follows that cannot
    // be a second byte.
    for (const char* text : {"main = a --\xA4", "main = a --\xA4 "}) {
        EXPECT_EQ(run({.locale = japanese, .in = feed({text})}), (Outcome{1, "", undecodable("<stdin>", 0xA4)}));
    }

    // This decoder holds a letter back until it has seen whether an accent follows.
    EXPECT_EQ(run({.locale = makeLocale("en_US", "CP1258"), .in = feed({"main = a"})}),
              (Outcome{0, report(R"(EId (Ident "a"))", "a")}));
}

TEST_F(Tool, ABrokenPipeIsSilentButHidesNoFailure) {
    write("good", "main = a" + repeat(" a", 100'000));
    write("bad", repeat(" a", 100'000));
    write("short", "a");
    write("bytes", "\xFF");
    const auto piped = [this](std::vector<std::string> names) {
        return run({.arguments = std::move(names), .out = brokenPipe()});
    };
    // The report on the first file is larger than the output block, so the write fails before the
    // missing file is reached, and nothing has failed until then.
    EXPECT_EQ(piped({"good", "missing"}), Outcome{0});
    EXPECT_EQ(piped({"--help"}), Outcome{0});
    // The token listing overflows the block in the middle of the run. The status is 1 because the
    // failure is marked before the listing starts.
    EXPECT_EQ(piped({"bad"}), Outcome{1});
    EXPECT_EQ(piped({"short"}), Outcome{1});
    // The error line is already due when the final flush meets the broken pipe, so it is still
    // written.
    EXPECT_EQ(piped({"missing"}), (Outcome{1, "", "exprcheck: missing" + notFound}));
    EXPECT_EQ(piped({"bytes"}), (Outcome{1, "", undecodable("bytes", 255)}));
}

TEST_F(Tool, ReportsAnyOtherFailedWrite) {
    write("good", "main = a");
    write("long", "main = a" + repeat(" a", 100'000));
    write("bad", "a");
    const int full = open("/dev/full", O_WRONLY);
    for (const char* name : {"good", "long", "bad", "--help"}) {
        EXPECT_EQ(run({.arguments = {name}, .out = full}),
                  (Outcome{1, "", "exprcheck: <stdout>: write: resource exhausted (No space left on device)\n"}));
    }
    // Only one error line is written, and that of the input came first.
    EXPECT_EQ(run({.arguments = {"missing"}, .out = full}), (Outcome{1, "", "exprcheck: missing" + notFound}));
    // The first write stores 1000 bytes and reports a short count; it is the write of the rest
    // that fails.
    EXPECT_EQ(run({.arguments = {"long"}, .limited = RLIMIT_FSIZE, .limit = 1000}).err,
              "exprcheck: <stdout>: write: permission denied (File too large)\n");
    EXPECT_EQ(run({.arguments = {"good"}, .limited = RLIMIT_FSIZE, .limit = 10}).status, 1);  // a short last write
}

TEST_F(Tool, DoesNotTakeAFailedReadForTheEnd) {
    // Standard input is not checked for being a directory when it is taken up, so here the read
    // itself fails.
    EXPECT_EQ(run({.in = open(".", O_RDONLY)}),
              (Outcome{1, "", "exprcheck: <stdin>: hGetContents: inappropriate type (Is a directory)\n"}));
    // The writing end stays open, so a read that finds nothing fails instead of reporting the end.
    // The a is not listed, as more of the name might follow.
    const int impatient = feed({") a"}, false);
    fcntl(impatient, F_SETFL, O_NONBLOCK);
    EXPECT_EQ(run({.in = impatient}),
              (Outcome{1, failed + "Tokens:\n1:1\t\")\"\n",
                       "exprcheck: <stdin>: hGetContents: resource exhausted (Resource temporarily unavailable)\n"}));
}

TEST_F(Tool, NeedsLittleStack) {
    // A stack of 256 KiB leaves about half a byte for each of the 500,000 nestings, so recursion
    // over the tree at any stage would overflow it.
    write("deep", "main = " + repeat("f (\\x -> ", 500'000) + repeat("9", 1'000'000) + repeat(")", 500'000));
    const Outcome outcome = run({.arguments = {"deep"}, .limited = RLIMIT_STACK, .limit = 256 << 10});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.out.ends_with("-> " + repeat("9", 1'000'000) + repeat(")", 500'000) + "\n"));
}

// The sanitizers cannot start in little address space, nor with another allocator, so their run leaves out the tests
// with "Memory" in their names.
TEST_F(Tool, DecodesOneCharacterToTwoCodePointsInLittleMemory) {
    // Each pair of bytes gives two code points of three bytes each. The decoder is offered 256
    // bytes at a time, so 128 pairs fill 768 of its 4096 bytes. Should it ever repeat a code point
    // without end, the memory limit stops the run.
    write("pairs", "{-" + repeat(" ", 4086) + repeat("\xA4\xF7", 9000) + "-}main = x");
    const std::string locale = makeLocale("C", "EUC-JISX0213");
    EXPECT_EQ(run({.arguments = {"-s", "pairs"}, .locale = locale, .limited = RLIMIT_AS, .limit = 40 << 20}),
              (Outcome{0, "pairs\n" + succeeded}));
}

TEST_F(Tool, SurvivesEachRefusalOfMemory) {
    // The name has 11 bytes, more than the seven that fit in a word, and thirty nines exceed the
    // limit for small numbers, so both need memory of their own.
    write("sum", "main = a_long_name + " + repeat("9", 30));
    const Outcome whole = run({{"sum"}});
    int refusals = 0;
    for (int allocation = 1; allocation < 200; ++allocation) {
        const Outcome outcome = run({.arguments = {"sum"}, .failedAllocation = allocation});
        // The run was not affected, for example because it makes fewer allocations than this.
        if (outcome == whole) continue;
        ++refusals;
        // Comparing the output with itself leaves only status and error line to this check; the
        // next one demands that the output is a beginning of the whole report.
        EXPECT_EQ(outcome, (Outcome{1, outcome.out, outOfMemory("sum")})) << allocation;
        EXPECT_TRUE(outcome.out.starts_with("sum\n") && whole.out.starts_with(outcome.out)) << allocation;
    }
    // Without this the test would pass even if no allocation had ever been refused.
    EXPECT_GT(refusals, 5);
}

TEST_F(Tool, KeepsEarlierReportsWhenMemoryRunsOut) {
    write("good", "main = a");
    // The limit is about 42 million bytes. This text alone exceeds it; the tree's text of 6
    // million bytes fits, but 3 million pairs of 24 bytes do not.
    write("text", "--" + repeat("-", 50'000'000));
    write("tree", "main = a" + repeat(" a", 3'000'000));
    write("number", "main = " + repeat("9", 7'000'000));  // the text fits, but not GMP's work on it
    for (const std::string name : {"text", "tree", "number"}) {
        EXPECT_EQ(run({.arguments = {"-s", "good", name}, .limited = RLIMIT_AS, .limit = 40 << 20}),
                  (Outcome{1, "good\n" + succeeded + name + "\n", outOfMemory(name)}));
    }
}

TEST_F(Tool, NeedsNoMoreStackWhenMemoryRunsOut) {
    write("number", "main = " + repeat("9", 200'000));
    std::vector<std::string> names(20'000, "x");  // these use up the stack that a process starts with
    const auto runWithin = [&](rlim_t limit) {
        return run({.arguments = names, .limited = RLIMIT_AS, .limit = limit});
    };

    // Every limit from one that lets the tool start, to the first that is enough for the number.
    rlim_t limit = 4 << 20;
    // A status of 1 means that the tool started and reported the missing file x; with less memory
    // it ends in some other way.
    for (; runWithin(limit).status != 1; limit += 128 << 10) ASSERT_LT(limit, 100 << 20);
    names[0] = "number";
    // The missing file is reported only once the number before it has been dealt with, so that
    // message ends the search. Until then each run must exit with 1, not be killed for want of
    // stack.
    for (Outcome outcome{}; !outcome.err.ends_with(notFound); limit += 16 << 10) {
        outcome = runWithin(limit + (128 << 10));
        ASSERT_EQ(outcome.status, 1) << limit;
        ASSERT_LT(limit, 100 << 20);
    }
}

}  // namespace
}  // namespace exprcheck
