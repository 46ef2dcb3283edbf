#include "costing/tallies.h"
#include "costing/number_memo.h"
#include "costing/tally_frame.h"

#include <array>
#include <string>

// The outwork row: per run, the costs typed for up to three outwork companies. They are totals
// for the run, whatever the number of originals, so nothing is priced from the settings.
namespace costing {

namespace {

// The three companies' cost edits of each run column, in the order they are added.
std::array<const SlotField*, 3> outworkCosts(char column) {
    switch (column) {
    case 'e': return {&"Edit20"_field, &"Edit21"_field, &"Edit22"_field};
    case 'f': return {&"Edit29"_field, &"Edit30"_field, &"Edit34"_field};
    case 'g': return {&"Edit32"_field, &"Edit31"_field, &"Edit36"_field};
    default: return {&"Edit35"_field, &"Edit33"_field, &"Edit37"_field};
    }
}

}  // namespace

void e_tally_13j(const std::string& TallyMode) {
    const CostRowRule row{"13j", false, StoreRule::GOnly, LiveWrite::EitherEditorJobsToo};
    runTally(TallyMode, row, [](const ItemTexts& item, const RunColumn& run) {
        long double sum = 0;
        for (const SlotField* cost : outworkCosts(run.letter)) sum += cachedStrToFloat(item[*cost]);
        return cachedMoneyText(sum);
    });
}

}  // namespace costing
