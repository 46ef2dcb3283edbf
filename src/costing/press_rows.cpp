/*
 * Wraps lookups of settings that an item may still name after they are gone: each turns a miss
 * into a warning and a neutral result, so the calling row can still finish its price.
 */
#include "costing/press_rows.h"

#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/stock_rows.h"
#include "forms/strings.h"
#include "jobs/editor_checks.h"

namespace costing {

std::optional<int> pressInSettings(int position, const std::string& press, bool tell) {
    if (position >= 0) return position;
    if (tell && !jobs::isPlaceholder(press)) warnRemovedSetting(press, "press");
    return std::nullopt;
}

long double priceInSettings(const forms::TStringList& names, const forms::TStringList& prices, const std::string& name,
                            const std::string& kind) {
    const std::optional<int> found = findSetting(names, name, false);
    if (!found) {
        warnRemovedSetting(name, kind);
        return 0;
    }
    // The position found in names is used on prices, so both lists must stay in step.
    return cachedStrToFloat(prices[*found]);
}

}  // namespace costing
