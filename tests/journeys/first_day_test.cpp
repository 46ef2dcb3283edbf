#include "engine_prices.h"
#include "journey_fixture.h"

#include "forms/grids.h"
#include "forms/std_controls.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include "dump_debug.h"
#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

const ItemInputs kFlyers{"Letterheads", "Offset Press SRA2 (4 Colour)", "Gloss Art 250gsm SRA3 (320x450mm)",
                         {"1000", "2500", "5000"}, "2"};

// The row of the job list grid whose cells hold the text; -1 when none does.
int gridRowHolding(const std::string& text) {
    const forms::TStringGrid& grid = *Form1->StringGrid1;
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            if (grid.Cells(c, r) == text) return r;
    return -1;
}

bool visible(const forms::TControl& control) {
    QWidget* w = Driver::widget(control);
    return w && w->isVisible();
}

// The guided editor entered as a person does: the quantities and originals on the first step,
// then Next through every step, choosing the product by keys and the press and the stock from
// their lists where their step shows them, until "Finish" stores the item; "No" to another item.
Journey enterItem(Driver& d, const ItemInputs& item) {
    co_await d.shown(*Form48);
    d.step("item editor");
    d.type(*Form48->ComboBox40, QString::fromStdString(item.quantities[0]));
    d.type(*Form48->ComboBox42, QString::fromStdString(item.quantities[1]));
    d.type(*Form48->ComboBox43, QString::fromStdString(item.quantities[2]));
    d.chooseFromList(Driver::widget(*Form48->ComboBox64), QString::fromStdString(item.originals));
    co_await d.idle();
    bool general = false, stock = false;
    for (int k = 0; k < 25 && Form48->Button1->Caption() != "Finish"; ++k) {
        if (!general && visible(*Form48->ComboBox41)) {
            d.chooseFromList(Driver::widget(*Form48->ComboBox41), QString::fromStdString(item.press));
            d.chooseByKeys(Driver::widget(*Form48->ComboBox1), QString::fromStdString(item.product));
            co_await d.idle();
            d.step("general");
            general = true;
        }
        if (!stock && visible(*Form48->ComboBox2)) {
            d.chooseFromList(Driver::widget(*Form48->ComboBox2), QString::fromStdString(item.stock));
            co_await d.idle();
            d.step("stock");
            stock = true;
        }
        d.click(*Form48->Button1);
        co_await d.idle();
    }
    EXPECT_TRUE(general && stock);
    d.step("cost page");
    d.click(*Form48->Button1);
    co_await d.box();
    EXPECT_EQ(d.boxText(), "Do you want to add another item to be printed?");
    d.answer("No");
    co_await d.hidden(*Form48);
}

std::array<std::string, 3> quotePrices() {
    return {Form1b->Edit17->Text(), Form1b->Edit18->Text(), Form1b->Edit19->Text()};
}

using FirstDayTest = JourneyTest;

// A new user's first quote from the welcome window to the job list and back, priced as the engine
// prices the same item, then File > Exit.
TEST_F(FirstDayTest, AQuoteEnteredSavedAndOpenedAgainKeepsTheEnginesPrices) {
    const std::array<std::string, 3> engine = JourneyTest::engine(kFlyers);
    ASSERT_NE(engine[0], "0.00");
    startProgram(true);
    const std::string jobFile = dataFolder() + "corner.pjf";
    auto d = driver("first_day");
    d.run([&](Driver& d) -> Journey {
        co_await d.shown(*Form18);
        d.step("welcome");
        d.click(*Form18->Button2);
        co_await d.hidden(*Form18);

        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        d.type(*Form1b->Edit2, "Corner Bakery");
        d.type(*Form1b->Edit23, "Ann");
        d.type(*Form1b->Edit4, "555 0101");
        co_await d.idle();
        d.step("customer");
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");
        EXPECT_EQ(Form1b->Edit4->Text(), "555 0101");

        d.click(*Form1b->Button15);
        co_await enterItem(d, kFlyers);
        co_await d.shown(*Form1b);
        d.step("priced");
        EXPECT_EQ(quotePrices(), engine);

        d.menu(*Form1, {"File", "Save Quote/Job..."});
        co_await d.fileDialog();
        d.answerFileDialog(QStringLiteral("corner.pjf"));
        // The costing lock is offered for the quote; this shop keeps its prices live.
        co_await d.box();
        EXPECT_TRUE(d.boxText().startsWith("Would you like to lock the Quote Costing Details?"));
        d.answer("No");
        co_await d.until([&] { return rtl::FileExists(jobFile); }, "the job file");
        co_await d.idle();
        d.step("saved");

        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await d.until([] { return gridRowHolding("Corner Bakery") > 0; }, "the job's row in the job list");
        d.step("job list");
        const int row = gridRowHolding("Corner Bakery");
        d.clickCell(Driver::widget(*Form1->StringGrid1), row, 1);
        d.click(*Form1->Button12);
        co_await d.shown(*Form1b);
        d.step("opened again");
        EXPECT_EQ(Form1b->Edit2->Text(), "Corner Bakery");
        EXPECT_EQ(quotePrices(), engine);

        d.menu(*Form1, {"File", "Exit"});
        co_await d.until([this] { return programEnded(); }, "the program to end");
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
