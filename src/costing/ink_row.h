#pragma once

#include <string>

namespace costing {
class ItemTexts;
struct RunColumn;
}  // namespace costing

// The ink cost row (13b): every ink row of an item priced by its InkMethodCode and added per run.
// e_tally_13b itself is declared with the other rows in costing/tallies.h.
namespace costing {

// The printed quantity of a run as the ink rows are priced with it: quantity x wastage factor x
// sheets per item x originals, as money text, so it enters the price rounded to 2 decimals.
std::string inkRunQuantity(const ItemTexts& item, const RunColumn& run);

}  // namespace costing
