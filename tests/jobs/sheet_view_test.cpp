/*
 * Checks SheetView's lookup tables against each other: no control may appear twice, and a cell
 * reached through its column must be the same one that is reached through its outwork line or
 * item. Columns count from 0, lines and slots from 1, and a lookup outside its range throws.
 */
#include "jobs/sheet_view.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using jobs::SheetView;

class SheetViewTest : public jobs_test::JobsTest {};

// The view's tables name every totals cell, outwork cost, include box and slot button once: a
// cell named twice would let one figure overwrite another's.
TEST_F(SheetViewTest, EveryControlOfTheTotalsLinesAndItemsIsNamedOnce) {
    std::set<const forms::TControl*> seen;
    // insert reports false in second when the control was seen before. The ASSERT leaves only this
    // lambda, so after a null control the loops go on to the next one.
    auto once = [&](const forms::TControl* c) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(seen.insert(c).second) << c->Name();
    };
    for (int column = 0; column < jobs::kSheetColumns; ++column) {
        const jobs::SheetColumn c = SheetView::column(column);
        for (const forms::TControl* cell : {c.printingTotal, c.adjustments, c.discount, c.shipping, c.excludingTax,
                                            c.tax, c.total, c.price, c.toClient, c.shippingCopy})
            once(cell);
        for (const forms::TControl* cost : c.outwork) once(cost);
    }
    for (int line = 1; line <= jobs::kSheetOutworkLines; ++line) {
        const jobs::SheetOutworkLine l = SheetView::outworkLine(line);
        once(l.company);
        for (int column = 0; column < jobs::kSheetColumns; ++column)
            EXPECT_EQ(l.costs[static_cast<std::size_t>(column)],
                      SheetView::column(column).outwork[static_cast<std::size_t>(line - 1)]);
    }
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        const jobs::SheetItem item = SheetView::item(s);
        once(item.includeBox);
        once(item.showButton);
        once(item.totalLabel);
        // A quote slot has a total in each of three columns, a job slot a single one in
        // kSheetJobColumn. A wrong count stops the test before the totals are indexed.
        ASSERT_EQ(item.totals.size(), jobs::isQuoteSlot(s) ? 3U : 1U);
        for (std::size_t k = 0; k < item.totals.size(); ++k) {
            const int column = jobs::isQuoteSlot(s) ? static_cast<int>(k) : jobs::kSheetJobColumn;
            EXPECT_EQ(item.totals[k], SheetView::column(column).items[static_cast<std::size_t>(jobs::itemNumber(s) - 1)]);
        }
    }
}

TEST_F(SheetViewTest, TheOriginHolderReadsBackAndOutOfRangeLookupsThrow) {
    // Both values are set, so a getter stuck on either one fails.
    SheetView::setNewSheet(true);
    EXPECT_TRUE(SheetView::isNewSheet());
    SheetView::setNewSheet(false);
    EXPECT_FALSE(SheetView::isNewSheet());
    EXPECT_THROW(SheetView::column(jobs::kSheetColumns), std::out_of_range);
    EXPECT_THROW(SheetView::outworkLine(0), std::out_of_range);
    EXPECT_THROW(SheetView::item(jobs::kSlotCount + 1), std::out_of_range);
    EXPECT_THROW(SheetView::control("NoSuchEdit"), std::logic_error);
}

}  // namespace
