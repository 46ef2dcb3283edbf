/*
 * Checks the text functions, mostly through tables of inputs and expected results. Strings hold
 * Windows-1252 bytes, one per character, so letters beyond ASCII appear as hex escapes; only the
 * conversion tests deal in UTF-8. Positions count from 1, and out-of-range arguments have defined
 * results instead of being errors.
 */
#include "rtl/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace rtl {
namespace {

TEST(Utf8, EveryByteSurvivesTheRoundTrip)
{
    for (int b = 0; b < 256; ++b) {
        // Built with a length, so that byte 0 also makes a one-character string.
        const std::string one(1, char(b));
        EXPECT_EQ(fromUtf8(toUtf8(one)), one) << "byte " << b;
    }
}

TEST(Utf8, BytesMapToTheirCodePoints)
{
    struct Case {
        std::string cp1252, utf8;
    };
    // Each row is checked in both directions. Byte 0x81 has no character in Windows-1252, so it
    // becomes U+0081, which is C2 81 in UTF-8, and comes back as the same byte.
    const Case cases[] = {
        {"A", "A"},
        {"\x80", "\xE2\x82\xAC"},            // euro sign
        {"\x81", "\xC2\x81"},                // undefined bytes keep their own value
        {"\x8D\x8F\x90\x9D", "\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"\x92", "\xE2\x80\x99"},            // right single quote
        {"\x9F", "\xC5\xB8"},                // Y with diaeresis
        {"\xA0", "\xC2\xA0"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(fromUtf8(c.utf8), c.cp1252);
    }
}

TEST(Utf8, WhatCp1252CannotHoldBecomesQuestionMark)
{
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    // A well-formed character gives one "?" however long it is, while malformed input gives one
    // per bad byte: four emoji bytes make one mark, three surrogate bytes make three. Decoding
    // resumes at the next byte, so the "A" after a stray lead byte survives. Literals are split
    // after an escape where the next letter would be read as another hex digit.
    const Case cases[] = {
        {"\xE4\xB8\xAD", "?"},                // CJK character
        {"a\xF0\x9F\x98\x80" "b", "a?b"},     // emoji, four bytes
        {"\xC2\x80", "?"},                    // U+0080: its byte is the euro sign
        {"\xFF", "?"},                        // never valid in UTF-8
        {"\xC3" "A", "?A"},                   // lead byte without continuation
        {"x\xC3", "x?"},                      // cut at the end
        {"\xC0\xAF", "??"},                   // overlong form
        {"\xED\xA0\x80", "???"},              // surrogate
        {"\x80", "?"},                        // lone continuation byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromUtf8(c.utf8), c.cp1252) << c.cp1252;
}

TEST(Trim, RemovesBlanksAndControlCharacters)
{
    struct Case {
        std::string in, both, left, right;
    };
    // Everything up to the blank (0x20) is trimmed, so 0x01 and 0x1F go while 0xA0 stays.
    const Case cases[] = {
        {" \t a b \r\n", "a b", "a b \r\n", " \t a b"},
        {"\x01x\x1F", "x", "x\x1F", "\x01x"},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // no-break space is a character
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trim(c.in), c.both);
        EXPECT_EQ(TrimLeft(c.in), c.left);
        EXPECT_EQ(TrimRight(c.in), c.right);
    }
}

TEST(Case, AsciiFunctionsLeaveOtherLettersAlone)
{
    EXPECT_EQ(UpperCase("ab\xE9z"), "AB\xE9Z");
    EXPECT_EQ(LowerCase("AB\xC9Z"), "ab\xC9z");
}

TEST(Case, AnsiFunctionsCoverWindows1252Letters)
{
    // à é þ ÷ ÿ š œ ž ß µ
    const std::string lower = "a\xE0\xE9\xFE\xF7\xFF\x9A\x9C\x9E\xDF\xB5";
    // A À É Þ ÷ Ÿ Š Œ Ž ß µ
    const std::string upper = "A\xC0\xC9\xDE\xF7\x9F\x8A\x8C\x8E\xDF\xB5";
    // Adding or taking 0x20 is not enough here: it would turn ÷ (F7) into × (D7) and ÿ (FF) into ß
    // (DF). The capital of ÿ is 9F, and ß and µ have no capital in this code page, so they stay.
    EXPECT_EQ(AnsiUpperCase(lower), upper);
    EXPECT_EQ(AnsiLowerCase(upper), "a\xE0\xE9\xFE\xF7\xFF\x9A\x9C\x9E\xDF\xB5");
    EXPECT_EQ(AnsiLowerCase("\xD7"), "\xD7");  // multiplication sign
}

TEST(Compare, SignFollowsFoldedByteOrder)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
        int ansiSign;
    };
    const Case cases[] = {
        {"abc", "ABC", 0, 0},
        {"a", "b", -1, -1},
        {"ab", "a", 1, 1},
        {"", "a", -1, -1},
        {"_", "a", 1, 1},                  // letters fold to capitals, which sort before "_"
        {"\xE9", "\xC9", 1, 0},            // é and É
        {"\xFF", "\x9F", 1, 0},            // ÿ and Ÿ
    };
    // Only the sign of a comparison counts, so any positive or negative value is accepted.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(CompareText(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(SameText(c.a, c.b), c.sign == 0);
        EXPECT_EQ(sign(AnsiCompareText(c.a, c.b)), c.ansiSign) << c.a << " / " << c.b;
        EXPECT_EQ(AnsiSameText(c.a, c.b), c.ansiSign == 0);
    }
}

