/*
 * Recalculates the total of each stored quantity column from that column's own cost cells and
 * mark-up. It takes the cells as it finds them, so it has to run after whatever rewrites them.
 */
#include "costing/stored_totals.h"

#include "costing/job_columns.h"
#include "costing/number_memo.h"
#include "jobs/item_slot.h"

#include <array>
#include <string>

namespace costing {

namespace {

// The component rows of the cost price, in the order they are added.
constexpr std::array<const char*, 23> kComponentRows = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",
                                                        "9",   "10",  "11",  "12",  "13",  "13a", "13b", "13c",
                                                        "13d", "13e", "13g", "13h", "13i", "13j", "15"};

// Builds a cell name from column letter and row: 'e' and "13a" give "Edit_e13a".
std::string cell(char column, const char* row) { return std::string("Edit_") + column + row; }

void totalColumn(jobs::ItemSlot& slot, int column) {
    const ColumnFields& fields = columnFields(column);
    long double costPrice = 0;
    for (const char* row : kComponentRows) costPrice += cachedStrToFloat(slot.text(cell(fields.costColumn, row)));
    const long double markUp = cachedStrToFloat(slot.text(cell(fields.costColumn, "14m")));
    // Rows adding up to 200 with a mark-up of 25 give 200 * 1.25 = 250. The text is made once so
    // that both fields below get identical characters.
    const std::string total = cachedMoneyText(costPrice * (markUp / 100 + 1));
    slot.setText(cell(fields.costColumn, "14"), total);
    slot.setText(fields.price, total);
}

}  // namespace

void estr_ext() {
    jobs::SlotStore& store = jobs::slotStore();
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        if (jobs::isQuoteSlot(s)) {
            // Quote columns are the indexes below kJobColumn, which itself serves the job slots.
            for (int column = 0; column < kJobColumn; ++column) totalColumn(store.slot(s), column);
        } else {
            totalColumn(store.slot(s), kJobColumn);
        }
    }
}

}  // namespace costing
