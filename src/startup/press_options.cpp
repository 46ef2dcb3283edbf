/*
 * Converts press options and click rate tiers between structs and single strings of fields parted
 * by "|". Both readers cut their text through splitPacked, so short text yields empty fields
 * rather than an error. Nothing escapes a "|", so values must not contain one.
 */
#include "startup/press_options.h"

namespace startup {

namespace {

// Five option fields, then twelve triples.
constexpr std::size_t kPackFields = 5 + 3 * kMaxPrintingModes;

}  // namespace

// Returns exactly count fields: "a|b" with count 3 gives "a", "b" and "", while fields beyond
// count are dropped.
std::vector<std::string> splitPacked(const std::string& text, std::size_t count) {
    // The added bar ends the last field too, so the find below always succeeds.
    const std::string packed = text + "|";
    std::vector<std::string> fields;
    fields.reserve(count);
    std::size_t from = 0;
    while (fields.size() < count) {
        if (from >= packed.size()) {
            fields.emplace_back();
            continue;
        }
        const std::size_t bar = packed.find('|', from);
        fields.push_back(packed.substr(from, bar - from));
        from = bar + 1;
    }
    return fields;
}

std::string modeLine(const PrintingMode& mode) { return mode.name + ", " + mode.cost + " per " + mode.method; }

PressOptionsPack unpackPressOptions(const std::string& text) {
    const std::vector<std::string> f = splitPacked(text, kPackFields);
    PressOptionsPack pack{f[0], f[1], f[2], f[3], f[4], {}};
    for (std::size_t m = 0; m < kMaxPrintingModes; ++m) {
        const std::size_t at = 5 + 3 * m;
        // A triple without a name is skipped, so later modes move up and repacking closes the gap.
        if (!f[at].empty()) pack.modes.push_back({f[at], f[at + 1], f[at + 2]});
    }
    return pack;
}

std::string packPressOptions(const PressOptionsPack& pack) {
    std::string text = pack.perfecting + "|" + pack.costPerMetre + "|" + pack.setupCost + "|" + pack.maxRollWidth +
                       "|" + pack.defaultMode;
    for (std::size_t m = 0; m < pack.modes.size() && m < kMaxPrintingModes; ++m) {
        const PrintingMode& mode = pack.modes[m];
        text += "|" + mode.name + "|" + mode.method + "|" + mode.cost;
    }
    return text;
}

ClickRateTier splitClickRateTier(const std::string& text, const std::string& defaultLimit) {
    const std::vector<std::string> f = splitPacked(text, 5);
    ClickRateTier tier{{f[0], f[1], f[2], f[3]}, f[4]};
    // Empty later rates copy the first: "5||7||" gives 5, 5, 7, 5.
    for (std::size_t r = 1; r < tier.rates.size(); ++r)
        if (tier.rates[r].empty()) tier.rates[r] = tier.rates[0];
    if (tier.limit.empty()) tier.limit = defaultLimit;
    return tier;
}

std::string joinClickRateTier(const ClickRateTier& tier) {
    std::string text;
    for (const std::string& rate : tier.rates) text += rate + "|";
    // The closing bar adds no sixth field on reading, as splitClickRateTier takes only five.
    return text + tier.limit + "|";
}

}  // namespace startup
