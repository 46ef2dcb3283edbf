#include "costing/press_rows.h"
#include "costing/number_memo.h"
#include "costing/press_setup.h"
#include "costing/press_type.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <optional>
#include <string>

// The press set-up row: every plate made ready on the press and the inks marked for mixing, per
// original, on any kind of press. One value per slot; stored slots are refreshed in both modes.
namespace costing {

void e_tally_3(const std::string& TallyMode) {
    const CostRowRule row{"3", true, StoreRule::AnyMode, LiveWrite::RunDetails};
    runTally(TallyMode, row, [&TallyMode, &row](const ItemTexts& item, const RunColumn&) {
        const PressSetupInputs in = pressSetupInputs([&item](const std::string& field) { return item[field]; });
        // A press that has gone readies its plates at 0.00; the mixing does not depend on it.
        const std::optional<int> found =
            pressInSettings(pressChoice(in.press, true), in.press, resultWritten(TallyMode, row, item));
        return pressSetupCost(in, found ? cachedStrToFloat(startup::settings().press(*found).makeReady()) : 0);
    });
}

}  // namespace costing
