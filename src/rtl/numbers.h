#pragma once

#include <cstdint>
#include <string>

// The conversions between numbers and text that every module uses, mirroring the class library's
// so that results agree with the system's to the last digit. Extended precision is long double
// (80-bit), and every float function here works in it.
namespace rtl {

// Leading blanks, an optional sign, digits with at most one ".", an optional exponent ("e" or "E",
// optional sign, digits), and nothing after; at least one digit before the exponent.
bool IsStrictNumber(const std::string& s);

// Text to float: the syntax of IsStrictNumber with blanks allowed on both sides, "." the only
// decimal separator. The result is the correctly rounded long double. A malformed text, or one
// whose value overflows, throws EConvertError("'<text>' is not a valid floating point value").
long double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, long double& value);
// The grammar of every number field a settings window checks: IsStrictNumber (leading blanks
// allowed, nothing after the number) and a value StrToFloat converts, so a text that passes always
// converts.
bool isNumberText(const std::string& s);
long double StrToFloatDef(const std::string& s, long double defaultValue);

// Text to integer: leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x" or "0x" (the x in either case). Nothing may follow the digits. A decimal value outside the type's range is an
// error; hexadecimal accepts the full unsigned width and wraps ("$FFFFFFFF" is -1), as the class
// library does. Errors throw EConvertError("'<text>' is not a valid integer value").
int StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, int& value);
// The whole-number grammar of the settings windows: exactly what StrToInt converts (decimal digits
// or hexadecimal after "$", "x" or "0x"), within the 32-bit range.
bool isWholeNumberText(const std::string& s);
int StrToIntDef(const std::string& s, int defaultValue);
std::int64_t StrToInt64(const std::string& s);
bool TryStrToInt64(const std::string& s, std::int64_t& value);
std::int64_t StrToInt64Def(const std::string& s, std::int64_t defaultValue);

// Formatting works from the value's 18 significant decimal digits, rounded half away from zero to
// what the format keeps, so 0.005 shows as "0.01" at two decimals. A value that rounds to zero
// shows without "-". NaN gives "NAN", infinities "INF" and "-INF". Precision is clamped to 1..18,
// digits to 0..18.
//
// General: the shortest text of at most `precision` significant digits; the exponent form
// ("1.5E-7", "1E+20" with two exponent digits) when the integer part has more than `precision`
// digits or the value is below 0.00001. `digits` is the least number of exponent digits (at
// most 4); with 0 the exponent has no "+".
std::string FloatToStrF_General(long double value, int precision, int digits);
// FloatToStrF_General(value, 15, 0).
std::string FloatToStr(long double value);
// Fixed: rounded to `precision` significant digits and to `digits` decimals, shown with exactly
// `digits` decimals; when the rounded integer part has more digits than `precision`, the exponent
// form of the general format is used instead (12345678 at 7, 2 gives "1.234568E+07").
std::string FloatToStrF_Fixed(long double value, int precision, int digits);

// The money text of every price and total: FloatToStrF_Fixed(value, 7, 2).
std::string MoneyText(long double value);
// The same for a text, converted with StrToFloat first (so it throws EConvertError as that does).
std::string MoneyText(const std::string& value);
// Costs per item: FloatToStrF_Fixed(value, 7, 4).
std::string MoneyText4(long double value);
// A sum of many prices with two decimals at any size: FloatToStrF_Fixed(value, 18, 2). A total of
// ten million or more keeps its digits, where MoneyText turns to the exponent form.
std::string TotalMoneyText(long double value);

// Round half to even (2.5 gives 2, 3.5 gives 4); Trunc toward zero. Both throw EInvalidOp for NaN
// and for values outside the 64-bit range.
std::int64_t Round(long double value);
std::int64_t Trunc(long double value);
// The integer and fractional parts, both with the value's sign.
long double Int(long double value);
long double Frac(long double value);

}  // namespace rtl
