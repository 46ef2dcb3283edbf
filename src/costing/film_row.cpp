#include "costing/item_view.h"
#include "costing/number_memo.h"
#include "costing/press_rows.h"
#include "costing/press_type.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <optional>
#include <string>

// The film row: one film per new plate for each original, charged only on a mechanical press. The
// cost does not depend on the run, so a quote slot shows one value in all three columns.
namespace costing {

void e_tally_1(const std::string& TallyMode) {
    const CostRowRule row{"1", true, StoreRule::GOnly, LiveWrite::EitherEditor};
    runTally(TallyMode, row, [&TallyMode, &row](const ItemTexts& item, const RunColumn&) {
        const std::string press = item["ComboBox41"_field];
        const std::optional<int> found = pressInSettings(findPress(press), press, resultWritten(TallyMode, row, item));
        const long double price = found && isMechanicalPress(PressType(*found))
                                      ? priceInSettings(RunDetailsView().items("ComboBox3"), startup::settings().film().cost,
                                                        item["ComboBox3"_field], "film")
                                      : 0;
        // The counts are read whatever the press, so a count that is no number stops the row on
        // every press alike.
        const int originals = rtl::StrToInt(item["ComboBox64"_field]);
        const long double newPlates = cachedStrToFloat(item["ComboBox35"_field]);
        return cachedMoneyText(price * originals * newPlates);
    });
}

}  // namespace costing
