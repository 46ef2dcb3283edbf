#include "costing/tallies.h"

#include "costing/cost_details_view.h"
#include "costing/number_memo.h"
#include "costing/stock_rows.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"

#include <string>

// The pre-press row: the item's four pre-press hours at the pre-press hourly rate. The hours are
// the item's totals, so a quote slot shows one value in all three columns.
namespace costing {

void e_tally_13g(const std::string& TallyMode) {
    const CostRowRule row{"13g", true, StoreRule::GOnlyPricedWhenStored, LiveWrite::EitherEditor};
    runTally(TallyMode, row, [&row](const ItemTexts& item, const RunColumn&) {
        // The open item is priced only while its results are kept, so a locked item's hours are
        // not read and cannot stop the row.
        if (!resultsKept(item, row.live)) return kNoCost;
        const long double hours = cachedStrToFloat(item["Edit15"_field]) + cachedStrToFloat(item["Edit16"_field]) +
                                  cachedStrToFloat(item["Edit17"_field]) + cachedStrToFloat(item["Edit18"_field]);
        return cachedMoneyText(hours * cachedStrToFloat(costs().prepressHourly));
    });
}

}  // namespace costing
