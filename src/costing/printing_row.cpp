#include "costing/tallies.h"

#include "costing/number_memo.h"
#include "costing/press_setup.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/stock_rows.h"
#include "costing/tally_frame.h"
#include "costing/wide_format.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

// The printing row: per run, press hours by the passes the inks need on a mechanical press, clicks
// per printed sheet on a digital printer, or the print mode's price on a wide-format press.
namespace costing {

namespace {

constexpr LiveWrite kLiveWrite = LiveWrite::RunDetails;
constexpr std::size_t kSideInks = 6;

struct InkCounts {
    int side1 = 0;
    int side2 = 0;
};

// Side 2's inks count only for a double-sided item printed "Work and Turn" or "Work and Tumble":
// under "Sheetwork" the run is charged for side 1 only.
InkCounts inkCounts(const ItemTexts& item) {
    static const std::array<SlotField, 12> inkNames = [] {
        std::array<SlotField, 12> fields{};
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = slotField(inkNameFields()[i]);
        return fields;
    }();
    InkCounts counts;
    const bool side2 = item["ComboBox5"_field] != "Single Sided" && item["ComboBox29"_field] != "Sheetwork";
    for (std::size_t i = 0; i < inkNames.size(); ++i) {
        if (item[inkNames[i]] == "N.A.") continue;
        if (i < kSideInks)
            ++counts.side1;
        else if (side2)
            ++counts.side2;
    }
    return counts;
}

bool perfecting(int press) {
    const std::string& record = startup::settings().press(press).modes();
    return record.substr(0, record.find('|')) == "Yes";
}

// Press hours of the run: sheets x hourly rate / (impressions per hour x divisor), once per pass.
// A perfecting press prints both sides in its passes; any other press runs side 2 after side 1,
// each side's cost rounded to cents before they are added.
std::string mechanicalCost(const ItemTexts& item, int press, long double sheets, long double divisor, bool tell) {
    const long double a = sheets * cachedStrToFloat(startup::settings().press(press).hourlyRate());
    const long double b = cachedStrToFloat(item["Edit158"_field]) * divisor;
    const long double colourUnits = cachedStrToFloat(startup::settings().press(press).colours());
    if (!(a > 0 && b > 0)) return kNoCost;
    if (colourUnits == 0) {
        if (tell)
            zeroDivisor(0, "the No. of Colors of the press \"" + startup::settings().press(press).name() + "\"",
                        "Printing");
        return kNoCost;
    }
    const InkCounts inks = inkCounts(item);
    if (perfecting(press)) return cachedMoneyText(a / b * std::ceil((inks.side1 + inks.side2) / colourUnits));
    const std::string side1 = cachedMoneyText(a / b * std::ceil(inks.side1 / colourUnits));
    if (item["ComboBox5"_field] != "Double Sided") return side1;
    return cachedMoneyText(cachedStrToFloat(side1) + a / b * std::ceil(inks.side2 / colourUnits));
}

// One run on a mechanical press or a digital printer. The press's data is that of the press list's
// entry found with "Colour" read as "Color", which `roadPress` stands in for when there is none.
std::string e_tally_6_c(const ItemTexts& item, const RunColumn& run, int roadPress, bool tell) {
    const std::string noOut = item["ComboBox49"_field];
    const int noOutCount = rtl::StrToInt(noOut);
    const int found = findPress(item["ComboBox41"_field]);
    const int press = found < 0 ? roadPress : found;
    const std::string description = item["ComboBox1"_field];
    const ItemLeaves leaves{description,       item["ComboBox58"_field], item["ComboBox25"_field], item["Edit28"_field],
                            item["ComboBox7"_field], {},                 {}};
    const long double leavesPerItem = LeavesPerItem(LeavesRow::Printing, leaves);
    const int originals = rtl::StrToInt(item["ComboBox64"_field]);
    const long double divisor = isEnvelope(description) ? 1 : noOutCount;

    if (isMechanicalPress(PressType(press))) {
        const long double factor = WastageFactor(run.wastage) * leavesPerItem * originals;
        const long double sheets = roundedAsMoney(cachedStrToFloat(run.quantity) * factor);
        return mechanicalCost(item, press, sheets, divisor, tell);
    }
    if (divisor == 0) {
        if (tell) zeroDivisor(0, "the No. out of Printed Sheet", "Printing");
        return kNoCost;
    }
    const DigitalRun digital{run.quantity,      run.wastage,       item["ComboBox64"_field], noOut,         description,
                             item["ComboBox5"_field], item["ComboBox56"_field], item.coverage(),    leavesPerItem};
    return clickRunCost(startup::settings().press(press).name(), digital);
}

std::string printingCost(const ItemTexts& item, const RunColumn& run) {
    const bool tell = tellsUser(item, run, kLiveWrite);
    const int press = itemPress(item["ComboBox41"_field], tell);
    if (press < 0) return kNoCost;
    if (!isWideFormat(PressType(press))) return e_tally_6_c(item, run, press, tell);
    return e_tally_6_e(item["ComboBox64"_field], startup::settings().press(press).name(), run.quantity, run.wastage,
                       item["ComboBox71"_field], item["ComboBox22"_field], item["ComboBox48"_field]);
}

}  // namespace

void e_tally_6(const std::string& TallyMode) {
    runTally(TallyMode, CostRowRule{"6", false, StoreRule::AnyMode, kLiveWrite}, printingCost);
}

}  // namespace costing
