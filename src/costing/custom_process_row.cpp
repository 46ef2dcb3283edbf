#include "costing/finishing_rows.h"

#include "costing/cost_details_view.h"
#include "costing/number_memo.h"
#include "costing/tallies.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <array>
#include <string>

// Round corners and up to five custom processes of the shop's own list, each a set-up cost plus a
// rate per 1000 units, all on one unit count per run. The choices act inside the per-run pricing,
// so the row writes in either mode while the item is under automatic costing.
namespace costing {

namespace {

const CostRowRule kCustomProcesses{"13d", false, StoreRule::AnyMode, LiveWrite::RunDetails};

// One charge: its set-up text and its rate per 1000 units, rounded like MoneyText.
struct Charge {
    std::string setUp = "0.00";
    std::string ratePer1000 = "0.00";
};

// The last entry of that name in the custom process list. A name that is gone from the list (or
// empty) adds nothing, whatever entry happens to stand first.
Charge processCharge(const std::string& name) {
    const auto row = findSetting(startup::settings().customProcesses().names, name, true);
    if (!row) return {};
    return {startup::settings().customProcesses().setUp[*row],
            cachedMoneyText(cachedStrToFloat(startup::settings().customProcesses().costPerItem[*row]) * 1000)};
}

}  // namespace

std::string e_tally_13d_c(const FinishingRun& run, const std::array<std::string, 5>& processes,
                          const std::string& roundCorners) {
    std::array<Charge, 5> charges;
    for (std::size_t k = 0; k < processes.size(); ++k) charges[k] = processCharge(processes[k]);
    const long double units = roundedRunUnits(run, LeavesRow::CustomProcesses);
    long double cost = 0;
    if (roundCorners == "Yes")
        cost =
            cachedStrToFloat(costs().roundCornersSetUp) + cachedStrToFloat(costs().roundCornersPer1000) * units / 1000;
    for (const Charge& charge : charges)
        cost = (cachedStrToFloat(charge.setUp) + cost) + cachedStrToFloat(charge.ratePer1000) * units / 1000;
    return cachedMoneyText(cost);
}

void e_tally_13d(const std::string& TallyMode) {
    runTally(TallyMode, kCustomProcesses, [](const ItemTexts& item, const RunColumn& run) {
        const std::array<std::string, 5> processes = {item["ComboBox65"_field], item["ComboBox66"_field],
                                                      item["ComboBox67"_field], item["ComboBox68"_field],
                                                      item["ComboBox69"_field]};
        return e_tally_13d_c(finishingRun(item, run), processes, item["ComboBox15"_field]);
    });
}

}  // namespace costing
