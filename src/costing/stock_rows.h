#pragma once

#include "costing/tally_frame.h"

#include <string>

// What the paper, printing, pre-press and packaging rows share beyond the walk of the frame: when
// an item's results are kept, and so when a row should tell the user about its inputs.
namespace costing {

// The result of a row that does not apply.
inline const std::string kNoCost = "0.00";

// Whether the row's results for this item are kept: the open item's while its "Automatic Costing"
// radio holds by the row's live write test (RunDetails or EitherEditor), a stored slot's while its
// AutomaticCosting flag is set. Only for rows whose stored road writes whenever it prices
// (StoreRule::AnyMode, StoreRule::GOnlyPricedWhenStored).
bool resultsKept(const ItemTexts& item, LiveWrite live);

// A row tells the user of a setting gone from its list, or of a count that reads 0, once per slot
// (with the slot's first run column) and only where its results are kept: a slot whose costs are
// locked, and the other columns of the same slot, give no box.
bool tellsUser(const ItemTexts& item, const RunColumn& run, LiveWrite live);

}  // namespace costing
