/*
 * Turns texts into numbers and numbers into texts, independent of the locale's decimal separator
 * when reading. Floating point input is first checked by scanNumber and only then converted, while
 * integers of both widths share parseInteger; the throwing and defaulting variants wrap these. For
 * output, toDecimal does all the rounding and yields a DecimalDigits, which the two FloatToStrF
 * functions lay out as plain digits or hand to exponentForm. Special values must be caught by
 * specialText before toDecimal, which expects a finite number.
 */
#include "rtl/numbers.h"

#include "rtl/errors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <type_traits>

namespace rtl {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips spaces only; tabs and line ends stay and make the parsers refuse the text.
std::size_t skipBlanks(const std::string& s, std::size_t i)
{
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

// Consumes a signed number with optional fraction and exponent from s[i]; false when the text
// there is not one.
bool scanNumber(const std::string& s, std::size_t& i)
{
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i)
        ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            ++mantissaDigits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        // An exponent mark must have digits, so "1e" is refused rather than read as 1.
        if (i == s.size() || !isDigit(s[i]))
            return false;
        while (i < s.size() && isDigit(s[i]))
            ++i;
    }
    return true;
}

// strtold follows the process locale's decimal separator; the program's texts always use ".".
locale_t cLocale()
{
    // Created on the first call and kept for the life of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

int digitValue(char c, int base)
{
    if (isDigit(c))
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads optional leading spaces, a sign, a hex prefix and digits up to the very end, so trailing
// spaces fail. It gathers the magnitude unsigned, where wrapping is defined, and writes value only
// on success.
template <typename T>
bool parseInteger(const std::string& s, T& value)
{
    using U = std::make_unsigned_t<T>;
    std::size_t i = skipBlanks(s, 0);
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    int base = 10;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        base = 16, i += 1;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16, i += 2;
    }
    if (i == s.size())
        return false;
    const U largest = U(std::numeric_limits<T>::max());
    // Hex may fill all bits, so for int "$FFFFFFFF" is -1. Decimal stops at the signed range,
    // which reaches one further below zero.
    const U limit = base == 16 ? std::numeric_limits<U>::max() : largest + (negative ? 1 : 0);
    U magnitude = 0;
    for (; i < s.size(); ++i) {
        const int d = digitValue(s[i], base);
        // Tests before multiplying, so magnitude cannot wrap. For int, "2147483648" fails at its
        // last digit, as (2147483647 - 8) / 10 is 214748363 and magnitude is 214748364; with "-"
        // the limit is one higher and it passes.
        if (d < 0 || magnitude > (limit - U(d)) / U(base))
            return false;
        magnitude = magnitude * U(base) + U(d);
    }
    value = T(negative ? U(U(0) - magnitude) : magnitude);
    return true;
}

[[noreturn]] void throwNotInteger(const std::string& s)
{
    throw EConvertError("'" + s + "' is not a valid integer value");
}

// A value as decimal digits: value = 0.digits * 10^exponent, digits without trailing zeros and
// empty for zero, as the class library's float record holds it.
struct DecimalDigits {
    bool negative = false;
    int exponent = 0;
    std::string digits;
};

// The digits taken from a value before rounding, and the upper limit for any precision asked for.
constexpr int kExtendedDigits = 18;

// Rounds to at most `precision` significant digits and at most `decimals` digits after the point.
// The value is first taken to 18 significant digits, then rounded half away from zero.
DecimalDigits toDecimal(long double value, int precision, int decimals)
{
    DecimalDigits d;
    // Catches negative zero as well, which therefore gets no sign.
    if (value == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", kExtendedDigits - 1, std::fabs(value));
    // The buffer holds one digit, the separator, 17 more digits, "e" and the exponent. 123.456
    // prints as 1.23456...e+02, so the digits start 123456 and the exponent becomes 3, as 0.123456
    // * 10^3.
    std::string all = buf[0] + std::string(buf + 2, kExtendedDigits - 1);
    d.exponent = std::atoi(buf + kExtendedDigits + 2) + 1;
    // With 123.456 and two decimals, exponent 3 allows 5 digits, unless precision allows fewer.
    const int keep = std::min({precision, d.exponent + decimals, kExtendedDigits});
    // Below zero even the first digit lies more than one place past the last decimal kept, so the
    // value rounds to zero. At exactly zero it may still round up: 0.06 to one decimal gives 0.1.
    if (keep < 0)
        return DecimalDigits{};
    const bool roundUp = keep < kExtendedDigits && all[std::size_t(keep)] >= '5';
    all.resize(std::size_t(keep));
    if (roundUp) {
        int k = keep - 1;
        for (; k >= 0 && all[std::size_t(k)] == '9'; --k)
            all[std::size_t(k)] = '0';
        if (k >= 0) {
            ++all[std::size_t(k)];
        } else {
            // The carry ran past the first digit: 9.996 to two decimals keeps 999, which turns to
            // 000 and then 1000 with exponent 2, that is 10.00.
            all.insert(all.begin(), '1');
            ++d.exponent;
        }
    }
    const std::size_t last = all.find_last_not_of('0');
    // Nothing but zeros remained; the plain zero carries no sign, so -0.001 to two decimals shows
    // as 0.00.
    if (last == std::string::npos)
        return DecimalDigits{};
    all.resize(last + 1);
    d.digits = std::move(all);
    d.negative = value < 0;
    return d;
}

bool specialText(long double value, std::string& text)
{
    if (std::isnan(value))
        text = "NAN";
    else if (std::isinf(value))
        text = value < 0 ? "-INF" : "INF";
    else
        return false;
    return true;
}

// Needs at least one digit, so callers must not pass zero. The parameter digits is the least width
// of the exponent, at most 4, and 0 also drops the "+": 1.5e20 gives "1.5E20" with 0 and
// "1.5E+0020" with 4.
std::string exponentForm(const DecimalDigits& d, int digits)
{
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1)
        out += "." + d.digits.substr(1);
    out += 'E';
    int exponent = d.exponent - 1;
    if (exponent < 0)
        out += '-', exponent = -exponent;
    else if (digits > 0)
        out += '+';
    const std::string e = std::to_string(exponent);
    const std::size_t width = std::size_t(std::min(digits, 4));
    return out + std::string(width > e.size() ? width - e.size() : 0, '0') + e;
}

// Places outside the stored digits read as 0, on the left as well: 0.05 is digit 5 with exponent
// -1, so the decimals ask for index -1 and 0 and get "05".
char digitAt(const DecimalDigits& d, int index)
{
    return index >= 0 && std::size_t(index) < d.digits.size() ? d.digits[std::size_t(index)] : '0';
}

std::string integerPart(const DecimalDigits& d)
{
    if (d.exponent <= 0)
        return "0";
    std::string out;
    for (int k = 0; k < d.exponent; ++k)
        out += digitAt(d, k);
    return out;
}

}  // namespace

