#include "costing/tallies.h"

#include "costing/cost_details_view.h"
#include "costing/cutting_rows.h"
#include "costing/number_memo.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <cmath>
#include <string>

// The guillotining row. Sheet work is cut twice, stock sheets into printed sheets and printed
// sheets into items, each pile in lifts no higher than the guillotine takes (the settings' guillotine lift, inches
// under imperial settings); every cut goes through every lift. Wide-format work is priced by the
// cutting hours per copy typed into the item. The factors, the piles and the lift are doubles.
namespace costing {

namespace {

bool onWideFormatPress(const ItemTexts& item) {
    const int choice = pressChoice(item["ComboBox41"_field]);
    return isWideFormat(PressType(choice < 0 ? 0 : choice));
}

std::string wideFormatCost(const ItemTexts& item, const RunColumn& run) {
    return cachedMoneyText(cachedStrToFloat(costs().wideFormatCuttingHourly) * cachedStrToFloat(item["Edit38"_field]) *
                           cachedStrToFloat(run.quantity) * cachedStrToFloat(item["ComboBox64"_field]) *
                           WastageFactor(run.wastage));
}

// Heights in millimetres of the column's stock sheets and of its printed sheets.
struct Piles {
    double stock = 0;
    double printed = 0;
};

// A sheets out or no. out of 0 leaves both piles empty; a text that reads as 0 ("0.0") counts as
// "0" instead of dividing by it.
Piles pilesOf(const ItemTexts& item, double sheetCount) {
    const auto thickness = static_cast<double>(stockThickness(item["ComboBox2"_field]));
    const std::string sheetsOutText = item["ComboBox20"_field];
    const std::string noOutText = item["ComboBox49"_field];
    if (sheetsOutText == "0" || noOutText == "0") return {};
    const auto sheetsOut = static_cast<double>(cachedStrToFloat(sheetsOutText));
    const auto noOut = static_cast<double>(cachedStrToFloat(noOutText));
    if (sheetsOut == 0 || noOut == 0) return {};
    return {sheetCount * thickness / (sheetsOut * noOut), sheetCount * thickness / noOut};
}

struct SheetRoad {
    double lift;
    CallNotices& notices;

    // `zeroed`: the column is written as "0.00" whatever it costs (quantity "0", envelopes).
    std::string cost(const ItemTexts& item, const RunColumn& run, bool zeroed) const {
        const auto sheetCount = static_cast<double>(roundedRunUnits(finishingRun(item, run), LeavesRow::Guillotining));
        const Piles piles = pilesOf(item, sheetCount);
        const std::string stockCutsText = item["ComboBox46"_field];
        const std::string printedCutsText = item["ComboBox51"_field];
        const long double stockCuts = cachedStrToFloat(stockCutsText);
        const long double printedCuts = cachedStrToFloat(printedCutsText);
        const long double perCut = cachedStrToFloat(costs().guillotiningPerCut);
        const long double setUp = cachedStrToFloat(costs().guillotiningSetUp);
        // Nothing to cut charges no set-up either.
        if (zeroed || (stockCutsText == "0" && printedCutsText == "0")) return cachedMoneyText(0.0L);
        if (notices.on(item).zeroDivisor(lift, "the Maximum Height of Paper in Guillotine"))
            return cachedMoneyText(0.0L);
        // The stock pile takes one lift more than its whole lifts, even at an exact multiple; the
        // printed pile takes just the lifts it fills.
        const double stockLifts = std::trunc(piles.stock / lift) + 1;
        const double printedLifts = std::ceil(piles.printed / lift);
        return cachedMoneyText(perCut * stockLifts * stockCuts + printedLifts * perCut * printedCuts + setUp);
    }
};

}  // namespace

void e_tally_9(const std::string& TallyMode) {
    const CostRowRule row{"9", false, StoreRule::GOnly, LiveWrite::RunDetails};
    CallNotices notices(TallyMode, row, "Guillotining");
    const SheetRoad sheets{static_cast<double>(lengthMm(startup::settings().guillotineLift(), metricSettings())),
                           notices};
    runTally(TallyMode, row, [&sheets](const ItemTexts& item, const RunColumn& run) {
        const bool zeroed = run.quantity == "0" || isEnvelope(item["ComboBox1"_field]);
        if (!onWideFormatPress(item)) return sheets.cost(item, run, zeroed);
        const std::string cost = wideFormatCost(item, run);
        return zeroed ? cachedMoneyText(0.0L) : cost;
    });
}

}  // namespace costing
