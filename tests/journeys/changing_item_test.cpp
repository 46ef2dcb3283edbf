#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

ItemInputs changedItem() {
    ItemInputs item = kLetterheads;
    item.quantities[1] = "3000";
    item.stock = "Uncoated Bond 100gsm SRA3 (320x450mm)";
    return item;
}

// Another stock offers its own counts out of the sheet, as the focus leaves it; the shop takes them.
Journey takeCounts(Driver& d) {
    co_await d.settle();
    for (int k = 0; k < 6 && Driver::boxShowing(); ++k) {
        EXPECT_EQ(d.boxText().rfind("Update No. out of ", 0), 0u) << d.boxText();
        d.answer("Yes");
        co_await d.settle();
    }
}

// The quote item opened in the Run Details window with its second quantity and its stock changed
// through the widgets, on the costing page at the end.
Journey editAndChange(Driver& d, const ItemInputs& changed) {
    d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
    d.click(*Form1b->Button16);
    co_await d.shown(*Form2);
    d.chooseTab(*Form2->PageControl1, "Run");
    d.type(*Form2->ComboBox42, QString::fromStdString(changed.quantities[1]));
    d.chooseTab(*Form2->PageControl1, "Stock");
    // Leaving the quantity may offer new counts already.
    co_await takeCounts(d);
    d.chooseFromList(Driver::widget(*Form2->ComboBox2), QString::fromStdString(changed.stock));
    co_await takeCounts(d);
    // The new stock keeps up with the press: the shop raises the impressions per hour to the press's
    // 4000, which an item entered on that stock starts from.
    d.chooseTab(*Form2->PageControl1, "Run");
    d.type(*Form2->Edit158, QStringLiteral("4000"));
    co_await d.idle();
    d.chooseTab(*Form2->PageControl1, "Quote Costing Details");
    co_await takeCounts(d);
    d.step("changed");
}

using ChangingItemTest = JourneyTest;

// An edit cancelled with Yes to the discard question changes nothing; the same edit kept with OK
// prices the costing page as the engine does and reaches the job file and its one list record. The
// program is then closed by the window manager's close button.
TEST_F(ChangingItemTest, ACancelledEditChangesNothingAndAKeptEditReachesTheFileAndTheList) {
    const ItemInputs changed = changedItem();
    const EngineFigures before = JourneyTest::engine(kLetterheads);
    const EngineFigures after = JourneyTest::engine(changed);
    ASSERT_NE(before.prices, after.prices);
    startProgram();
    auto d = driver("changing_item");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");

        co_await editAndChange(d, changed);
        expectQuoteCells(after);
        d.click(*Form2->Button2);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Disregard changes to job?");
        d.answer("Yes");
        co_await d.hidden(*Form2);
        co_await d.shown(*Form1b);
        EXPECT_EQ(quotePrices(), before.prices);

        co_await editAndChange(d, changed);
        d.click(*Form2->Button1);
        co_await d.hidden(*Form2);
        co_await d.shown(*Form1b);
        d.step("kept");
        EXPECT_EQ(quotePrices(), after.prices);
        co_await saveSheet(d);

        const std::string file = rtl::readWholeFile(dataFolder() + "corner.pjf");
        EXPECT_NE(file.find("\r\n3000\r\n"), std::string::npos);
        EXPECT_NE(file.find(changed.stock), std::string::npos);
        // The list keeps one record of the sheet; a quote-only sheet's job price stays 0.
        const std::string list = rtl::readWholeFile(dataFolder() + "joblist3.dat");
        EXPECT_EQ(list.find("corner.pjf"), list.rfind("corner.pjf"));
        EXPECT_NE(list.find("Corner Bakery"), std::string::npos);

        d.closeWindow(*Form1);
        co_await d.until([] { return forms::Application->Terminated() && !Form1->Visible(); }, "the program to end");
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
