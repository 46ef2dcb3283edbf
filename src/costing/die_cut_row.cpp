#include "costing/tallies.h"

#include "costing/finishing_rows.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/tally_frame.h"

#include <string>

// The die-cut row: both rates are the item's own (typed beside its "Die Cut:" choice), and every
// priced run carries the whole set-up.
namespace costing {

void e_tally_8(const std::string& TallyMode) {
    const CostRowRule row{"8", false, StoreRule::GOnly, LiveWrite::EitherEditor};
    runTally(TallyMode, row, [](const ItemTexts& item, const RunColumn& run) {
        const long double setUp = cachedStrToFloat(item["Edit13"_field]);
        const long double perThousand = cachedStrToFloat(item["Edit14"_field]);
        const long double units = roundedRunUnits(finishingRun(item, run), LeavesRow::DieCutting);
        if (item["ComboBox13"_field] != "Yes") return cachedMoneyText(0.0L);
        return cachedMoneyText(perThousand * (units / 1000) + setUp);
    });
}

}  // namespace costing
