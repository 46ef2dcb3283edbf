#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "rtl/numbers.h"

#include <array>
#include <string>

// The outwork row: per run, the costs typed for up to three outwork companies. They are totals
// for the run, whatever the number of originals, so nothing is priced from the settings.
namespace costing {

namespace {

// The three companies' cost edits of each run column, in the order they are added.
const std::array<const char*, 3>& outworkCosts(char column) {
    static const std::array<const char*, 3> e = {"Edit20", "Edit21", "Edit22"};
    static const std::array<const char*, 3> f = {"Edit29", "Edit30", "Edit34"};
    static const std::array<const char*, 3> g = {"Edit32", "Edit31", "Edit36"};
    static const std::array<const char*, 3> c = {"Edit35", "Edit33", "Edit37"};
    switch (column) {
    case 'e': return e;
    case 'f': return f;
    case 'g': return g;
    default: return c;
    }
}

}  // namespace

void e_tally_13j(const std::string& TallyMode) {
    const CostRowRule row{"13j", false, StoreRule::GOnly, LiveWrite::EitherEditorJobsToo};
    runTally(TallyMode, row, [](const ItemTexts& item, const RunColumn& run) {
        long double sum = 0;
        for (const char* cost : outworkCosts(run.letter)) sum += rtl::StrToFloat(item[cost]);
        return rtl::MoneyText(sum);
    });
}

}  // namespace costing
