/*
 * Decides whether a pricing message is shown and supplies the sheet thickness for paper piles; a
 * row makes one CallNotices per tally and calls on() for each item before pricing its runs.
 */
#include "costing/cutting_rows.h"

#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <optional>
#include <string>
#include <utility>

namespace costing {

CallNotices::CallNotices(const std::string& TallyMode, const CostRowRule& row, std::string rowName)
    : mode_(TallyMode), row_(row), rowName_(std::move(rowName)) {}

CallNotices& CallNotices::on(const ItemTexts& item) {
    kept_ = resultWritten(mode_, row_, item);
    return *this;
}

bool CallNotices::zeroDivisor(long double divisor, const std::string& what) {
    if (divisor != 0) return false;
    // Only the message depends on kept_ and told_; the result is true for each zero divisor, so
    // the caller can skip its division even when nothing is shown.
    if (tell("zero|" + what)) costing::zeroDivisor(divisor, what, rowName_);
    return true;
}

void CallNotices::removedSetting(const std::string& name, const std::string& kind) {
    if (tell("removed|" + kind + "|" + name)) warnRemovedSetting(name, kind);
}

long double stockThickness(const std::string& stock) {
    if (const std::optional<long double> thickness = SheetThickness(stock)) return *thickness;
    return sheetThicknessOfGsm(cachedStrToFloat(startup::settings().stock().gsm[0]));
}

}  // namespace costing
