#include "costing/stock_rows.h"


namespace costing {

bool resultsKept(const ItemTexts& item, LiveWrite live) {
    // Mode "g" with a store rule of any mode: only the slot's own write tests are left.
    return resultWritten("g", CostRowRule{"", false, StoreRule::AnyMode, live}, item);
}

bool tellsUser(const ItemTexts& item, const RunColumn& run, LiveWrite live) {
    return (run.letter == 'e' || run.letter == 'c') && resultsKept(item, live);
}

}  // namespace costing