bool IsStrictNumber(const std::string& s)
{
    std::size_t i = skipBlanks(s, 0);
    // Spaces may lead but not follow, unlike in TryStrToFloat.
    return scanNumber(s, i) && i == s.size();
}

bool TryStrToFloat(const std::string& s, long double& value)
{
    const std::size_t begin = skipBlanks(s, 0);
    std::size_t end = begin;
    if (!scanNumber(s, end) || skipBlanks(s, end) != s.size())
        return false;
    const std::string number = s.substr(begin, end - begin);
    // strtold would also take "inf", "nan" and hex, but scanNumber has already refused them.
    const long double parsed = strtold_l(number.c_str(), nullptr, cLocale());
    // A number too large for the type comes back as infinity and is refused, with value left as it
    // was.
    if (std::isinf(parsed))
        return false;
    value = parsed;
    return true;
}

long double StrToFloat(const std::string& s)
{
    long double value = 0;
    if (!TryStrToFloat(s, value))
        throw EConvertError("'" + s + "' is not a valid floating point value");
    return value;
}

long double StrToFloatDef(const std::string& s, long double defaultValue)
{
    long double value = 0;
    return TryStrToFloat(s, value) ? value : defaultValue;
}

bool isNumberText(const std::string& s)
{
    long double value = 0;
    // The second test adds the range: "1e99999" is well formed but too large.
    return IsStrictNumber(s) && TryStrToFloat(s, value);
}

bool isWholeNumberText(const std::string& s)
{
    int value = 0;
    return TryStrToInt(s, value);
}

