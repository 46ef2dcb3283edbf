#include "costing/rate_reprice.h"

#include "costing/job_totals.h"
#include "costing/stored_totals.h"
#include "costing/tallies.h"
#include "startup/settings_view.h"

#include <string>

namespace costing {

void repriceStoredSlotsForNewRate() {
    const std::string g = "g";
    using Tally = void (*)(const std::string&);
    static constexpr Tally kRows[] = {e_tally_1,   e_tally_2,   e_tally_3,   e_tally_4,   e_tally_5,
                                      e_tally_6,   e_tally_7,   e_tally_8,   e_tally_9,   e_tally_10,
                                      e_tally_11,  e_tally_12,  e_tally_13,  e_tally_13b, e_tally_13c,
                                      e_tally_13d, e_tally_13e, e_tally_13g, e_tally_13h};
    for (Tally row : kRows) row(g);
    estr_ext();
    cost_tally();
    est_tally();
}

void repriceForNewRate() {
    startup::settings().refreshEditorChoices();
    repriceStoredSlotsForNewRate();
    // The item open in an editor is not in its slot until OK: its pre-press row, the one row the
    // rate prices, is priced again from the editor's own hours, as leaving an hours field does.
    e_tally_13g("l");
}

}  // namespace costing
