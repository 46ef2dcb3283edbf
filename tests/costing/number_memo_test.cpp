/*
 * Compares the memoised conversions with the plain rtl ones, which serve as the reference for
 * value, sign, text and error. Each test asks its questions in two rounds, so the second round
 * meets entries that are still held as well as entries that were replaced in between. Size reading
 * is repeated in the same way against known widths and heights.
 */
#include "costing/number_memo.h"

#include "costing/size_text.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The memo must answer exactly as rtl does, however often and in whatever order it is asked:
// many distinct keys make entries replace each other, and every key is asked twice.
TEST(NumberMemoTest, TextsConvertExactlyAsRtlDoesWhateverTheMemoHolds) {
    // "1.1", "1.10" and "1.100" are different keys with one value, and the long digit strings
    // would show a loss of precision.
    std::vector<std::string> texts = {"0",     "0.00",  "-0",  "1.1",          " 7 ",   "1e3",   "12.5",
                                      "0.005", "-3.25", "+4",  "123456789012345", "1234567890123456.5",
                                      "1.10",  "1.100", ".5",  "5."};
    for (int i = 0; i < 3000; ++i) texts.push_back(std::to_string(i * 7) + "." + std::to_string(i % 100));
    for (int round = 0; round < 2; ++round)
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const long double expected = rtl::StrToFloat(text);
            const long double got = costing::cachedStrToFloat(text);
            EXPECT_EQ(got, expected);
            // -0 compares equal to 0, so only the sign bit can show that "-0" kept its sign.
            EXPECT_EQ(std::signbit(got), std::signbit(expected));
        }
}

// The second round matters: a failed text must not be remembered as a number. "9e9999" is well
// formed but too large, and it must throw rather than give infinity.
TEST(NumberMemoTest, ATextThatIsNoNumberThrowsEveryTime) {
    for (const std::string text : {"", "abc", "1,5", "1e", "12x", "9e9999"}) {
        SCOPED_TRACE(text);
        for (int round = 0; round < 2; ++round) {
            try {
                costing::cachedStrToFloat(text);
                ADD_FAILURE() << "no error";
            } catch (const rtl::EConvertError& e) {
                EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
            }
        }
    }
    EXPECT_EQ(costing::cachedStrToFloat("2.5"), 2.5L) << "a failure leaves no stale answer behind";
}

TEST(NumberMemoTest, ValuesFormatExactlyAsMoneyTextDoes) {
    // Zero and minus zero compare equal and NaN does not equal even itself, which makes them hard
    // keys for a memo. The values around 0.005 sit at the rounding edge of two decimals.
    std::vector<long double> values = {0.0L, -0.0L, 0.005L, -0.005L, 0.004999L, 1.0L, 2.0L, 4.0L,
                                       123456.78L, 12345678.0L, 1e20L, -1e-20L,
                                       std::numeric_limits<long double>::infinity(),
                                       -std::numeric_limits<long double>::infinity(),
                                       std::numeric_limits<long double>::quiet_NaN()};
    for (int i = 0; i < 3000; ++i) values.push_back(i * 0.37L - 100);
    for (int round = 0; round < 2; ++round)
        for (long double value : values) {
            SCOPED_TRACE(static_cast<double>(value));
            EXPECT_EQ(costing::cachedMoneyText(value), rtl::MoneyText(value));
        }
}

TEST(NumberMemoTest, SizesReadTheSameWhenAskedAgain) {
    for (int round = 0; round < 2; ++round) {
        for (int w = 1; w <= 200; ++w) {
            // Height is width plus one, so swapped sides or an answer kept from a neighbouring
            // size would show.
            const std::string size = std::to_string(w) + "x" + std::to_string(w + 1) + "mm";
            ASSERT_EQ(costing::getmmsizex(size), w) << size;
            ASSERT_EQ(costing::getmmsizey(size), w + 1) << size;
        }
        EXPECT_THROW(costing::getmmsizey("8x1.1.0mm"), rtl::EConvertError);
    }
}

}  // namespace
