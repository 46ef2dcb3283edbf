#include "journey_fixture.h"
#include "journey_parts.h"

#include "costing/item_cells.h"
#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form11.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

constexpr long double kRaise = 7.50L;

long double number(const std::string& text) { return rtl::StrToFloat(text); }

using ShopCostsTest = JourneyTest;

// A press's make-ready cost raised in the Cost Details window re-prices a saved job's item when it
// is opened again in the editor: each run's press set-up grows by exactly the raise times the
// plates, as the engine prices the item on the changed costs.
TEST_F(ShopCostsTest, ARaisedMakeReadyRepricesASavedJobsSetUpByThePlates) {
    const EngineFigures before = JourneyTest::engine(kLetterheads);
    const int setUp = costing::CostCells::rowIndex("3");
    startProgram();
    std::string press, oldMakeReady;
    std::array<std::string, 3> setUpCells;
    long double plates = 0;
    auto d = driver("shop_costs");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));

        d.menu(*Form1, {"Settings", "Edit Costs", "Press/Digital Printers..."});
        co_await d.shown(*Form9);
        d.step("costs");
        co_await d.until([] { return gridRowHolding(*Form9->StringGrid1, kLetterheads.press) > 0; }, "the item's press");
        d.clickCell(*Form9->StringGrid1, gridRowHolding(*Form9->StringGrid1, kLetterheads.press), 0);
        d.click(*Form9->Button5);
        co_await d.shown(*Form11);
        press = Form11->Edit1->Text();
        oldMakeReady = Form11->Edit6->Text();
        d.type(*Form11->Edit6, QString::fromStdString(rtl::MoneyText(number(oldMakeReady) + kRaise)));
        co_await d.idle();
        d.step("make-ready raised");
        d.click(*Form11->Button1);
        co_await d.hidden(*Form11);
        // With no sheet open there is nothing to re-price now; the question may still come.
        co_await costsOk(d);

        // The saved job is re-priced as its item is opened in the editor.
        co_await openFromList(d, "Corner Bakery");

        d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
        d.click(*Form1b->Button16);
        co_await d.shown(*Form2);
        d.chooseTab(*Form2->PageControl1, "Quote Costing Details");
        co_await d.idle();
        d.step("set-up row");
        for (int c = 0; c < 3; ++c) setUpCells[static_cast<std::size_t>(c)] = Form2->costCellAt(c, setUp)->Text();
        plates =
            number(Form2->ComboBox64->Text()) * (number(Form2->ComboBox35->Text()) + number(Form2->ComboBox47->Text()));
        co_await closeEditorAndJob(d);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
    ASSERT_EQ(press, kLetterheads.press);
    ASSERT_GT(plates, 0);

    // The engine on the data folder as the Cost Details window left it.
    host_->releaseViews();
    host_.reset();
    program_.reset();
    const EngineFigures changed = enginePrices(dataFolder(), kLetterheads);
    for (std::size_t c = 0; c < 3; ++c) {
        const auto row = static_cast<std::size_t>(setUp);
        EXPECT_EQ(setUpCells[c], changed.cells[c][row]) << "run " << c + 1;
        EXPECT_EQ(setUpCells[c], rtl::MoneyText(number(before.cells[c][row]) + kRaise * plates)) << "run " << c + 1;
    }
}

}  // namespace
}  // namespace journeys
