#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// The orders in which the 22 cost rows of an item are priced together.
namespace costing {

using Tally = void (*)(const std::string& TallyMode);

// The cost page's order, top to bottom: the full re-pricing of the open item (est_tallytot2).
extern const std::array<Tally, 22> RowOrder;
// Key order, 1 to 13, then 13b to 13j, then 15: the stored slots' re-pricing (etall) and the
// Run Details window's wastage fields.
extern const std::array<Tally, 22> NumericOrder;

// The tally of a cost row key ("13g"); std::invalid_argument for a key that has none.
Tally tallyOf(std::string_view key);

// Each tally in turn with the mode; a conversion error ends the run at the failing row.
void runTallies(std::span<const Tally> tallies, const std::string& TallyMode);

}  // namespace costing
