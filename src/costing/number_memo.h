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

}  // namespace costing
