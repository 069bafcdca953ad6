/*
 * Checks the text and number layer below the reader: UTF-8 coding, white space, Text, Integer and
 * the written form of both. Code points are tested exhaustively, while numbers and texts are
 * tested at the edges where a representation or an escape changes. The last test builds trees on
 * several threads and compares them on others, after the threads that made them have ended.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <limits>
#include <thread>

#include "Grammar/Text/Characters.hpp"
#include "Support.hpp"

namespace grammar {
namespace {

using namespace std::string_literals;

TEST(Utf8, EncodesTheEdgesOfEveryLength) {
    // Each value is the first or last of its encoded length, plus a surrogate, which is encoded as
    // three bytes like its neighbours. The s suffix keeps the leading NUL from ending the literal.
    EXPECT_EQ(utf8Text(std::u32string{0, 0x7F, 0x80, 0x7FF, 0x800, 0xD800, 0xFFFF, 0x10000, 0x10FFFF}),
              "\0\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"s);
}

TEST(Utf8, DecodesWhatItEncodesAndNothingElse) {
    for (char32_t c = 0; c <= lastCodePoint; ++c) {
        const std::string bytes(utf8Encode(c).view());
        // A stray continuation byte after the character must not change what is decoded.
        ASSERT_EQ(utf8Decode(bytes + "\x80").code, c);
        ASSERT_EQ(utf8Decode(bytes).size, bytes.size());
        // Dropping the last byte must be reported as cut off, not as malformed. One-byte
        // characters are skipped, since nothing would be left of them.
        if (c > 0x7F) {
            ASSERT_EQ(utf8Decode(bytes.substr(0, bytes.size() - 1)).code, DecodedChar::cutOff);
        }
    }
    // Malformed wins over cut off as soon as the bytes present cannot begin any character: E0 9F
    // is only two bytes of three, yet already overlong, and F4 90 is already beyond the last code
    // point.
    for (const char* bytes : {"\x80", "\xC1\xBF", "\xC3z", "\xE0\x9F", "\xE2\x82z", "\xF0\x8F", "\xF4\x90", "\xF5"}) {
        EXPECT_EQ(utf8Decode(bytes).code, DecodedChar::malformed) << bytes;
    }
}

TEST(Characters, WhiteSpaceIsExactlyThese) {
    std::u32string white;
    for (char32_t c = 0; c <= lastCodePoint; ++c) {
        if (isWhite(c)) white += c;
    }
    // Comparing the whole collection catches extra characters as well as absent ones.
    EXPECT_EQ(utf8Text(white),
              "\t\n\v\f\r \u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u202F\u205F"
              "\u3000");
}

TEST(Text, ShortAndLongTextsKeepTheirBytesAndOrderByCodePoint) {
    // An embedded NUL counts towards length and order, so "abcdefg" and the same text with a NUL
    // must differ. U+FFFD comes before U+10000, which an order by UTF-16 units would reverse.
    const std::vector<std::string> ascending = {"",           "\0"s,      "\0\0"s,   "Z", "a", "a\0"s,   "abcdefg",
                                                "abcdefg\0"s, "abcdefgh", "abcdefh", "b", "é", "\uFFFD", "\U00010000"};
    const std::vector<Text> texts(ascending.begin(), ascending.end());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].view(), ascending[i]);
    EXPECT_TRUE(isStrictlyAscending(texts));
}

TEST(Integer, IsExactOnBothSidesOfEveryRepresentation) {
    // Neighbours on both sides of 2^60 and 2^63, then 2^64 and a number of 400 digits. They must
    // stay in ascending order for the list built below.
    const std::vector<std::string> magnitudes = {"9",
                                                 "10",
                                                 "1152921504606846975",
                                                 "1152921504606846976",
                                                 "9223372036854775807",
                                                 "9223372036854775808",
                                                 "18446744073709551616",
                                                 repeat("1234567890", 40)};
    std::vector<Integer> ascending = {0};
    for (const std::string& digits : magnitudes) {
        ascending.push_back(Integer::fromDigits("00" + digits));
        // Positives go to the back and their negatives to the front, so the list grows outward
        // from 0 and stays sorted, ending with 17 values.
        ascending.insert(ascending.begin(), -ascending.back());
        EXPECT_EQ(form(ascending.back()), digits);
        EXPECT_EQ(form(ascending.front(), 11), "(-" + digits + ")");
    }
    EXPECT_TRUE(isStrictlyAscending(ascending));
    // The magnitude of this minimum, 2^63, does not fit the signed type, so it cannot simply be
    // negated there.
    EXPECT_EQ(form(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(form(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Integer(1LL << 32) * (1LL << 32), Integer::fromDigits("10000000000000000", 16));
    EXPECT_EQ(Integer::fromDigits(repeat("0", 100)), 0);
}

TEST(Integer, RefusesWhatIsNotDigits) {
    // Signs are refused too, so a caller has to negate the result itself. The last text has its
    // blank after twenty nines, already past 64 bits, so long inputs are checked to the end as
    // well.
    for (const char* text : {"", "-1", "+1", "1 1", "1a", "99999999999999999999 9"}) {
        EXPECT_THROW(Integer::fromDigits(text), std::invalid_argument) << text;
    }
}

TEST(Form, EnclosesANegativeNumberAbovePrecedenceSix) {
    EXPECT_EQ(form(-5, 6), "-5");
    EXPECT_EQ(form(-5, 7), "(-5)");
    EXPECT_EQ(form(0, 11), "0");
}

TEST(Form, QuotesTexts) {
    std::string controls;
    for (char c = 0; c < ' '; ++c) controls += c;
    // A byte that is not UTF-8 comes out as U+FFFD, 65533. \& appears only where the next
    // character would be absorbed: \233\&1 would otherwise read as 2331, and \SO\&H as \SOH, while
    // \SOh needs none. C++ octal escapes take three digits at most, so \0161 is 0x0E followed by
    // 1.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"not\xE9 UTF-8", R"(not\65533 UTF-8)"},
        {" '~\"\\\x7F", R"( '~\"\\\DEL)"},
        {controls, R"(\NUL\SOH\STX\ETX\EOT\ENQ\ACK\a\b\t\n\v\f\r\SO\SI\DLE\DC1\DC2\DC3\DC4\NAK\SYN\ETB\CAN\EM\SUB)"
                   R"(\ESC\FS\GS\RS\US)"},
        {"é1ééH€\U0010FFFF", R"(\233\&1\233\233H\8364\1114111)"},
        {"\16H\16h\0161\1H", R"(\SO\&H\SOh\SO1\SOHH)"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(form(text, 11), '"' + escaped + '"');
}

TEST(Word, ValuesAreSharedAmongThreadsAndOutliveTheirMaker) {
    const Exp shared = EAdd(EId("a name that is not short"), EInt(Integer::fromDigits(repeat("7", 30))));
    std::vector<Exp> results(4, shared);
    pthread_key_t late{};  // made after the library's key, so its turn comes when the thread's block is closed
    // Runs as the key's destructor while a thread is ending, and checks that trees can still be
    // built and read at that point.
    const auto makeNodes = [](void*) { EXPECT_EQ(EAdd(EInt(1), EAbs("x", EInt(2))).right().body(), EInt(2)); };
    ASSERT_EQ(pthread_key_create(&late, makeNodes), 0);
    const auto grow = [&shared, late](Exp& result) {
        // A key's destructor is called only for a non-null value; the address serves merely as
        // one.
        pthread_setspecific(late, &result);
        // Each round nests the result one level deeper and drops a temporary product after taking
        // its left side, so all threads keep copying and releasing the same shared tree.
        for (int i = 0; i < 20000; ++i) result = EApp(result, EMul(shared, shared).left());
    };
    {
        // The inner block joins the threads at its end, so the results are complete and their
        // makers gone before anything reads them.
        std::vector<std::jthread> threads;
        threads.reserve(results.size());
        for (Exp& result : results) threads.emplace_back(grow, std::ref(result));
    }
    Exp expected = shared;
    grow(expected);
    std::vector<std::jthread> threads;
    threads.reserve(results.size());
    for (Exp& result : results) {
        // The tree moves into the closure, so the vector no longer holds it. The threads are
        // declared after expected and are therefore joined before it is destroyed.
        threads.emplace_back([&expected, mine = std::move(result)] { EXPECT_TRUE(mine == expected); });
    }
}

}  // namespace
}  // namespace grammar
