#include "costing/tallies.h"

#include "costing/finishing_rows.h"
#include "costing/shared_rules.h"
#include "costing/tally_frame.h"
#include "rtl/numbers.h"

#include <string>

// The die-cut row: both rates are the item's own (typed beside its "Die Cut:" choice), and every
// priced run carries the whole set-up.
namespace costing {

void e_tally_8(const std::string& TallyMode) {
    const CostRowRule row{"8", false, StoreRule::GOnly, LiveWrite::EitherEditor};
    runTally(TallyMode, row, [](const ItemTexts& item, const RunColumn& run) {
        const long double setUp = rtl::StrToFloat(item["Edit13"]);
        const long double perThousand = rtl::StrToFloat(item["Edit14"]);
        const long double units = roundedRunUnits(finishingRun(item, run), LeavesRow::DieCutting);
        if (item["ComboBox13"] != "Yes") return rtl::MoneyText(0.0L);
        return rtl::MoneyText(perThousand * (units / 1000) + setUp);
    });
}

}  // namespace costing
