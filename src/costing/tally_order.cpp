#include "costing/tallies.h"

namespace costing {

void priceAllStoredSlots() {
    const std::string mode = "g";
    // Each tally prices every stored slot; none reads another's row, so the order changes no
    // result. Lamination (row 15) is not priced on a new sheet.
    for (auto* tally : {e_tally_1, e_tally_2, e_tally_3, e_tally_4, e_tally_5, e_tally_6, e_tally_7,
                        e_tally_8, e_tally_9, e_tally_10, e_tally_11, e_tally_12, e_tally_13, e_tally_13b,
                        e_tally_13c, e_tally_13d, e_tally_13e, e_tally_13g, e_tally_13h, e_tally_13i, e_tally_13j})
        tally(mode);
    est_tallytot();
}

}  // namespace costing
