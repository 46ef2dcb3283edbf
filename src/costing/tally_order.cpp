#include "costing/tallies.h"

#include "costing/job_totals.h"

#include <initializer_list>

namespace costing {

namespace {

using Tally = void (*)(const std::string&);

void runAll(std::initializer_list<Tally> tallies, const std::string& mode) {
    for (Tally tally : tallies) tally(mode);
}

}  // namespace

// No tally reads another's row, so the orders below change no result; they decide the order in
// which the rows' warnings appear. A conversion error ends the run at the failing row.

void est_tallytot2() {
    runAll({e_tally_13g, e_tally_1, e_tally_2, e_tally_5, e_tally_9, e_tally_3, e_tally_6, e_tally_13b, e_tally_7,
            e_tally_11, e_tally_13e, e_tally_8, e_tally_13i, e_tally_4, e_tally_12, e_tally_10, e_tally_13,
            e_tally_13c, e_tally_15, e_tally_13d, e_tally_13j, e_tally_13h},
           "l");
    est_tallytot();
}

void etall() {
    runAll({e_tally_1, e_tally_2, e_tally_3, e_tally_4, e_tally_5, e_tally_6, e_tally_7, e_tally_8, e_tally_9,
            e_tally_10, e_tally_11, e_tally_12, e_tally_13, e_tally_13b, e_tally_13c, e_tally_13d, e_tally_13e,
            e_tally_13g, e_tally_13h, e_tally_13i, e_tally_13j, e_tally_15},
           "g");
    est_tallytot();
    cost_tally();
}

void priceAllStoredSlots() {
    // Lamination (row 15) is not priced on a new sheet.
    runAll({e_tally_1, e_tally_2, e_tally_3, e_tally_4, e_tally_5, e_tally_6, e_tally_7, e_tally_8, e_tally_9,
            e_tally_10, e_tally_11, e_tally_12, e_tally_13, e_tally_13b, e_tally_13c, e_tally_13d, e_tally_13e,
            e_tally_13g, e_tally_13h, e_tally_13i, e_tally_13j},
           "g");
    est_tallytot();
}

}  // namespace costing
