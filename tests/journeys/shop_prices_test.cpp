/*
 * Drives the program through one journey: a stock entered in the settings has to turn up in the
 * stock list of an item begun afterwards. The journey is a coroutine that alternates input with
 * co_await on a window opening, a window closing or the program going idle, so the order of clicks
 * and waits matters. The settings are confirmed before the new job is opened, and the list is read
 * while the item editor is still open.
 */
#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form7.h"

#include <gtest/gtest.h>

#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// Matches part anywhere in an entry, so an entry that adds more text to the stock's name would
// still count.
bool stockListHolds(const std::string& part) {
    const auto& items = Form48->ComboBox2->Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items[i].find(part) != std::string::npos) return true;
    return false;
}

using ShopPricesTest = JourneyTest;

// A stock added in the Settings Details window with its size, weight and cost is offered by the
// item editor's stock list of the next item.
TEST_F(ShopPricesTest, AStockAddedInTheSettingsIsOfferedInTheItemEditor) {
    startProgram();
    auto d = driver("shop_prices");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Settings", "Edit Settings", "Stock..."});
        co_await d.shown(*Form4);
        d.step("settings");
        d.click(*Form4->Button1);
        co_await d.shown(*Form7);
        d.type(*Form7->Edit1, "Recycled Bond");
        d.type(*Form7->Edit2, "45.00");
        // The first entry is read from the control itself, so the journey relies on the list not
        // being empty but on no particular text.
        d.chooseFromList(Driver::widget(*Form7->ComboBox1), QString::fromStdString(Form7->ComboBox1->Items()[0]));
        d.type(*Form7->Edit3, "5000");
        d.type(*Form7->Edit4, "120");
        co_await d.idle();
        d.step("new stock");
        d.click(*Form7->Button1);
        co_await d.hidden(*Form7);
        co_await settingsOk(d);

        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        d.click(*Form1b->Button15);
        co_await d.shown(*Form48);
        d.type(*Form48->ComboBox40, QStringLiteral("1000"));
        d.type(*Form48->ComboBox42, QStringLiteral("2000"));
        d.type(*Form48->ComboBox43, QStringLiteral("3000"));
        co_await d.idle();
        // Button1 is clicked until ComboBox2 comes on screen. The limit of 25 clicks ends the loop
        // even if it never does.
        for (int k = 0; k < 25 && !onScreen(*Form48->ComboBox2); ++k) {
            d.click(*Form48->Button1);
            co_await d.idle();
        }
        d.step("stock list");
        EXPECT_TRUE(stockListHolds("Recycled Bond"));
        d.click(*Form48->Button17);
        co_await d.box();
        d.answer("Yes");
        co_await d.hidden(*Form48);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
