#include "costing/tallies.h"

#include "costing/cutting_rows.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <optional>
#include <string>

// The binding row counts bound items, not sheets: quantity x originals x wastage, priced at the
// set-up and the cost per item of the chosen process (the binding processes of the settings).
namespace costing {

namespace {

const char* const kNone = "N.A.";

}  // namespace

void e_tally_13c(const std::string& TallyMode) {
    const CostRowRule row{"13c", false, StoreRule::GOnly, LiveWrite::EitherEditor};
    CallNotices notices(TallyMode, row, "Binding");
    runTally(TallyMode, row, [&notices](const ItemTexts& item, const RunColumn& run) {
        const std::string binding = item["ComboBox58"_field];
        const long double units = roundedAsMoney(cachedStrToFloat(run.quantity) *
                                                 rtl::StrToInt(item["ComboBox64"_field]) * WastageFactor(run.wastage));
        // A binding that is in no entry (a process deleted since, or one never chosen) is not
        // priced as some other process.
        const std::optional<int> process = findSetting(startup::settings().bindingProcesses().names, binding, true);
        if (!process) {
            if (binding != kNone) notices.on(item).removedSetting(binding, "binding");
            return cachedMoneyText(0.0L);
        }
        const long double setUp = cachedStrToFloat(startup::settings().bindingProcesses().setUp[*process]);
        const long double perThousand =
            roundedAsMoney(cachedStrToFloat(startup::settings().bindingProcesses().costPerItem[*process]) * 1000);
        if (binding == kNone) return cachedMoneyText(0.0L);
        return cachedMoneyText(perThousand * (units / 1000) + setUp);
    });
}

}  // namespace costing
