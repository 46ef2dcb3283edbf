/*
 * Holds the arithmetic, item-kind tests and settings lookups that several cost rows share. Leaf
 * counts are table driven: a row's entry in kVariants says which steps LeavesPerItem applies and
 * how LeavesPerNoOut answers. The measuring functions take texts in the user's units and work in
 * millimetres, with the metric flag passed in by the caller. Failed lookups come back as an empty
 * optional, and the two warning functions only tell the user, leaving the resulting price to the
 * caller.
 */
#include "costing/shared_rules.h"

#include "costing/number_memo.h"
#include "costing/size_text.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace costing {

namespace {

// Where each row starts, when it takes the leaves per pad, and whether it applies the book and
// docket steps. A later step that applies replaces the value of an earlier one.
enum class Start { One, Originals };
// WhenBound looks at the binding, DocketKinds at the description, and TimesMachines at neither.
enum class Pads { Never, WhenBound, TimesMachines, DocketKinds };
// Whichever value applies, the docket step also needs a docket description and a docket type that
// docketParts knows.
enum class Dockets { Never, WhenBound, Always };
// Read by LeavesPerNoOut alone; it does not change the count LeavesPerItem returns.
enum class NoOut { Never, UnboundSingleSheets, Always };

// The rules of one cost row. `books` switches on the step that counts leaves from the pages.
struct Variant {
    LeavesRow row;
    Start start;
    Pads pads;
    bool books;
    Dockets dockets;
    NoOut noOut;
};

// Entries are found by their row field, so their order is free, but a second entry for the same
// row would never be reached.
constexpr std::array kVariants = {
    Variant{LeavesRow::Printing, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    Variant{LeavesRow::Ink, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    Variant{LeavesRow::Guillotining, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    Variant{LeavesRow::DieCutting, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    Variant{LeavesRow::Drilling, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    Variant{LeavesRow::Perforating, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    Variant{LeavesRow::Creasing, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    Variant{LeavesRow::Embossing, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    Variant{LeavesRow::CustomProcesses, Start::One, Pads::WhenBound, true, Dockets::WhenBound, NoOut::Never},
    // Numbering has no binding test anywhere and numbers every leaf once per machine.
    Variant{LeavesRow::Numbering, Start::One, Pads::TimesMachines, true, Dockets::Always, NoOut::Never},
    // Paper prices each part of a docket book with its own part stock instead of the docket step.
    Variant{LeavesRow::Paper, Start::One, Pads::WhenBound, true, Dockets::Never, NoOut::Never},
    Variant{LeavesRow::Lamination, Start::One, Pads::WhenBound, true, Dockets::Never, NoOut::UnboundSingleSheets},
    Variant{LeavesRow::Collating, Start::One, Pads::DocketKinds, false, Dockets::Never, NoOut::Always},
    // Binding counts items and folding counts passes: neither counts leaves.
    Variant{LeavesRow::Binding, Start::One, Pads::Never, false, Dockets::Never, NoOut::Never},
    Variant{LeavesRow::Folding, Start::One, Pads::Never, false, Dockets::Never, NoOut::Never},
    // A bound item, a book or a docket book counts its leaves without the originals.
    Variant{LeavesRow::OutworkShippingWeight, Start::Originals, Pads::WhenBound, true, Dockets::WhenBound,
            NoOut::Never},
};

// The search result is used without a test for the end, so a new LeavesRow value needs its entry
// in kVariants before a row asks for it.
const Variant& variantOf(LeavesRow row) {
    return *std::find_if(kVariants.begin(), kVariants.end(), [row](const Variant& v) { return v.row == row; });
}

// Only the exact text "N.A." means unbound; an empty binding counts as bound.
bool isBound(const ItemLeaves& item) { return item.binding != "N.A."; }

// Returns 0 for a docket type not listed, which makes LeavesPerItem keep the count from its
// earlier steps.
int docketParts(const std::string& docketType) {
    if (docketType == "Duplicate CB and CF") return 2;
    if (docketType == "Triplicate CB, CBF and CF") return 3;
    if (docketType == "Quad CB, CBF, CBF and CF") return 4;
    return 0;
}

long double number(const std::string& text) { return cachedStrToFloat(text); }

}  // namespace

// A wastage of 5 gives 1.05.
long double WastageFactor(const std::string& wastage) { return 1 + number(wastage) / 100; }

// The extra 3 is added to the percentage, not compounded: a wastage of 5 gives 1.08.
long double ShippingWastageFactor(const std::string& wastage) { return 1 + (number(wastage) + 3) / 100; }

// Matched by exact wording and case; a description spelled otherwise is not counted by its pages.
bool isBookKind(const std::string& d) {
    return d == "Book (Without Cover)" || d == "Books (Without Cover)" || d == "Magazine" || d == "Magazines" ||
           d == "Booklet" || d == "Booklets" || d == "Books, Booklets and Magazines";
}

bool isDocketKind(const std::string& d) { return d == "Docket Books" || d == "Invoice Books" || d == "NCR"; }

// Envelopes are priced as one out of the sheet and take their default speed from the envelope list
// instead of the stock list.
bool isEnvelope(const std::string& d) { return d == "Envelopes" || d == "Fancy Envelopes"; }

// The steps run in a fixed order and a later one overwrites the count. A bound "NCR" item with 50
// leaves per pad and a triplicate type gets 50 from the pads step, then 150 from the docket step;
// the Paper row has no docket step and stays at 50.
long double LeavesPerItem(LeavesRow row, const ItemLeaves& item) {
    const Variant& v = variantOf(row);
    // The originals are converted only for a row that starts from them, so other rows may leave
    // that text empty.
    long double leaves = v.start == Start::Originals ? number(item.originals) : 1;
    switch (v.pads) {
        case Pads::Never:
            break;
        case Pads::WhenBound:
            if (isBound(item)) leaves = number(item.leavesPerPad);
            break;
        case Pads::TimesMachines:
            leaves = number(item.leavesPerPad) * number(item.numberingMachines);
            break;
        case Pads::DocketKinds:
            if (isDocketKind(item.description)) leaves = number(item.leavesPerPad);
            break;
    }
    // One leaf here carries four pages, so 48 pages give 12. The result is not rounded: 50 pages
    // give 12.5.
    if (v.books && isBookKind(item.description)) leaves = number(item.pages) / 4;
    const bool docketStep = v.dockets == Dockets::Always || (v.dockets == Dockets::WhenBound && isBound(item));
    if (docketStep && isDocketKind(item.description)) {
        const int parts = docketParts(item.docketType);
        // Counted afresh from the leaves per pad, not multiplied onto the value so far.
        if (parts > 0) leaves = number(item.leavesPerPad) * parts;
    }
    return leaves;
}

bool LeavesPerNoOut(LeavesRow row, const ItemLeaves& item) {
    switch (variantOf(row).noOut) {
        case NoOut::Never:
            return false;
        case NoOut::UnboundSingleSheets:
            // Both tests must fail: a bound item or a book kind answers false.
            return !isBound(item) && !isBookKind(item.description);
        case NoOut::Always:
            return true;
    }
    return false;
}

// Any text other than "Metric", an empty one included, selects imperial units.
bool isMetric(const std::string& measurementSystem) { return measurementSystem == "Metric"; }

bool metricSettings() { return isMetric(startup::settings().measurementSystem()); }

long double lengthMm(const std::string& value, bool metric) {
    return metric ? number(value) : inchesToMm(number(value));
}

long double rollLengthMm(const std::string& value, bool metric) {
    // Roll lengths are in metres or feet, unlike the millimetres or inches of lengthMm: 50 metric
    // is 50000 mm, and 150 imperial is first turned into 1800 inches.
    return metric ? number(value) * 1000 : inchesToMm(number(value) * 12);
}

int mediaRollWidthMm(const std::string& value, bool metric) {
    return wholeMillimetres(lengthMm(value, metric));
}

int mediaRollLengthMm(const std::string& value, bool metric) {
    return wholeMillimetres(rollLengthMm(value, metric));
}

int bleedPairMm(const std::string& first, const std::string& second, bool metric) {
    // Added before the conversion, so the pair is brought to whole millimetres once and not each
    // bleed on its own.
    const long double sum = number(first) + number(second);
    return wholeMillimetres(metric ? sum : inchesToMm(sum));
}

long double mediaLengthUsed(long double millimetres, bool metric) {
    // The way back from rollLengthMm: metres, or feet, where 304.8 mm gives 1.
    return metric ? millimetres * 0.001L : millimetres * 0.00328083989501L;
}

long double inkCoverage(const std::string& value, bool metric) {
    return metric ? number(value) : number(value) * 0.204816L;
}

std::optional<long double> SheetThickness(const std::string& stock) {
    // Takes the last stock of that name when there are duplicates.
    const std::optional<int> i = findSetting(startup::settings().stock().names, stock, true);
    const forms::TStringList& gsm = startup::settings().stock().gsm;
    // Also covers a gsm list shorter than the names. The caller gets no thickness instead of a 0
    // it might calculate with.
    if (!i || *i >= gsm.Count()) return std::nullopt;
    return sheetThicknessOfGsm(number(gsm[*i]));
}

// Thickness grows in proportion to weight: 80 gives 0.12 and 160 gives 0.24.
long double sheetThicknessOfGsm(long double gsm) { return gsm / 80 * 0.12L; }

// True means the caller must return before it divides. The message appears on each call with 0, so
// a row that should stay silent has to test the divisor itself, as the printing row does.
bool zeroDivisor(long double divisor, const std::string& what, const std::string& row) {
    if (divisor != 0) return false;
    forms::MessageDlg("Warning: " + what + " is 0, so the " + row + " cost is 0.00", forms::TMsgDlgType::mtWarning,
                      forms::mbOK);
    return true;
}

std::optional<int> findSetting(const forms::TStringList& list, const std::string& name, bool lastOccurrence) {
    const std::vector<std::string>& items = list.items();
    const auto equal = [&name](const std::string& item) { return item == name; };
    if (lastOccurrence) {
        const auto found = std::find_if(items.rbegin(), items.rend(), equal);
        // Turns the reverse position into a forward one: in a list of 3, a match on the last item
        // is 3 - 0 - 1 = 2.
        if (found != items.rend()) return static_cast<int>(items.rend() - found - 1);
    } else {
        const auto found = std::find_if(items.begin(), items.end(), equal);
        if (found != items.end()) return static_cast<int>(found - items.begin());
    }
    return std::nullopt;
}

void warnRemovedSetting(const std::string& name, const std::string& kind) {
    // An empty kind leaves the name alone, without a trailing space in the message.
    const std::string what = kind.empty() ? name : name + " " + kind;
    forms::MessageDlg("Please note the " + what +
                          " has been removed from the settings. Please add this again so the cost can be calculated",
                      forms::TMsgDlgType::mtWarning, forms::mbOK);
}

}  // namespace costing
