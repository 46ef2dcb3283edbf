#include "costing/press_rows.h"
#include "costing/number_memo.h"
#include "costing/press_type.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/settings_view.h"

#include <optional>
#include <string>

// The wash-up row: the dark and light colour wash-ups of a mechanical press, per original. One
// value per slot; stored slots are refreshed in both modes.
namespace costing {

namespace {

// The wash-up cost of one item. The press is the first of the press choices of exactly that name;
// `tell` asks for the warning when it has gone.
std::string e_tally_4_c(const std::string& originals, const std::string& darkWashUps, const std::string& lightWashUps,
                        const std::string& press, bool tell) {
    const std::optional<int> found = pressInSettings(pressChoice(press, true), press, tell);
    if (!found) return cachedMoneyText(0.0L);
    const int i = *found;
    // The press dialog may leave blanks around the printing method.
    if (!isMechanicalPress(rtl::Trim(PressType(i)))) return cachedMoneyText(0.0L);
    const long double darkCost = cachedStrToFloat(startup::settings().press(i).washUpDark());
    const long double dark = cachedStrToFloat(darkWashUps);
    const long double lightCost = cachedStrToFloat(startup::settings().press(i).washUpLight());
    const long double light = cachedStrToFloat(lightWashUps);
    return cachedMoneyText(rtl::StrToInt(originals) * (dark * darkCost + light * lightCost));
}

}  // namespace

void e_tally_4(const std::string& TallyMode) {
    const CostRowRule row{"4", true, StoreRule::AnyMode, LiveWrite::RunDetails};
    runTally(TallyMode, row, [&TallyMode, &row](const ItemTexts& item, const RunColumn&) {
        return e_tally_4_c(item["ComboBox64"_field], item["ComboBox45"_field], item["ComboBox44"_field],
                           item["ComboBox41"_field], resultWritten(TallyMode, row, item));
    });
}

}  // namespace costing
