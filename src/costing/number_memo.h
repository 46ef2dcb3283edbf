#pragma once

#include <string>

// Memos of the two conversions that a re-pricing repeats most: every call of est_tallytot reads
// the same cost cells again, and most rows price the same inputs as on the last call. Both
// conversions are pure functions of their argument, so an answer from the memo is the one rtl
// gives; a text that does not convert is never remembered, and throws from rtl every time.
namespace costing {

// rtl::StrToFloat.
long double cachedStrToFloat(const std::string& text);
// rtl::MoneyText.
std::string cachedMoneyText(long double value);

// A count that prices rest on (sheets, units, sets; a rate per thousand) rounded as the system has
// always rounded it: written as MoneyText and read back. That is two decimals, and from ten million
// up seven significant digits, where MoneyText turns to the exponent form. Counting the same
// quantities without this rounding would move prices by a cent here and there, so every such count
// goes through this one rounding.
long double roundedAsMoney(long double value);

}  // namespace costing
