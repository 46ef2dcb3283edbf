/*
 * Climbs the axis ladder from 25 upward and returns the first step greater than the value.
 */
#include "paperwork/graphic/bar_chart.h"

#include <initializer_list>

namespace paperwork {

std::int64_t chartScaleMaximum(long double largest) {
    constexpr std::int64_t kLastPower = 1'000'000'000'000'000'000;
    for (std::int64_t power = 10;; power *= 10) {
        const std::int64_t half = power / 2;
        for (const std::int64_t step : {half * 5, half * 10, half * 15})
            if (static_cast<long double>(step) > largest || (power == kLastPower && step == half * 15)) return step;
        // At the last power the loop above has already returned, so this product cannot overflow.
        if (static_cast<long double>(power) * 10 > largest) return power * 10;
    }
}

}  // namespace paperwork
