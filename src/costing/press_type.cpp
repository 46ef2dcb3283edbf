/*
 * Finds the press an item names, gives its printing method and prices a digital run by clicks.
 * clickRunCost turns the quantity into item sheets and printed sheets, then asks ClickRateTier for
 * the rate. That splits the press's rate columns, picks a tier by the printed sheets and
 * interpolates by coverage. Presses are passed around as positions in the press list, with -1 for
 * none.
 */
#include "costing/press_type.h"

#include "costing/item_view.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/settings_view.h"

#include <string>
#include <vector>

namespace costing {

namespace {

// Empty parts are kept, so a part's place is its meaning: "a||b" gives "a", "" and "b". Even an
// empty text gives one part, which lets splitColumn read parts[0] unchecked.
std::vector<std::string> splitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    for (;;) {
        const auto bar = text.find('|', from);
        if (bar == std::string::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
}

// Rates of the four tiers of one column; returns the threshold part (empty when missing).
std::string splitColumn(const std::string& column, std::array<long double, 4>& rates) {
    const std::vector<std::string> parts = splitBars(column);
    rates[0] = cachedStrToFloat(parts[0]);
    // A missing or empty tier takes the first rate, not the one before it: "0.05||0.03" gives
    // 0.05, 0.05, 0.03, 0.05.
    for (std::size_t t = 1; t < 4; ++t)
        rates[t] = t < parts.size() && !parts[t].empty() ? cachedStrToFloat(parts[t]) : rates[0];
    return parts.size() > 4 ? parts[4] : std::string();
}

int threshold(const std::string& part, int fallback) { return part.empty() ? fallback : rtl::StrToInt(part); }

}  // namespace

int findPress(const std::string& press, NoPressEqual fallback, PressMatch match) {
    const int found = match == PressMatch::Spelled ? startup::settings().findPress(press)
                                                   : pressChoice(press, match == PressMatch::ChoiceFirst);
    // The fallback replaces only a failed lookup; a press that was found keeps its position.
    return found < 0 && fallback == NoPressEqual::FirstPress ? 0 : found;
}

int pressChoice(const std::string& press, bool firstEqual) {
    // The flag is inverted because findSetting asks whether the last occurrence is wanted.
    return findSetting(RunDetailsView().items("ComboBox41"), press, !firstEqual).value_or(-1);
}

int itemPress(const std::string& press, bool tell) {
    // The exact name goes first, so two presses that differ only in "Colour" and "Color" are still
    // told apart.
    int found = findPress(press, NoPressEqual::NotFound, PressMatch::ChoiceLast);
    if (found < 0) found = findPress(press);
    // "Please Select..." names no press at all: nothing was removed, the row just prices 0.00.
    if (found < 0 && tell && !jobs::isPlaceholder(press)) warnRemovedSetting(press, "press");
    return found;
}

std::string PressType(int pressIndex) {
    const forms::TStringList& methods = startup::settings().pressKinds();
    // Position -1 gives an empty method, which is neither mechanical nor wide format.
    return pressIndex >= 0 && pressIndex < methods.Count() ? methods[pressIndex] : std::string();
}

bool isMechanicalPress(const std::string& printingMethod) { return printingMethod == "Mechanical Press"; }

bool isWideFormat(const std::string& printingMethod) { return printingMethod == "Wide Format Printing"; }

ClickRates clickRates(int pressIndex) {
    ClickRates r;
    const std::array<std::string, 4> columns = startup::settings().press(pressIndex).clickRates();
    // T1, T2 and T3 come from the fifth part of the first, second and third columns, with 100, 250
    // and 500 where that part is empty. A fifth part in the last column is ignored.
    r.thresholds[0] = threshold(splitColumn(columns[0], r.blackWhite5), 100);
    r.thresholds[1] = threshold(splitColumn(columns[1], r.colour5), 250);
    r.thresholds[2] = threshold(splitColumn(columns[2], r.blackWhite100), 500);
    splitColumn(columns[3], r.colour100);
    return r;
}

int clickTier(long double printedSheets, const ClickRates& rates) {
    // Climbs while the run exceeds the next threshold, so the thresholds must ascend. With 100,
    // 250 and 500, a run of 100 is tier 0, 101 is tier 1 and 501 is tier 3.
    int tier = 0;
    while (tier < 3 && printedSheets > rates.thresholds[static_cast<std::size_t>(tier)]) ++tier;
    return tier;
}

long double ClickRateTier(const std::string& press, long double printedSheets, const std::string& colourOption,
                          int coverage) {
    const ClickRates rates = clickRates(findPress(press, NoPressEqual::FirstPress));
    const auto tier = static_cast<std::size_t>(clickTier(printedSheets, rates));
    const bool colour = colourOption == "Color";
    const long double r5 = colour ? rates.colour5[tier] : rates.blackWhite5[tier];
    const long double r100 = colour ? rates.colour100[tier] : rates.blackWhite100[tier];
    // With 0.04 at 5% and 0.42 at 100%, a coverage of 24 gives 0.04 + 0.38 x 19 / 95 = 0.116.
    // Coverage is not clamped, so below 5 the line runs on past the 5% rate.
    return r5 + (r100 - r5) * (coverage - 5) / 95;
}

std::string clickRunCost(const std::string& press, const DigitalRun& run) {
    const long double sheetFactor = WastageFactor(run.wastage) * run.leavesPerItem;
    const long double itemSheets =
        roundedAsMoney(cachedStrToFloat(run.quantity) * cachedStrToFloat(run.originals) * sheetFactor);
    // An envelope counts as one out, and its No. out text is not converted.
    const long double noOut = isEnvelope(run.description) ? 1 : cachedStrToFloat(run.noOut);
    if (zeroDivisor(noOut, "the No. out of Printed Sheet", "Printing")) return cachedMoneyText(0.0L);
    const long double rate = ClickRateTier(press, itemSheets / noOut, run.colourOption, run.coverage);
    const int sides = run.sides == "Double Sided" ? 2 : 1;
    // 1000 items with 5% wastage, one original and one leaf make 1050 item sheets. At 2 out the
    // tier is chosen by 525 printed sheets; double sided at a rate of 0.05 the cost is 1050 x 2 x
    // 0.05 / 2 = 52.50.
    return cachedMoneyText(itemSheets * sides * rate / noOut);
}

}  // namespace costing
