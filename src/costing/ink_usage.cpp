/*
 * Works out what an item's ink costs run by run and writes each amount into that run's ink cell.
 * e_tally_13b_a walks the ink rows, gathers a run's texts with inkRunItem and hands them to
 * e_tally_13b_b for one colour or e_tally_13b_c for a mix; both settle on one ink price and leave
 * the arithmetic to runEstimate. One InkDivisor, owned by the caller, is passed by reference
 * through the whole walk. Whether the item is live decides if the text lands in a window edit or
 * in a stored slot.
 */
#include "costing/ink_usage.h"

#include "costing/ink_method.h"
#include "costing/ink_price.h"
#include "costing/item_view.h"
#include "costing/number_memo.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "costing/tally_frame.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"

#include <string>
#include <utility>

namespace costing {

namespace {

// The covered area of the run's printed sheets at price x coverage %, over the area one unit
// weight covers.
std::string runEstimate(const InkRunItem& run, long double price, const std::string& coverage, bool wholeCoverage,
                        long double area, InkDivisor& divisor) {
    const long double factor = inkSheetFactor(run);
    // A mixture's coverage is parsed as a whole number and a predefined colour's as a decimal, so
    // 12.5 is a usable value only for the predefined colour.
    const long double percent = wholeCoverage ? rtl::StrToInt(coverage) : cachedStrToFloat(coverage);
    long double cost = percent * price * 0.01L;
    cost = getmmsizex(run.size) * cost;
    // The two factors of 0.001 turn square millimetres into square metres: a 700 x 1000 sheet
    // multiplies the cost by 0.7.
    cost = getmmsizey(run.size) * cost * 0.001L * 0.001L;
    cost = cachedStrToFloat(run.quantity) * cost * factor;
    return cachedMoneyText(divisor.divide(cost, cachedStrToFloat(run.noOut), area));
}

// Usage is written in either mode: on the live road under the Run Details window's own radio, on
// the stored road while the slot's costing is automatic.
bool usageWritable(const ItemTexts& item) {
    return resultWritten("g", CostRowRule{"", false, StoreRule::AnyMode, LiveWrite::RunDetails}, item);
}

// Row and column must lie inside the ink table, as the live cell is used without a null check. In
// a stored slot the field is reached by position when inkFieldIndex knows one; a negative index
// falls back to the field's name.
void writeInkCell(const ItemTexts& item, int row, int column, const std::string& text) {
    if (item.isLive())
        RunDetailsView().inkCell(row, column)->setText(text);
    else if (const int index = inkFieldIndex(row, column); index >= 0)
        jobs::slotStore().slot(item.slotNumber()).setText(index, text);
    else
        jobs::slotStore().slot(item.slotNumber()).setText(inkField(row, column), text);
}

}  // namespace

long double inkSheetFactor(const InkRunItem& run) {
    const long double wastage = WastageFactor(run.wastage);
    const ItemLeaves leaves{run.description, run.binding, run.leaves, run.pages, run.docketType, {}, {}};
    const long double factor = wastage * LeavesPerItem(LeavesRow::Ink, leaves);
    return rtl::StrToInt(run.originals) * factor;
}

InkRunItem inkRunItem(const ItemTexts& item, char runLetter) {
    RunColumn run = runColumn(item, runLetter);
    // The initialiser follows the member order of InkRunItem. All ten members are strings, so
    // swapping two of them would still compile and would silently misprice the run.
    return InkRunItem{item["ComboBox7"_field],  item["ComboBox64"_field], item["ComboBox22"_field],
                      std::move(run.quantity),  std::move(run.wastage),   item["ComboBox49"_field],
                      item["ComboBox58"_field], item["ComboBox25"_field], item["ComboBox1"_field],
                      item["Edit28"_field]};
}

std::string e_tally_13b_b(const InkRunItem& run, const std::string& colour, const std::string& coverage,
                          InkDivisor& divisor) {
    const long double area = inkCoverageArea();
    const long double price = inkListPrice(inkListIndex(colour, false));
    return runEstimate(run, price, coverage, false, area, divisor);
}

std::string e_tally_13b_c(const InkRunItem& run, const std::array<std::string, 4>& mixColours,
                          const std::array<std::string, 4>& mixPercents, const std::string& coverage,
                          InkDivisor& divisor) {
    const long double area = inkCoverageArea();
    std::array<long double, 4> prices{};
    // "N.A." is caught before the lookup because a colour that is not in the list would otherwise
    // take the price of the list's first row.
    for (std::size_t k = 0; k < 4; ++k)
        prices[k] = mixColours[k] == "N.A." ? 0 : inkListPrice(inkListIndex(mixColours[k], false));
    long double price = 0;
    // Shares of 50 and 25 at prices 10 and 20 give 5 + 5 = 10. The percentage of an "N.A." colour
    // is still parsed, though its price is 0.
    for (std::size_t k = 0; k < 4; ++k) price += cachedStrToFloat(mixPercents[k]) * prices[k] * 0.01L;
    return runEstimate(run, price, coverage, true, area, divisor);
}

void e_tally_13b_a(const ItemTexts& item, InkDivisor& divisor) {
    if (!usageWritable(item)) return;
    for (int row = 1; row <= kInkRows; ++row) {
        const InkRowTexts ink = readInkRow(item, row);
        const InkMethod method = inkMethod(ink.code);
        // Rows of another method keep whatever their run cells already hold; nothing is cleared
        // here.
        if (method != InkMethod::Predefined && method != InkMethod::Mixture) continue;
        for (char run : std::string(itemRuns(item.isQuote()))) {
            const InkRunItem values = inkRunItem(item, run);
            const std::string text =
                method == InkMethod::Predefined
                    ? e_tally_13b_b(values, ink.colour, ink.coverage, divisor)
                    : e_tally_13b_c(values, ink.mixColours, ink.mixPercents, ink.coverage, divisor);
            writeInkCell(item, row, inkRunColumn(run), text);
        }
    }
}

void copyInkRunsToGuidedEditor() {
    for (int row = 1; row <= kInkRows; ++row)
        for (int column = 1; column <= 4; ++column)
            GuidedView().inkCell(row, column)->setText(RunDetailsView().inkCell(row, column)->Text());
}

}  // namespace costing
