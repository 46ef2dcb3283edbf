#include "costing/finishing_rows.h"

#include "costing/cost_details_view.h"
#include "costing/number_memo.h"
#include "costing/tallies.h"
#include "forms/std_controls.h"

#include <string>

// Embossing: a set-up cost plus a cost per 1000 units for every run. Unlike the other finishing
// rows, the choice acts at the write: every run is priced ("Raised" and "Lowered" alike) and an
// item whose choice is exactly "No" gets "0.00". Stored slots are written only in mode "g"; the
// open quote item accepts the "Automatic Costing" radio of either editor.
namespace costing {

namespace {

const CostRowRule kEmbossing{"13i", false, StoreRule::GOnly, LiveWrite::EitherEditor};

}  // namespace

void e_tally_13i(const std::string& TallyMode) {
    // The rates are taken once for the whole pass and converted at every run.
    const std::string setUp = costs().embossingSetUp;
    const std::string ratePer1000 = costs().embossingPer1000;
    runTally(TallyMode, kEmbossing, [&setUp, &ratePer1000](const ItemTexts& item, const RunColumn& run) {
        const long double units = roundedRunUnits(finishingRun(item, run), LeavesRow::Embossing);
        const std::string cost =
            cachedMoneyText(cachedStrToFloat(ratePer1000) * (units / 1000) + cachedStrToFloat(setUp));
        return item["ComboBox55"_field] == "No" ? cachedMoneyText(0.0L) : cost;
    });
}

}  // namespace costing
