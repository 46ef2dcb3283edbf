/*
 * Prices ink rows and adds them to four running totals, one per run. innk picks the method from
 * the row's code; the methods that work from coverage find a price in the ink list, turn it into a
 * cost for the printed area and divide through InkDivisor. The caller keeps the totals and the
 * divisor across the rows, so amounts add up and each zero divisor is reported once. The totals
 * must be cleared before the first row of a new item.
 */
#include "costing/ink_price.h"

#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <array>
#include <cstddef>
#include <string>

namespace costing {

namespace {

// Price x coverage % x sheet area in square metres x printed sheets / coverage area, multiplied
// left to right before the one division.
long double coveredAmount(long double price, double coverage, const InkSheet& sheet, const std::string& quantity,
                          double area, InkDivisor& divisor) {
    const int width = getmmsizex(sheet.size);
    const int height = getmmsizey(sheet.size);
    const long double printed = cachedStrToFloat(quantity);
    // Price 20, coverage 50, a sheet of 1000 x 700 mm and 2000 printed give 20 x 0.5 x 0.7 x 2000
    // = 14000; with no. out 2 and area 350 the cost is 14000 / 700 = 20. Starting with the price
    // keeps the whole product in floating point, so width x height is never multiplied as
    // integers.
    const long double numerator = price * coverage * 0.01L * width * height * 0.001L * 0.001L * printed;
    return divisor.divide(numerator, cachedStrToFloat(sheet.noOut), area);
}

// 60 % at price 10 and 40 % at price 20 give 6 + 8 = 14. The result is not divided by the sum of
// the percentages, so shares adding up to 50 give only half a price. Percentages are converted
// even for an empty colour, whose price is 0.
long double mixPrice(const InkRowTexts& row, const std::array<int, 4>& mixIndex) {
    std::array<long double, 4> prices{};
    for (std::size_t k = 0; k < 4; ++k)
        prices[k] = row.mixColours[k].empty() ? 0 : inkListPrice(mixIndex[k]);
    long double mixed = 0;
    for (std::size_t k = 0; k < 4; ++k) mixed += cachedStrToFloat(row.mixPercents[k]) * prices[k] * 0.01L;
    return mixed;
}

// The sum is narrowed to double after every addition, so regrouping the rows could change the last
// digits.
void add(InkRunTotals& totals, std::size_t run, long double amount) {
    totals[run] = static_cast<double>(totals[run] + amount);
}

}  // namespace

int inkListIndex(const std::string& name, bool lastOccurrence) {
    // The 0 for an unknown name cannot be told apart from a real match on the first entry.
    return findSetting(startup::settings().inks().names, name, lastOccurrence).value_or(0);
}

long double inkListPrice(int index) { return cachedStrToFloat(startup::settings().inks().price[index]); }

long double inkCoverageArea() { return inkCoverage(startup::settings().inkCoverage(), metricSettings()); }

// The area is tested first, so when both divisors are 0 that call reports only the area. The flags
// belong to the object, and a new InkDivisor would report again.
long double InkDivisor::divide(long double numerator, long double noOut, long double coverageArea) {
    if (coverageArea == 0) {
        if (!toldArea_) zeroDivisor(coverageArea, "the Coverage Area of Ink", "Ink");
        toldArea_ = true;
        return 0;
    }
    if (noOut == 0) {
        if (!toldNoOut_) zeroDivisor(noOut, "the No. out of Printed Sheet", "Ink");
        toldNoOut_ = true;
        return 0;
    }
    return numerator / (noOut * coverageArea);
}

void innk(const InkRowTexts& row, const InkSheet& sheet, InkRunTotals& totals, InkDivisor& divisor) {
    const double coverage = static_cast<double>(cachedStrToFloat(row.coverage));
    const double area = static_cast<double>(inkCoverageArea());
    // The list positions are looked up only for the method that prices with them: a look-up
    // neither tells the user anything nor fails.
    switch (inkMethod(row.code)) {
    case InkMethod::Typed:
        // Typed costs are final amounts for each run; sheet size, coverage and divisors play no
        // part in them.
        for (std::size_t t = 0; t < totals.size(); ++t) add(totals, t, cachedStrToFloat(row.runCosts[t]));
        return;
    case InkMethod::Predefined:
    case InkMethod::AverageCost: {
        const bool average = inkMethod(row.code) == InkMethod::AverageCost;
        // For the average method the row's own colour is ignored and the fixed list name is looked
        // up instead.
        const int index = inkListIndex(average ? std::string("Average Cost") : row.colour, true);
        for (std::size_t t = 0; t < totals.size(); ++t)
            add(totals, t, coveredAmount(inkListPrice(index), coverage, sheet, sheet.quantities[t], area, divisor));
        return;
    }
    case InkMethod::Mixture: {
        std::array<int, 4> mixIndex{};
        // An empty colour is looked up too, but mixPrice never uses its position.
        for (std::size_t k = 0; k < 4; ++k) mixIndex[k] = inkListIndex(row.mixColours[k], true);
        for (std::size_t t = 0; t < totals.size(); ++t)
            add(totals, t, coveredAmount(mixPrice(row, mixIndex), coverage, sheet, sheet.quantities[t], area, divisor));
        return;
    }
    // The totals stay as they were, so an unpriced row does not disturb the amounts of the others.
    case InkMethod::None:
        return;
    }
}

}  // namespace costing
