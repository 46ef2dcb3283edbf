#include "costing/ink_row.h"

#include "costing/ink_method.h"
#include "costing/ink_price.h"
#include "costing/ink_usage.h"
#include "costing/number_memo.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"
#include "jobs/item_slot.h"

#include <string>

namespace costing {

namespace {

// One call of the ink cost row. The frame asks for a slot's runs one by one; the whole slot is
// worked out at its first run, in the order the estimates and the row depend on: the slot's run
// estimates are refreshed, then every ink row is priced for all four runs at once.
class InkCostTally {
public:
    std::string price(const ItemTexts& item, const RunColumn& run) {
        if (run.letter == 'e' || run.letter == 'c') priceSlot(item);
        return cachedMoneyText(totals_[static_cast<std::size_t>(inkRunIndex(run.letter))]);
    }

private:
    void priceSlot(const ItemTexts& item) {
        e_tally_13b_a(item, divisor_);
        if (item.slotNumber() == jobs::kSlotCount) copyInkRunsToGuidedEditor();

        InkSheet sheet;
        sheet.size = item["ComboBox22"_field];
        sheet.noOut = item["ComboBox49"_field];
        for (char letter : std::string(itemRuns(item.isQuote())))
            sheet.quantities[static_cast<std::size_t>(inkRunIndex(letter))] =
                inkRunQuantity(item, runColumn(item, letter));
        totals_ = {};
        for (int row = 1; row <= kInkRows; ++row) innk(readInkRow(item, row), sheet, totals_, divisor_);
    }

    InkDivisor divisor_;
    InkRunTotals totals_{};
};

}  // namespace

std::string inkRunQuantity(const ItemTexts& item, const RunColumn& run) {
    InkRunItem values = inkRunItem(item, run.letter);
    values.quantity = run.quantity;
    values.wastage = run.wastage;
    const long double factor = inkSheetFactor(values);
    return cachedMoneyText(cachedStrToFloat(values.quantity) * factor);
}

// Stored results only in mode "g"; the open item's cells follow the Run Details window's radio
// for Quote 1 and the job slots and either editor's radio for Quotes 2 to 6.
void e_tally_13b(const std::string& TallyMode) {
    const CostRowRule row{"13b", false, StoreRule::GOnly, LiveWrite::InkRows};
    InkCostTally tally;
    runTally(TallyMode, row, [&tally](const ItemTexts& item, const RunColumn& run) { return tally.price(item, run); });
}

}  // namespace costing
