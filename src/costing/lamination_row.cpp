#include "costing/finishing_rows.h"

#include "costing/cost_details_view.h"
#include "costing/number_memo.h"
#include "costing/size_text.h"
#include "costing/tallies.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <cmath>
#include <string>

// Lamination: film drawn from the laminator's two rolls along every sheet of the run, plus a
// set-up charge and a charge for every complete change of both rolls. The roll choice switches
// the row inside the per-run pricing, so the row writes in either mode. A quote slot has only the
// columns e, f and g and a job slot only c: the other lamination texts of a slot are never written.
namespace costing {

namespace {

const CostRowRule kLamination{"15", false, StoreRule::AnyMode, LiveWrite::RunDetails};

const char* const kRowName = "Lamination";

// The side of the sheet that runs along the film: a sheet whose longer side fits the roll runs
// sideways on its shorter side.
double feedSide(double x, double y, double rollWidth) {
    if (x > y) return x > rollWidth ? x : y;
    return y > rollWidth ? y : x;
}

void warnRollTooNarrow() {
    forms::MessageDlg(
        "Please note the minimum width of the stock through the press is greater than the width of the laminating roll",
        forms::TMsgDlgType::mtWarning, forms::mbOK);
}

// Sheets through the laminator per ordered item. The no. out divides only the sheets of an
// unbound item that is no book; only then can a no. out of 0 stop the run.
bool sheetFactor(const FinishingRun& run, double& factor) {
    const long double wastage = WastageFactor(run.wastage);
    const long double leaves = LeavesPerItem(LeavesRow::Lamination, run.leaves);
    const long double noOut = cachedStrToFloat(run.noOut);
    const int originals = rtl::StrToInt(run.originals);
    long double sheets = leaves * wastage;
    if (LeavesPerNoOut(LeavesRow::Lamination, run.leaves)) {
        if (zeroDivisor(noOut, "the No. out of Printed Sheet", kRowName)) return false;
        sheets /= noOut;
    }
    factor = static_cast<double>(sheets * originals);
    return true;
}

}  // namespace

std::string e_tally_15_c(const FinishingRun& run, const std::string& roll, const std::string& sheetSize) {
    const std::string none = cachedMoneyText(0.0L);
    if (roll == "N.A.") return none;
    const auto row = findSetting(startup::settings().laminationRolls().names, roll, true);
    if (!row) {
        warnRemovedSetting(roll, "");
        return none;
    }
    const auto i = *row;
    const double x = getmmsizex(sheetSize);
    const double y = getmmsizey(sheetSize);
    const bool metric = metricSettings();
    const double rollWidth = static_cast<double>(lengthMm(startup::settings().laminationRolls().width[i], metric));
    const double rollLength =
        static_cast<double>(rollLengthMm(startup::settings().laminationRolls().length[i], metric));
    const double feed = feedSide(x, y, rollWidth);
    if (rollWidth < x && rollWidth < y) {
        warnRollTooNarrow();
        return none;
    }
    double factor = 0;
    if (!sheetFactor(run, factor)) return none;
    const double film = static_cast<double>(cachedStrToFloat(run.quantity)) * feed * factor;
    if (zeroDivisor(rollLength, "the Roll Length of the lamination roll \"" + roll + "\"", kRowName)) return none;
    const double rollsUsed = film / rollLength;
    const double wholeRolls = std::trunc(rollsUsed);
    const long double rollCost = cachedStrToFloat(startup::settings().laminationRolls().cost[i]);
    const long double cost = cachedStrToFloat(costs().laminationSetUp) + rollsUsed * rollCost * 2 +
                             cachedStrToFloat(costs().laminationRollChange) * wholeRolls;
    if (run.quantity == "0") return none;
    return cachedMoneyText(cost);
}

void e_tally_15(const std::string& TallyMode) {
    runTally(TallyMode, kLamination, [](const ItemTexts& item, const RunColumn& run) {
        return e_tally_15_c(finishingRun(item, run), item["ComboBox61"_field], item["ComboBox22"_field]);
    });
}

}  // namespace costing
