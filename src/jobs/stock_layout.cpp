/*
 * Answers questions about rolls, presses and stocks from the settings lists and turns the stored
 * texts into sizes and limits. A roll is fetched once by mediaRoll and then passed to the two size
 * functions. The limits come back as text, and impressionsAbove does the numeric comparison.
 */
#include "jobs/stock_layout.h"

#include "costing/shared_rules.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <string>

namespace jobs {

namespace {

std::string unitMark(bool metric) { return metric ? "mm" : "\""; }

// The row of the last entry of the name, the first row when none is.
int lastOrFirst(const forms::TStringList& names, const std::string& name) {
    // Row 0 stands in for an unknown name, so an empty list still yields an index, and the
    // caller's column lookup is what fails.
    return costing::findSetting(names, name, true).value_or(0);
}

}  // namespace

std::optional<MediaRoll> mediaRoll(int mediaIndex) {
    const forms::TStringList& lengths = startup::settings().media().length;
    const forms::TStringList& widths = startup::settings().media().width;
    // Both columns are tested because they are separate lists and one may be shorter.
    if (mediaIndex < 0 || mediaIndex >= lengths.Count() || mediaIndex >= widths.Count()) return std::nullopt;
    return MediaRoll{lengths[mediaIndex], widths[mediaIndex]};
}

std::string MediaSizeText(const MediaRoll& roll, bool metric) {
    // Trunc drops the fraction: a metric length of "1.2345" gives 1234.5 and then "1234x".
    const long double along = rtl::StrToFloat(roll.length) * (metric ? 1000 : 12);
    return std::to_string(rtl::Trunc(along)) + "x" + roll.width + unitMark(metric);
}

std::string defaultFinalSize(const MediaRoll& roll, bool metric) {
    return (metric ? "3000x" : "36x") + roll.width + unitMark(metric);
}

std::string pressMaximum(int pressIndex) { return startup::settings().press(pressIndex).impressionsPerHour(); }

std::string stockMaximum(const std::string& description, const std::string& sheetStock,
                         const std::string& envelopeStock) {
    if (costing::isEnvelope(description)) {
        const startup::EnvelopeList envelopes = startup::settings().envelopes();
        // The row is found in the names column but read from another, so the columns must stay row
        // for row in step.
        return envelopes.impressionsPerHour[lastOrFirst(envelopes.names, envelopeStock)];
    }
    const startup::StockList stock = startup::settings().stock();
    return stock.impressionsPerHour[lastOrFirst(stock.names, sheetStock)];
}

bool impressionsAbove(const std::string& impressions, const std::string& maximum) {
    // The impressions are read first, so that a bad text there is the one reported.
    const long double set = rtl::StrToFloat(impressions);
    return set > rtl::StrToFloat(maximum);
}

}  // namespace jobs
