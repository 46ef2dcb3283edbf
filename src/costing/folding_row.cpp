#include "costing/tallies.h"

#include "costing/cost_details_view.h"
#include "costing/cutting_rows.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <cmath>
#include <string>

// The folding row: a set-up plus a rate per 1000 folding units. An item goes through the folding
// machine once per pass (the machine makes the settings' machine folds in one), and a book once per
// section of its primary imposition in each pass. Leaves, parts and no. out play no part.
namespace costing {

namespace {

// Pages of one section of the primary imposition; 0 for "None" and any other text.
int sectionPages(const std::string& imposition) {
    for (int pages : {4, 8, 16, 32, 64})
        if (imposition == std::to_string(pages) + " Page") return pages;
    return 0;
}

// The texts of one run read as numbers, each only where the folding rule reads it.
struct FoldingRun {
    bool folded = false;
    long double wastageFactor = 1;
    int originals = 1;
    long double quantity = 0;
    int folds = 0;
    int machineFolds = 0;
    int section = 0;
    long double pages = 0;
};

FoldingRun readRun(const ItemTexts& item, const RunColumn& run) {
    FoldingRun r;
    const std::string folds = item["ComboBox12"_field];
    r.folded = folds != "No";
    r.wastageFactor = WastageFactor(run.wastage);
    r.originals = rtl::StrToInt(item["ComboBox64"_field]);
    r.quantity = cachedStrToFloat(run.quantity);
    if (r.folded) {
        r.folds = rtl::StrToInt(folds);
        r.machineFolds = rtl::StrToInt(startup::settings().machineFolds());
    }
    if (isBookKind(item["ComboBox1"_field])) r.section = sectionPages(item["ComboBox57"_field]);
    if (r.section > 0) r.pages = cachedStrToFloat(item["Edit28"_field]);
    return r;
}

}  // namespace

void e_tally_12(const std::string& TallyMode) {
    const CostRowRule row{"12", false, StoreRule::GOnly, LiveWrite::RunDetails};
    const long double setUp = cachedStrToFloat(costs().foldingSetUp);
    const long double perThousand = cachedStrToFloat(costs().foldingPer1000);
    CallNotices notices(TallyMode, row, "Folding");
    runTally(TallyMode, row, [&](const ItemTexts& item, const RunColumn& run) {
        const FoldingRun r = readRun(item, run);
        if (!r.folded) return cachedMoneyText(0.0L);
        if (notices.on(item).zeroDivisor(r.machineFolds, "the No. of Folds the Folding Machine can Process at a time"))
            return cachedMoneyText(0.0L);
        const long double passes = std::ceil(static_cast<long double>(r.folds) / r.machineFolds);
        long double factor = r.wastageFactor * passes;
        if (r.section > 0) factor = r.wastageFactor * (r.pages * passes / r.section);
        factor *= r.originals;
        const long double units = roundedAsMoney(r.quantity * factor);
        return cachedMoneyText(setUp + units / 1000 * perThousand);
    });
}

}  // namespace costing
