#include "costing/tallies.h"

#include "costing/cutting_rows.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <cmath>
#include <string>

// The guillotining row. Sheet work is cut twice, stock sheets into printed sheets and printed
// sheets into items, each pile in lifts no higher than the guillotine takes (TForm4.Edit4, inches
// under imperial settings); every cut goes through every lift. Wide-format work is priced by the
// cutting hours per copy typed into the item. The factors, the piles and the lift are doubles.
namespace costing {

namespace {

bool onWideFormatPress(const ItemTexts& item) {
    const int choice = pressChoice(item["ComboBox41"]);
    return isWideFormat(PressType(choice < 0 ? 0 : choice));
}

std::string wideFormatCost(const ItemTexts& item, const RunColumn& run) {
    return rtl::MoneyText(rtl::StrToFloat(Form9->Edit28->Text()) * rtl::StrToFloat(item["Edit38"]) *
                          rtl::StrToFloat(run.quantity) * rtl::StrToFloat(item["ComboBox64"]) *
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
    const auto thickness = static_cast<double>(stockThickness(item["ComboBox2"]));
    const std::string sheetsOutText = item["ComboBox20"];
    const std::string noOutText = item["ComboBox49"];
    if (sheetsOutText == "0" || noOutText == "0") return {};
    const auto sheetsOut = static_cast<double>(rtl::StrToFloat(sheetsOutText));
    const auto noOut = static_cast<double>(rtl::StrToFloat(noOutText));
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
        const std::string stockCutsText = item["ComboBox46"];
        const std::string printedCutsText = item["ComboBox51"];
        const long double stockCuts = rtl::StrToFloat(stockCutsText);
        const long double printedCuts = rtl::StrToFloat(printedCutsText);
        const long double perCut = rtl::StrToFloat(Form9->Edit32->Text());
        const long double setUp = rtl::StrToFloat(Form9->Edit1->Text());
        // Nothing to cut charges no set-up either.
        if (zeroed || (stockCutsText == "0" && printedCutsText == "0")) return rtl::MoneyText(0.0L);
        if (notices.on(item).zeroDivisor(lift, "the Maximum Height of Paper in Guillotine"))
            return rtl::MoneyText(0.0L);
        // The stock pile takes one lift more than its whole lifts, even at an exact multiple; the
        // printed pile takes just the lifts it fills.
        const double stockLifts = std::trunc(piles.stock / lift) + 1;
        const double printedLifts = std::ceil(piles.printed / lift);
        return rtl::MoneyText(perCut * stockLifts * stockCuts + printedLifts * perCut * printedCuts + setUp);
    }
};

}  // namespace

void e_tally_9(const std::string& TallyMode) {
    const CostRowRule row{"9", false, StoreRule::GOnly, LiveWrite::RunDetails};
    CallNotices notices(TallyMode, row, "Guillotining");
    const SheetRoad sheets{static_cast<double>(lengthMm(Form4->Edit4->Text(), metricSettings())), notices};
    runTally(TallyMode, row, [&sheets](const ItemTexts& item, const RunColumn& run) {
        const bool zeroed = run.quantity == "0" || isEnvelope(item["ComboBox1"]);
        if (!onWideFormatPress(item)) return sheets.cost(item, run, zeroed);
        const std::string cost = wideFormatCost(item, run);
        return zeroed ? rtl::MoneyText(0.0L) : cost;
    });
}

}  // namespace costing
