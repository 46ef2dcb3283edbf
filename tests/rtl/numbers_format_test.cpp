/*
 * Checks how numbers become text. Tables of values and expected strings cover the money formats,
 * the general formats and the shortest form. Common to them is that a value is first rounded to a
 * number of significant digits, and only then laid out with decimals or an exponent, so both steps
 * show in the expected texts.
 */
#include "rtl/numbers.h"

#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <limits>

namespace rtl {
namespace {

// The value is a long double, so a case can hold more digits than a double keeps.
struct FormatCase {
    long double value;
    const char* text;
};

TEST(MoneyText, SevenSignificantDigitsThenTwoDecimals)
{
    // Rounding to seven digits comes first: 123456.789 becomes 123456.8 and then gets its second
    // decimal as a zero.
    const FormatCase cases[] = {
        {5.0L, "5.00"},
        {1234.5L, "1234.50"},
        {123456.789L, "123456.80"},
        {1234567.0L, "1234567.00"},
        {12345678.0L, "1.234568E+07"},  // more whole digits than the precision
        {9999999.5L, "1E+07"},          // the rounding itself adds the eighth digit
        {999999.995L, "1000000.00"},
        {0.0L, "0.00"},
        {-0.001L, "0.00"},              // rounds to zero: no sign
        {-0.0L, "0.00"},
        {-1.5L, "-1.50"},
        {0.005L, "0.01"},               // half away from zero on the decimal digits
        {2.675L, "2.68"},
        {1.005L, "1.01"},
        {-2.675L, "-2.68"},
        {0.004999L, "0.00"},
        {1e-20L, "0.00"},
        {1e30L, "1E+30"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(MoneyText(c.value), c.text) << double(c.value);
}

TEST(MoneyText, ExponentFormReadsBackAsTheRoundedValue)
{
    // The digits beyond the seventh are gone for good: 12345678 comes back as 12345680.
    EXPECT_EQ(StrToFloat(MoneyText(12345678.0L)), 12345680.0L);
}

TEST(MoneyText, FromTextConvertsFirst)
{
    EXPECT_EQ(MoneyText(std::string("5")), "5.00");
    EXPECT_EQ(MoneyText(std::string(" 1234.5")), "1234.50");
    EXPECT_THROW(MoneyText(std::string("1,5")), EConvertError);
}

TEST(MoneyText4, FourDecimalsForCostsPerItem)
{
    // Seven digits still come first, so 1234.56789 becomes 1234.568 and is then filled up to four
    // decimals.
    const FormatCase cases[] = {
        {0.025L * 1000, "25.0000"},
        {0.0125L * 1000, "12.5000"},
        {25.0000L / 1000, "0.0250"},
        {0.00005L, "0.0001"},
        {1234.56789L, "1234.5680"},
        {-0.00004L, "0.0000"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(MoneyText4(c.value), c.text) << double(c.value);
}

TEST(FloatToStrF_Fixed, PrecisionAndDigitsWorkTogether)
{
    struct Case {
        long double value;
        int precision, digits;
        const char* text;
    };
    // When the whole part has more digits than the precision, the exponent form is used, and
    // digits then sets the least width of the exponent: 0 gives E7, 4 gives E+0007.
    const Case cases[] = {
        {123.456L, 2, 2, "1.2E+02"},
        {123.456L, 3, 0, "123"},
        {0.5L, 7, 0, "1"},
        {1.25L, 18, 1, "1.3"},
        {-0.125L, 15, 5, "-0.12500"},
        {0.1L, 15, 20, "0.100000000000000000"},  // digits stop at 18
        {12345678.0L, 7, 0, "1.234568E7"},
        {12345678.0L, 7, 4, "1.234568E+0007"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF_Fixed(c.value, c.precision, c.digits), c.text) << double(c.value);
}

TEST(FloatToStr, ShortestTextOfFifteenDigits)
{
    // Cutting to fifteen digits hides binary noise, so 0.1 + 0.2 shows as 0.3. Plain notation ends
    // at fifteen whole digits and, for small values, at 0.00001.
    const FormatCase cases[] = {
        {0.0L, "0"},
        {1.5L, "1.5"},
        {-2.0L, "-2"},
        {0.1L, "0.1"},
        {0.1, "0.1"},                    // a double's 0.1 is not exact yet shows the same
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {100.0L, "100"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {123456789012345678.0L, "1.23456789012346E17"},
        {0.0001L, "0.0001"},
        {0.00001L, "0.00001"},
        {0.000001L, "1E-6"},
        {-1.5e-7L, "-1.5E-7"},
        {0.1 + 0.2, "0.3"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text) << double(c.value);
}

TEST(FloatToStrF_General, DigitsSetTheLeastExponentWidth)
{
    EXPECT_EQ(FloatToStrF_General(1e20L, 15, 2), "1E+20");
    EXPECT_EQ(FloatToStrF_General(1.5e-7L, 15, 3), "1.5E-007");
    // Five whole digits do not fit a precision of 4, so an exponent appears; with 5 they fit.
    EXPECT_EQ(FloatToStrF_General(12345.678L, 4, 0), "1.235E4");
    EXPECT_EQ(FloatToStrF_General(12345.678L, 5, 0), "12346");
}

TEST(Formatting, SpecialValues)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    // These have no digits to round, and the sign is kept for infinity.
    EXPECT_EQ(MoneyText(nan), "NAN");
    EXPECT_EQ(MoneyText(inf), "INF");
    EXPECT_EQ(MoneyText(-inf), "-INF");
    EXPECT_EQ(FloatToStr(nan), "NAN");
    EXPECT_EQ(FloatToStr(-inf), "-INF");
}

}  // namespace
}  // namespace rtl
