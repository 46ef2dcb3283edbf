#include "costing/tallies.h"

#include "costing/item_view.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/stock_rows.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

// The packaging row: per run, the packaging items (boxes, wraps) that the run's finished items
// fill, rounded up to whole items, at the cost of one. How many finished items one holds depends on
// the item's job type: the packaging list keeps a capacity for up to five named job types and one
// for every other job type.
namespace costing {

namespace {

constexpr LiveWrite kLiveWrite = LiveWrite::EitherEditor;
constexpr std::size_t kJobTypeRows = 5;

// One entry of the packaging list: its cost (ListBox4a), the job type and capacity of each of the
// five rows (ListBox4b to ListBox4k in pairs), and the capacity for every other job type (ListBox4l).
using PackagingEntry = std::array<std::string, 12>;

// The entry at the position of the first packaging choice of exactly that name (the choices list
// the packaging in the list's order); nullopt when the packaging is gone.
std::optional<PackagingEntry> packagingEntry(const std::string& name) {
    const std::optional<int> found = findSetting(RunDetailsView().items("ComboBox9"), name, false);
    if (!found) return std::nullopt;
    const startup::PackagingList packaging = startup::settings().packaging();
    PackagingEntry entry;
    entry[0] = packaging.cost[*found];
    for (std::size_t i = 0; i < packaging.jobTypesAndQuantities.size(); ++i)
        entry[1 + i] = (*packaging.jobTypesAndQuantities[i])[*found];
    entry[11] = packaging.otherQuantity[*found];
    return entry;
}

// How many finished items of the job type one packaging item holds: the last row naming the job
// type, else the capacity for other job types. A capacity of 0 does not apply; nullopt when none
// does.
std::optional<long double> capacityFor(const PackagingEntry& entry, const std::string& jobType) {
    std::optional<long double> capacity;
    const long double others = cachedStrToFloat(entry[11]);
    if (others != 0) capacity = others;
    for (std::size_t row = 0; row < kJobTypeRows; ++row) {
        if (entry[1 + 2 * row] != jobType) continue;
        const long double rowCapacity = cachedStrToFloat(entry[2 + 2 * row]);
        if (rowCapacity != 0) capacity = rowCapacity;
    }
    return capacity;
}

std::string packagingCost(const ItemTexts& item, const RunColumn& run) {
    // The open item is priced only while its results are kept, so a locked item gives no warning.
    if (!resultsKept(item, kLiveWrite)) return kNoCost;
    const long double units =
        cachedStrToFloat(rtl::FloatToStr(rtl::StrToInt(item["ComboBox64"_field]) * cachedStrToFloat(run.quantity)));
    const std::string name = item["ComboBox9"_field];
    const std::optional<PackagingEntry> entry = packagingEntry(name);
    if (!entry) {
        if (tellsUser(item, run, kLiveWrite)) warnRemovedSetting(name, "packaging");
        return kNoCost;
    }
    const std::optional<long double> capacity = capacityFor(*entry, item["ComboBox1"_field]);
    if (!capacity) return kNoCost;
    return cachedMoneyText(std::ceil(units / *capacity) * cachedStrToFloat((*entry)[0]));
}

}  // namespace

void e_tally_13h(const std::string& TallyMode) {
    runTally(TallyMode, CostRowRule{"13h", false, StoreRule::GOnlyPricedWhenStored, kLiveWrite}, packagingCost);
}

}  // namespace costing
