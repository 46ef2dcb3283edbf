/*
 * Tests the way from text to number and from real values to whole ones. The conversions come as a
 * throwing form, a Try form that returns false, and a Def form that returns a fallback, and the
 * tables run the same texts through several of them so that they agree. The text checks at the end
 * tell whether a settings field would be accepted, without giving its value.
 */
#include "rtl/numbers.h"

#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace rtl {
namespace {

TEST(IsStrictNumber, AcceptsOnlyACompleteNumber)
{
    struct Case {
        const char* text;
        bool strict;
    };
    // A leading space is allowed, but a trailing space or a leading tab is not. A point needs a
    // digit on at least one side, and an exponent needs digits of its own.
    const Case cases[] = {
        {"12", true},     {" 12.5", true},  {"-3", true},    {"+.5", true},    {"5.", true},
        {"1e3", true},    {"1E-3", true},   {"2.5e+10", true}, {"0", true},
        {"12.5 ", false}, {"1,5", false},   {"", false},     {"$5", false},    {".", false},
        {"-", false},     {"1e", false},    {"1e+", false},  {"e3", false},    {"1.2.3", false},
        {"--1", false},   {"1e3.5", false}, {"0x10", false}, {"\t1", false},   {"1 2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsStrictNumber(c.text), c.strict) << '"' << c.text << '"';
}

TEST(StrToFloat, ParsesToTheNearestExtendedValue)
{
    struct Case {
        const char* text;
        long double value;
    };
    // Unlike the strict check, this accepts spaces on both sides. The expected values carry the L
    // suffix because 0.1 as a double differs from the nearest long double wherever that type is
    // wider.
    const Case cases[] = {
        {"1.5", 1.5L},         {" 2 ", 2.0L},      {"-.5", -0.5L},     {"+7", 7.0L},
        {"1e3", 1000.0L},      {"0.1", 0.1L},      {"123456.789", 123456.789L},
        {"1.234568E+07", 12345680.0L},             {"2.675", 2.675L},  {"-0", -0.0L},
        {"1e-5000", 0.0L},     // below the smallest value: zero, as the class library gives
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
        long double v = 0;
        EXPECT_TRUE(TryStrToFloat(c.text, v));
    }
}

TEST(StrToFloat, RejectsMalformedTextWithTheClassLibraryMessage)
{
    // Too large is an error, whereas too small becomes zero: 1e99999 fails although 1e-5000
    // converts.
    const char* bad[] = {"", " ", "1,5", "abc", "1e", "$5", "1.5x", "1e99999", "0x10", "1 .5"};
    for (const char* text : bad) {
        long double v = 42;
        EXPECT_FALSE(TryStrToFloat(text, v)) << text;
        EXPECT_EQ(StrToFloatDef(text, -1.0L), -1.0L);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "no error for \"" << text << '"';
        } catch (const EConvertError& e) {
            // The message quotes the text exactly as passed, spaces included.
            EXPECT_EQ(e.message(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(StrToInt, ParsesDecimalAndHexadecimal)
{
    struct Case {
        const char* text;
        int value;
    };
    // Hexadecimal text fills the 32 bits directly, so $FFFFFFFF is -1, while decimal text must fit
    // the signed range. A sign goes before the prefix: -$10 is -16.
    const Case cases[] = {
        {"10", 10},           {"  10", 10},         {"-10", -10},          {"+7", 7},
        {"$10", 16},          {"0x10", 16},         {"0X1f", 31},          {"-$10", -16},
        {"2147483647", 2147483647},   {"-2147483648", std::numeric_limits<int>::min()},
        {"$7FFFFFFF", 2147483647},    {"$FFFFFFFF", -1},    {"007", 7},
        {"x1F", 31},          {"X10", 16},          {" -x10", -16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
        EXPECT_EQ(StrToIntDef(c.text, 99), c.value) << c.text;
    }
}

TEST(StrToInt, RejectsMalformedTextAndOverflow)
{
    // $100000000 needs 33 bits. Prefixes cannot be combined, and no space may follow the sign or
    // the number.
    const char* bad[] = {"", " ", "10 ", "$", "0x", "-", "2147483648", "-2147483649",
                         "$100000000", "1.0", "1e3", "12a", "$G", "- 1", "x", "0xx1", "x$1"};
    for (const char* text : bad) {
        int v = 0;
        EXPECT_FALSE(TryStrToInt(text, v)) << text;
        EXPECT_EQ(StrToIntDef(text, 99), 99) << text;
    }
    try {
        StrToInt("12a");
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "'12a' is not a valid integer value");
    }
}

TEST(StrToInt64, UsesTheFullSixtyFourBits)
{
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    // This is 2 to the power 32, which would turn into 0 if it passed through 32 bits.
    EXPECT_EQ(StrToInt64("4294967296"), 4294967296LL);
    EXPECT_EQ(StrToInt64Def("9223372036854775808", 5), 5);
    EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
}

TEST(Rounding, RoundGoesHalfToEvenAndTruncTowardZero)
{
    struct Case {
        long double value;
        std::int64_t round, trunc;
    };
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The last value is 2 to the
    // power 53 plus 1, which would lose its final 1 in a double.
    const Case cases[] = {
        {2.5L, 2, 2},   {3.5L, 4, 3},   {-2.5L, -2, -2}, {0.5L, 0, 0},    {1.5L, 2, 1},
        {-1.5L, -2, -1}, {-0.5L, 0, 0}, {2.4999L, 2, 2}, {2.5001L, 3, 2}, {-2.9L, -3, -2},
        {9007199254740993.0L, 9007199254740993, 9007199254740993},  // past double's precision
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.value), c.round) << double(c.value);
        EXPECT_EQ(Trunc(c.value), c.trunc) << double(c.value);
    }
}

TEST(Rounding, ValuesWithoutAnIntegerAnswerRaiseInvalidOp)
{
    // 1e19 lies beyond the 64-bit limit of about 9.22e18.
    const long double bad[] = {std::numeric_limits<long double>::quiet_NaN(),
                               std::numeric_limits<long double>::infinity(), 1e19L, -1e19L};
    for (long double v : bad) {
        EXPECT_THROW(Round(v), EInvalidOp);
        EXPECT_THROW(Trunc(v), EInvalidOp);
    }
    // The lowest 64-bit value is itself valid, so a range check that treats both signs alike would
    // wrongly refuse it.
    EXPECT_EQ(Trunc(-9223372036854775808.0L), INT64_MIN);
}

TEST(Rounding, IntAndFracKeepTheSign)
{
    // Both parts carry the sign and add up to the value: -2 and -0.75 make -2.75. Rounding down
    // would give -3 instead.
    EXPECT_EQ(Int(-2.75L), -2.0L);
    EXPECT_EQ(Frac(-2.75L), -0.75L);
    EXPECT_EQ(Int(3.25L), 3.0L);
    EXPECT_EQ(Frac(3.25L), 0.25L);
}

}  // namespace
}  // namespace rtl

TEST(NumberGrammars, SettingsFieldsAcceptWhatConverts)
{
    for (const char* text : {"5", " 5", "-5", ".5", "5.", "1e2", "1E-2"})
        EXPECT_TRUE(rtl::isNumberText(text)) << text;
    // 1e99999 is well formed but too large to convert, so form alone is not enough. A trailing
    // space is refused here although StrToFloat accepts it.
    for (const char* text : {"", " ", "5 ", "12,5", "1e", ".", "+", "1e99999"})
        EXPECT_FALSE(rtl::isNumberText(text)) << text;
    for (const char* text : {"12", "-3", "$1F", "x1F", "0x1f"})
        EXPECT_TRUE(rtl::isWholeNumberText(text)) << text;
    // The limit is that of a 32-bit integer, so 2147483648 is refused.
    for (const char* text : {"12a", "12.5", "2147483648", "", " "})
        EXPECT_FALSE(rtl::isWholeNumberText(text)) << text;
}
