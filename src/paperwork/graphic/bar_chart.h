#pragma once

#include <cstdint>

// The scale of the sales bar charts.
namespace paperwork {

// The axis maximum for a largest value: the smallest step of the ladder 25, 50, 75, 100, 250, 500,
// 750, 1000, ... (1, 2.5, 5 and 7.5 times each power of ten) that is greater than it. The ladder
// goes on past 1,000,000,000, so a larger value still has a scale; it stops at 7.5e18, the last
// step a 64-bit count holds.
std::int64_t chartScaleMaximum(long double largest);

}  // namespace paperwork
