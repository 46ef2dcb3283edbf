#include "costing/tallies.h"

#include "costing/number_memo.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/stock_rows.h"
#include "costing/tally_frame.h"
#include "costing/wide_format.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <optional>
#include <string>

// The paper and media row: per run, the sheet stock, the envelopes or the part stocks of a docket
// book that the run uses, at their price per 1000; on a wide-format press the share of a media
// roll. The road follows the press, never the other road's field: a sheet-fed or digital run is
// priced from its stock whatever the wide-format media reads ("Please Select..." on a new slot).
namespace costing {

namespace {

constexpr LiveWrite kLiveWrite = LiveWrite::RunDetails;

// The price per 1000 of the last entry of that name in a list and its price column. A name in no
// entry is priced 0, after telling the user when `tell` is set.
long double pricePer1000(const forms::TStringList& names, const forms::TStringList& prices, const std::string& name,
                         const std::string& kind, bool tell) {
    const std::optional<int> found = findSetting(names, name, true);
    if (!found) {
        if (tell) warnRemovedSetting(name, kind);
        return 0;
    }
    return cachedStrToFloat(prices[*found]);
}

long double stockPrice(const std::string& stock, bool tell) {
    return pricePer1000(startup::settings().stock().names, startup::settings().stock().costPer1000, stock, "stock",
                        tell);
}

// The part stocks of a docket book added in the order of its kind: the CB stock, the CBF stock as
// often as the kind has CBF parts, the CF stock. nullopt for a kind that is none of the three.
std::optional<long double> docketStockPrice(const ItemTexts& item, bool tell) {
    const std::string kind = item["ComboBox7"_field];
    int cbfParts = 0;
    if (kind == "Triplicate CB, CBF and CF")
        cbfParts = 1;
    else if (kind == "Quad CB, CBF, CBF and CF")
        cbfParts = 2;
    else if (kind != "Duplicate CB and CF")
        return std::nullopt;
    long double sum = stockPrice(item["ComboBox2"_field], tell);
    if (cbfParts > 0) {
        const long double cbf = stockPrice(item["ComboBox60"_field], tell);
        for (int part = 0; part < cbfParts; ++part) sum += cbf;
    }
    return sum + stockPrice(item["ComboBox62"_field], tell);
}

// Sheets of stock (or envelopes) the run takes, rounded to 2 decimals as the money text rounds.
long double runSheets(const ItemTexts& item, const RunColumn& run) {
    const ItemLeaves leaves{item["ComboBox1"_field], item["ComboBox58"_field], item["ComboBox25"_field],
                            item["Edit28"_field], item["ComboBox7"_field], {}, {}};
    const long double factor = WastageFactor(run.wastage) * LeavesPerItem(LeavesRow::Paper, leaves) *
                               cachedStrToFloat(item["ComboBox64"_field]);
    return roundedAsMoney(cachedStrToFloat(run.quantity) * factor);
}

// Stock, envelopes or docket part stocks of one run.
std::string e_tally_5_e(const ItemTexts& item, const RunColumn& run, bool tell) {
    const std::string description = item["ComboBox1"_field];
    const long double sheets = runSheets(item, run);
    if (isEnvelope(description)) {
        const long double price =
            pricePer1000(startup::settings().envelopes().names, startup::settings().envelopes().costPer1000,
                         item["ComboBox28"_field], "envelope", tell);
        return cachedMoneyText(sheets * price / 1000);
    }
    long double price = 0;
    if (isDocketKind(description)) {
        const std::optional<long double> parts = docketStockPrice(item, tell);
        if (!parts) return kNoCost;
        price = *parts;
    } else {
        price = stockPrice(item["ComboBox2"_field], tell);
    }
    const long double sheetsOut = cachedStrToFloat(item["ComboBox20"_field]);
    const long double noOut = cachedStrToFloat(item["ComboBox49"_field]);
    if (sheetsOut == 0 || noOut == 0) {
        const char* what =
            sheetsOut == 0 ? "the No. of Printed Sheets out of Stock Sheet" : "the No. out of Printed Sheet";
        if (tell) zeroDivisor(0, what, "Paper/Media");
        return kNoCost;
    }
    return cachedMoneyText(sheets * price / (sheetsOut * noOut * 1000));
}

// One run: the media of a wide-format press, the stock of any other.
std::string e_tally_5_c(const ItemTexts& item, const RunColumn& run) {
    const bool tell = tellsUser(item, run, kLiveWrite);
    const int press = itemPress(item["ComboBox41"_field], tell);
    if (press < 0) return kNoCost;
    if (!isWideFormat(PressType(press))) return e_tally_5_e(item, run, tell);
    const std::string media = item["ComboBox70"_field];
    if (media == "Please Select...") return kNoCost;
    if (!findSetting(startup::settings().media().names, media, true)) {
        if (tell) warnRemovedSetting(media, "media");
        return kNoCost;
    }
    return e_tally_5_d(item["ComboBox64"_field], media, run.quantity, item["ComboBox22"_field], run.wastage,
                       item["ComboBox48"_field]);
}

}  // namespace

void e_tally_5(const std::string& TallyMode) {
    runTally(TallyMode, CostRowRule{"5", false, StoreRule::AnyMode, kLiveWrite}, e_tally_5_c);
}

}  // namespace costing
