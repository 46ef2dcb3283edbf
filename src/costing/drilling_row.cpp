/*
 * Prices drilling for each run of an item: e_tally_13 hands over the run, drill choice and stock,
 * and e_tally_13_c turns them into a pile height in millimetres and charges by the pass.
 */
#include "costing/cost_details_view.h"
#include "costing/cutting_rows.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <cmath>
#include <string>

namespace costing {

std::string e_tally_13_c(const FinishingRun& run, const std::string& drill, const std::string& stock,
                         CallNotices& notices) {
    const long double height = lengthMm(startup::settings().drillLift(), metricSettings());
    const long double perDrill = cachedStrToFloat(costs().drillingPerDrill);
    const long double setUp = cachedStrToFloat(costs().drillingSetUp);
    const long double sheets =
        WastageFactor(run.wastage) * LeavesPerItem(LeavesRow::Drilling, run.leaves) * rtl::StrToInt(run.originals);
    // A wastage factor of 1.05, 2 leaves and 2 originals make 4.2 sheets per unit; 500 units at
    // 0.1 mm make a pile of 210 mm, and a height of 50 mm then takes 5 passes.
    const long double pile = cachedStrToFloat(run.quantity) * sheets * stockThickness(stock);
    if (drill != "Yes") return cachedMoneyText(0.0L);
    // Tested after the choice, so an undrilled run raises no message about the height.
    if (notices.zeroDivisor(height, "the Maximum Height of Paper in Drill")) return cachedMoneyText(0.0L);
    // A pile that is an exact multiple of the height still takes one pass more.
    const long double passes = std::trunc(pile / height) + 1;
    return cachedMoneyText(passes * perDrill + setUp);
}

void e_tally_13(const std::string& TallyMode) {
    const CostRowRule row{"13", false, StoreRule::AnyMode, LiveWrite::RunDetails};
    // Made outside the lambda so that the items and runs share one record of messages already
    // shown.
    CallNotices notices(TallyMode, row, "Drilling");
    runTally(TallyMode, row, [&notices](const ItemTexts& item, const RunColumn& run) {
        return e_tally_13_c(finishingRun(item, run), item["ComboBox26"_field], item["ComboBox2"_field],
                            notices.on(item));
    });
}

}  // namespace costing
