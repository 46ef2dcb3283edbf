#include "costing/tally_order.h"

#include "costing/job_totals.h"
#include "costing/tallies.h"

#include <stdexcept>
#include <utility>

namespace costing {

// No tally reads another's row, so the orders below change no result; they decide the order in
// which the rows' warnings appear. A conversion error ends the run at the failing row.

const std::array<Tally, 22> RowOrder = {e_tally_13g, e_tally_1,   e_tally_2,   e_tally_5,  e_tally_9,   e_tally_3,
                                        e_tally_6,   e_tally_13b, e_tally_7,   e_tally_11, e_tally_13e, e_tally_8,
                                        e_tally_13i, e_tally_4,   e_tally_12,  e_tally_10, e_tally_13,  e_tally_13c,
                                        e_tally_15,  e_tally_13d, e_tally_13j, e_tally_13h};

const std::array<Tally, 22> NumericOrder = {
    e_tally_1,   e_tally_2,   e_tally_3,   e_tally_4,   e_tally_5,   e_tally_6,   e_tally_7,   e_tally_8,
    e_tally_9,   e_tally_10,  e_tally_11,  e_tally_12,  e_tally_13,  e_tally_13b, e_tally_13c, e_tally_13d,
    e_tally_13e, e_tally_13g, e_tally_13h, e_tally_13i, e_tally_13j, e_tally_15};

Tally tallyOf(std::string_view key) {
    static constexpr std::pair<std::string_view, Tally> kKeys[] = {
        {"1", e_tally_1},     {"2", e_tally_2},     {"3", e_tally_3},     {"4", e_tally_4},     {"5", e_tally_5},
        {"6", e_tally_6},     {"7", e_tally_7},     {"8", e_tally_8},     {"9", e_tally_9},     {"10", e_tally_10},
        {"11", e_tally_11},   {"12", e_tally_12},   {"13", e_tally_13},   {"13b", e_tally_13b}, {"13c", e_tally_13c},
        {"13d", e_tally_13d}, {"13e", e_tally_13e}, {"13g", e_tally_13g}, {"13h", e_tally_13h}, {"13i", e_tally_13i},
        {"13j", e_tally_13j}, {"15", e_tally_15}};
    for (const auto& [k, tally] : kKeys)
        if (k == key) return tally;
    throw std::invalid_argument("no cost row tally \"" + std::string(key) + "\"");
}

void runTallies(std::span<const Tally> tallies, const std::string& TallyMode) {
    for (Tally tally : tallies) tally(TallyMode);
}

void est_tallytot2() {
    runTallies(RowOrder, "l");
    est_tallytot();
}

void etall() {
    runTallies(NumericOrder, "g");
    est_tallytot();
    cost_tally();
}

void priceAllStoredSlots() {
    // Lamination (row 15) is not priced on a new sheet: every row of NumericOrder but the last.
    runTallies(std::span(NumericOrder).first(NumericOrder.size() - 1), "g");
    est_tallytot();
}

}  // namespace costing
