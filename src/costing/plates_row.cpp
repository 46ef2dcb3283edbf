#include "costing/cost_details_view.h"
#include "costing/item_view.h"
#include "costing/number_memo.h"
#include "costing/press_rows.h"
#include "costing/press_type.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <optional>
#include <string>

// The plates row: the new plates of the item's plate size and a charge for each existing plate
// taken from store, both per original, only on a mechanical press. One value per slot.
namespace costing {

void e_tally_2(const std::string& TallyMode) {
    // Read once for the whole call, converted for each mechanical slot.
    const std::string existingPlateCost = costs().existingPlates;
    const CostRowRule row{"2", true, StoreRule::GOnly, LiveWrite::RunDetails};
    runTally(TallyMode, row, [&](const ItemTexts& item, const RunColumn&) {
        const std::string press = item["ComboBox41"_field];
        const std::optional<int> found = pressInSettings(findPress(press), press, resultWritten(TallyMode, row, item));
        if (!found || !isMechanicalPress(PressType(*found))) return cachedMoneyText(0.0L);
        // A plate size that has gone still leaves its existing plates to charge.
        const long double price = priceInSettings(RunDetailsView().items("ComboBox52"), startup::settings().plateSizes().cost,
                                                  item["ComboBox52"_field], "plate");
        const long double newPlates = cachedStrToFloat(item["ComboBox35"_field]);
        const long double originals = cachedStrToFloat(item["ComboBox64"_field]);
        const long double existingPlates = cachedStrToFloat(item["ComboBox47"_field]);
        const long double existingCost = cachedStrToFloat(existingPlateCost);
        return cachedMoneyText(price * newPlates * originals + existingPlates * originals * existingCost);
    });
}

}  // namespace costing
