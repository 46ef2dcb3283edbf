#include "costing/finishing_rows.h"

#include "costing/cost_details_view.h"
#include "costing/number_memo.h"
#include "costing/tallies.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"

#include <string>

// Numbering, perforating and creasing: a set-up charge plus a rate per 1000 units of each run,
// switched by the item's own "Yes"/"No" choice inside the per-run pricing, so the rows write in
// either mode while the item is under automatic costing. The readers of a run's texts that every
// finishing row shares live here too.
namespace costing {

namespace {

const CostRowRule kNumbering{"7", false, StoreRule::AnyMode, LiveWrite::RunDetails};
const CostRowRule kPerforating{"11", false, StoreRule::AnyMode, LiveWrite::RunDetails};
const CostRowRule kCreasing{"13e", false, StoreRule::AnyMode, LiveWrite::RunDetails};

const char* const kNoOut = "the No. out of Printed Sheet";

// Perforating and creasing are one rule with their own rates. Every input is converted, in the
// order the rule uses them, before the choice is looked at.
std::string perThousandRun(const FinishingRun& run, const std::string& choice, const std::string& setUpCost,
                           const std::string& costPer1000, LeavesRow leavesRow, const std::string& rowName) {
    const long double setUp = cachedStrToFloat(setUpCost);
    const long double rate = cachedStrToFloat(costPer1000);
    const long double wastage = WastageFactor(run.wastage);
    const long double sheetFactor = LeavesPerItem(leavesRow, run.leaves) * wastage;
    const long double originals = cachedStrToFloat(run.originals);
    const long double noOut = cachedStrToFloat(run.noOut);
    const long double quantity = cachedStrToFloat(run.quantity);
    if (choice != "Yes") return cachedMoneyText(0.0L);
    if (zeroDivisor(noOut, kNoOut, rowName)) return cachedMoneyText(0.0L);
    const long double units = originals * sheetFactor / noOut;
    return cachedMoneyText(setUp + rate * (quantity / 1000 * units));
}

}  // namespace

FinishingRun finishingRun(const ItemTexts& item, const RunColumn& run) {
    FinishingRun texts;
    texts.quantity = run.quantity;
    texts.wastage = run.wastage;
    texts.originals = item["ComboBox64"_field];
    texts.noOut = item["ComboBox49"_field];
    texts.leaves.description = item["ComboBox1"_field];
    texts.leaves.binding = item["ComboBox58"_field];
    texts.leaves.leavesPerPad = item["ComboBox25"_field];
    texts.leaves.pages = item["Edit28"_field];
    texts.leaves.docketType = item["ComboBox7"_field];
    texts.leaves.numberingMachines = item["ComboBox59"_field];
    return texts;
}

long double roundedRunUnits(const FinishingRun& run, LeavesRow leavesRow) {
    const long double wastage = WastageFactor(run.wastage);
    const long double leaves = LeavesPerItem(leavesRow, run.leaves);
    const auto factor = static_cast<double>(wastage * leaves * rtl::StrToInt(run.originals));
    return roundedAsMoney(cachedStrToFloat(run.quantity) * factor);
}

// Without "Yes" neither machines nor units are counted, so only the rates and the quantity need
// to be numbers.
std::string e_tally_7_c(const FinishingRun& run, const std::string& numbered) {
    const long double setUpPerMachine = cachedStrToFloat(costs().numberingSetUpPerMachine);
    const long double rate = cachedStrToFloat(costs().numberingPer1000);
    long double machines = 0;
    long double units = 0;
    if (numbered == "Yes") {
        machines = cachedStrToFloat(run.leaves.numberingMachines);
        const long double sheets = LeavesPerItem(LeavesRow::Numbering, run.leaves) * WastageFactor(run.wastage);
        const long double noOut = cachedStrToFloat(run.noOut);
        if (zeroDivisor(noOut, kNoOut, "Numbering")) return cachedMoneyText(0.0L);
        units = sheets / noOut * cachedStrToFloat(run.originals);
    }
    const long double runUnits = roundedAsMoney(cachedStrToFloat(run.quantity) * units);
    return cachedMoneyText(setUpPerMachine * machines + runUnits / 1000 * rate);
}

std::string e_tally_11_c(const FinishingRun& run, const std::string& perforate) {
    return perThousandRun(run, perforate, costs().perforationSetUp, costs().perforationPer1000, LeavesRow::Perforating,
                          "Perforation");
}

std::string e_tally_13e_c(const FinishingRun& run, const std::string& crease) {
    return perThousandRun(run, crease, costs().creasingSetUp, costs().creasingPer1000, LeavesRow::Creasing, "Creasing");
}

void e_tally_7(const std::string& TallyMode) {
    runTally(TallyMode, kNumbering, [](const ItemTexts& item, const RunColumn& run) {
        return e_tally_7_c(finishingRun(item, run), item["ComboBox8"_field]);
    });
}

void e_tally_11(const std::string& TallyMode) {
    runTally(TallyMode, kPerforating, [](const ItemTexts& item, const RunColumn& run) {
        return e_tally_11_c(finishingRun(item, run), item["ComboBox14"_field]);
    });
}

void e_tally_13e(const std::string& TallyMode) {
    runTally(TallyMode, kCreasing, [](const ItemTexts& item, const RunColumn& run) {
        return e_tally_13e_c(finishingRun(item, run), item["ComboBox11"_field]);
    });
}

}  // namespace costing