TEST(Positions, PosIsOneBasedAndZeroWhenAbsent)
{
    EXPECT_EQ(Pos("b", "abcb"), 2);
    EXPECT_EQ(Pos("abc", "abc"), 1);
    EXPECT_EQ(Pos("x", "abc"), 0);
    // An empty search text is not found, unlike std::string::find, which would report a match at
    // the start.
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(Pos("abcd", "abc"), 0);
}

TEST(Positions, CopyClampsIndexAndCount)
{
    struct Case {
        int index, count;
        const char* expected;
    };
    // An index below 1 counts as 1 and does not shorten the count, so index 0 with count 2 gives
    // "ab". The INT_MIN and INT_MAX row demands that the clamping does not overflow.
    const Case cases[] = {
        {1, 3, "abc"}, {2, 2, "bc"}, {0, 2, "ab"}, {-5, 1, "a"}, {3, 100, "cde"},
        {5, 1, "e"},   {6, 1, ""},   {2, 0, ""},   {2, -1, ""},  {INT_MIN, INT_MAX, "abcde"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Copy("abcde", c.index, c.count), c.expected) << c.index << "," << c.count;
}

TEST(Positions, DeleteAndInsert)
{
    struct Case {
        int index, count;
        const char* expected;
    };
    // Unlike Copy, Delete does not pull a low index up to 1: index 0 removes nothing. A count past
    // the end removes the rest.
    const Case deletes[] = {
        {2, 2, "ade"}, {4, 100, "abc"}, {0, 2, "abcde"}, {6, 1, "abcde"}, {2, 0, "abcde"},
    };
    for (const Case& c : deletes) {
        std::string s = "abcde";
        Delete(s, c.index, c.count);
        EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
    }
    // Insert clamps at both ends: 0 puts the text in front and 99 appends it.
    const std::pair<int, const char*> inserts[] = {
        {1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {99, "abcXY"}, {0, "XYabc"},
    };
    for (const auto& [index, expected] : inserts) {
        std::string s = "abc";
        Insert("XY", s, index);
        EXPECT_EQ(s, expected) << index;
    }
}

TEST(Replace, ReplacesEveryOccurrenceWithoutRescanning)
{
    // The search goes on after the inserted text; scanning it again would find new dots without
    // end.
    EXPECT_EQ(StringReplaceAll("a.b.c", ".", ".."), "a..b..c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_EQ(StringReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(StringReplaceAll("abc", "abc", ""), "");
    EXPECT_EQ(StringReplaceAll("Abc", "a", "x"), "Abc");
    // "Café CAFÉ" with "café": both spellings go, and the text around keeps its case.
    EXPECT_EQ(StringReplaceAllIgnoreCase("Caf\xE9 and CAF\xC9!", "caf\xE9", "Tea"), "Tea and Tea!");
}

TEST(Numbers, IntToStrAndStringOfChar)
{
    EXPECT_EQ(IntToStr(-42), "-42");
    // The smallest value has no positive counterpart in 64 bits, so negating it before printing
    // would overflow.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(StringOfChar('-', 3), "---");
    EXPECT_EQ(StringOfChar('x', 0), "");
    // A negative count must be caught before it turns into a huge unsigned length.
    EXPECT_EQ(StringOfChar('x', -2), "");
}

}  // namespace
}  // namespace rtl
