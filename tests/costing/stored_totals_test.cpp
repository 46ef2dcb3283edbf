/*
 * Checks how costing::estr_ext turns the cost cells held in each slot into a total and a price.
 * The fixture fills the shared slot store with the same figures in each column; a test then
 * changes a few cells, runs estr_ext once and reads the store back. One test follows the
 * arithmetic through all slots, the other how far the work gets when a cell cannot be converted.
 */
#include "costing/stored_totals.h"

#include "costing_fixture.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using costing_test::CostingTest;

// The 23 rows at 1.00 add up to 23.00, and the 10 percent mark-up makes that 25.30. Adding or
// dropping a row here shifts the totals expected below.
const char* const kComponentRows[] = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",
                                      "9",   "10",  "11",  "12",  "13",  "13a", "13b", "13c",
                                      "13d", "13e", "13g", "13h", "13i", "13j", "15"};

// Every column of every slot: 1.00 in each component row, mark-up 10, an old total of 5.00.
class StoredTotalsTest : public CostingTest {
protected:
    StoredTotalsTest() {
        for (int s = 1; s <= jobs::kSlotCount; ++s)
            for (char column : columnsOf(s)) {
                jobs::ItemSlot& slot = jobs::slotStore().slot(s);
                for (const char* row : kComponentRows) slot.setText(cell(column, row), "1.00");
                slot.setText(cell(column, "14m"), "10");
                // These rows cannot produce 5.00, so finding it after a run means the column was
                // not written.
                slot.setText(cell(column, "14"), "5.00");
                slot.setText(priceField(column), "5.00");
            }
    }
    static std::string columnsOf(int slotNumber) { return jobs::isQuoteSlot(slotNumber) ? "efg" : "c"; }
    static std::string cell(char column, const std::string& row) { return std::string("Edit_") + column + row; }
    static const char* priceField(char column) {
        switch (column) {
            case 'e': return "Edit9";
            case 'f': return "Edit10";
            case 'g': return "Edit11";
            default: return "Edit8";
        }
    }
    static std::string total(int s, char column) { return jobs::slotStore().slot(s).text(cell(column, "14")); }
    static std::string price(int s, char column) { return jobs::slotStore().slot(s).text(priceField(column)); }
};

TEST_F(StoredTotalsTest, EveryColumnTotalsItsRowsWithItsMarkUp) {
    jobs::ItemSlot& quote3 = jobs::slotStore().slot(3);
    // Without a mark-up f stays at 23.00, g is halved to 11.50, and e sums to 24.00, which becomes
    // 26.40 with its 10 percent.
    quote3.setText("Edit_f14m", "0");
    quote3.setText("Edit_g14m", "-50");
    quote3.setText("Edit_e13a", "2.00");
    costing::estr_ext();
    for (int s = 1; s <= jobs::kSlotCount; ++s)
        for (char column : columnsOf(s)) {
            std::string expected = "25.30";
            if (s == 3 && column == 'e') expected = "26.40";
            if (s == 3 && column == 'f') expected = "23.00";
            if (s == 3 && column == 'g') expected = "11.50";
            EXPECT_EQ(total(s, column), expected) << s << column;
            EXPECT_EQ(price(s, column), expected) << s << column;
        }
}

TEST_F(StoredTotalsTest, CellThatIsNotANumberKeepsEachTotalWithItsPrice) {
    jobs::slotStore().slot(2).setText("Edit_f7", "abc");
    EXPECT_THROW(costing::estr_ext(), rtl::EConvertError);
    for (char column : std::string("efg")) {
        EXPECT_EQ(total(1, column), "25.30");
        EXPECT_EQ(price(1, column), "25.30");
    }
    EXPECT_EQ(total(2, 'e'), "25.30");
    EXPECT_EQ(price(2, 'e'), "25.30");
    // The walk stops at column f of slot 2. Slot 1 and column e before it already have both total
    // and price, while f itself and what follows keep the old figures.
    const std::pair<int, char> untouched[] = {{2, 'f'}, {2, 'g'}, {6, 'e'}, {12, 'c'}};
    for (const auto& [s, column] : untouched) {
        EXPECT_EQ(total(s, column), "5.00") << s << column;
        EXPECT_EQ(price(s, column), "5.00") << s << column;
    }
}

}  // namespace
