#include "costing/tallies.h"

#include "costing/cost_details_view.h"
#include "costing/cutting_rows.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"

#include <string>

// The collating row: a set-up plus a rate per 1000 sets through the collating machine. The sets of
// a run are its copies with wastage and originals (a docket kind's times its leaves per pad) over
// the no. out of the printed sheet; books count one copy per item.
namespace costing {

void e_tally_10(const std::string& TallyMode) {
    const CostRowRule row{"10", false, StoreRule::GOnly, LiveWrite::RunDetails};
    const long double setUp = cachedStrToFloat(costs().collatingSetUp);
    const long double perThousand = cachedStrToFloat(costs().collatingPer1000);
    CallNotices notices(TallyMode, row, "Collating");
    runTally(TallyMode, row, [&](const ItemTexts& item, const RunColumn& run) {
        const FinishingRun texts = finishingRun(item, run);
        const long double sheets = WastageFactor(run.wastage) * LeavesPerItem(LeavesRow::Collating, texts.leaves);
        const long double noOut = cachedStrToFloat(texts.noOut);
        const int originals = rtl::StrToInt(texts.originals);
        const long double quantity = cachedStrToFloat(run.quantity);
        if (item["ComboBox30"_field] != "Yes") return cachedMoneyText(0.0L);
        if (notices.on(item).zeroDivisor(noOut, "the No. out of Printed Sheet")) return cachedMoneyText(0.0L);
        const long double sets = roundedAsMoney(quantity * (originals * (sheets / noOut)));
        return cachedMoneyText(setUp + perThousand * (sets / 1000));
    });
}

}  // namespace costing