bool TryStrToInt(const std::string& s, int& value)
{
    return parseInteger(s, value);
}

int StrToInt(const std::string& s)
{
    int value = 0;
    if (!parseInteger(s, value))
        throwNotInteger(s);
    return value;
}

int StrToIntDef(const std::string& s, int defaultValue)
{
    int value = 0;
    return parseInteger(s, value) ? value : defaultValue;
}

bool TryStrToInt64(const std::string& s, std::int64_t& value)
{
    return parseInteger(s, value);
}

std::int64_t StrToInt64(const std::string& s)
{
    std::int64_t value = 0;
    if (!parseInteger(s, value))
        throwNotInteger(s);
    return value;
}

std::int64_t StrToInt64Def(const std::string& s, std::int64_t defaultValue)
{
    std::int64_t value = 0;
    return parseInteger(s, value) ? value : defaultValue;
}

std::string FloatToStrF_General(long double value, int precision, int digits)
{
    std::string text;
    if (specialText(value, text))
        return text;
    precision = std::clamp(precision, 1, kExtendedDigits);
    // Half the int range means no limit on decimals, yet leaves room to add the exponent without
    // overflow.
    const DecimalDigits d = toDecimal(value, precision, std::numeric_limits<int>::max() / 2);
    if (d.digits.empty())
        return "0";
    // With precision 15, 1e15 has exponent 16 and gives "1E15", while 0.00001 has exponent -4 and
    // is still written out.
    if (d.exponent > precision || d.exponent < -4)
        return exponentForm(d, std::clamp(digits, 0, 4));
    text = d.negative ? "-" : "";
    text += integerPart(d);
    // Trailing zeros are already gone, so a whole number gets no point.
    if (int(d.digits.size()) > d.exponent) {
        text += '.';
        for (int k = d.exponent; k < int(d.digits.size()); ++k)
            text += digitAt(d, k);
    }
    return text;
}

std::string FloatToStr(long double value)
{
    // Fifteen digits hide the binary remainder of a double: 0.1 shows as "0.1".
    return FloatToStrF_General(value, 15, 0);
}

std::string FloatToStrF_Fixed(long double value, int precision, int digits)
{
    std::string text;
    if (specialText(value, text))
        return text;
    precision = std::clamp(precision, 1, kExtendedDigits);
    digits = std::clamp(digits, 0, kExtendedDigits);
    const DecimalDigits d = toDecimal(value, precision, digits);
    // Too many digits before the point for the precision: 12345678 with precision 7 and two
    // decimals gives "1.234568E+07".
    if (d.exponent > precision)
        return exponentForm(d, digits);
    text = d.negative ? "-" : "";
    text += integerPart(d);
    if (digits > 0) {
        text += '.';
        for (int k = 0; k < digits; ++k)
            text += digitAt(d, d.exponent + k);
    }
    return text;
}

std::string MoneyText(long double value)
{
    // Seven significant digits in all, so 123456.78 becomes "123456.80"; TotalMoneyText keeps 18.
    return FloatToStrF_Fixed(value, 7, 2);
}

std::string MoneyText(const std::string& value)
{
    return MoneyText(StrToFloat(value));
}

std::string MoneyText4(long double value)
{
    return FloatToStrF_Fixed(value, 7, 4);
}

std::string TotalMoneyText(long double value)
{
    return FloatToStrF_Fixed(value, 18, 2);
}

std::int64_t Round(long double value)
{
    // Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives
    // 4, unlike the text functions, which round halves away from zero.
    return Trunc(std::nearbyint(value));
}

std::int64_t Trunc(long double value)
{
    // This is 2^63, one above the largest result, hence the strict upper bound. The negated test
    // also turns away NaN, for which every comparison is false.
    constexpr long double kLimit = 9223372036854775808.0L;
    const long double whole = std::trunc(value);
    if (!(whole >= -kLimit && whole < kLimit))
        throw EInvalidOp();
    return std::int64_t(whole);
}

long double Int(long double value)
{
    return std::trunc(value);
}

long double Frac(long double value)
{
    // The fraction keeps the sign of the value: -1.25 gives -0.25.
    return value - std::trunc(value);
}

}  // namespace rtl
