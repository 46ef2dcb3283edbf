/*
 * Checks that accepting the press dialog Form11, opened from Form4, reprices the printing of an
 * open job sheet and leaves it alone when no sheet is open. The dialog is modal, so its handler is
 * registered with the host before the click that opens it. The outcome is read back from slot 1 of
 * the slot store.
 */
#include "business_cards_sheet.h"
#include "costing/press_setup.h"
#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "windows/main/form1.h"
#include "windows/settings/form11.h"
#include "windows/settings/form4.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Every slot of an open sheet holds 1000 business cards printed on the mechanical press "Offset" at 50.00 an hour.
class PressRepriceTest : public settings_test::BusinessCardsSheetTest {
protected:
    PressRepriceTest() {
        costing_test::CostingTest::Press offset{"Offset"};
        offset.modes = "No|0.00|0.00|0.00|";
        setPresses({offset});
        fill(Form4->ListBox6k, {"1.00"});
        fill(Form4->ListBox6l, {"2.00"});
        openBusinessCardsSheet();
    }
    static std::string printing() { return jobs::slotStore().slot(1).text("Edit_e6"); }
};

TEST_F(PressRepriceTest, AnAcceptedPressDialogPricesThePrintingOfTheOpenSheet) {
    costing::e_tally_6("g");
    const std::string before = printing();
    ASSERT_NE(before, "");
    // Twice 0.00 is still 0.00, so a zero price would let the doubling check below pass without
    // any repricing.
    ASSERT_NE(before, "0.00");

    Form4->ListBox6->setItemIndex(0);
    host->onModal("Form11", [](forms::TForm&) {
        Form11->Edit2->userSetText("100");
        Form11->Button1->Click();
    });
    Form4->Button19->Click();
    EXPECT_EQ(Form4->ListBox6b->Items()[0], "100.00");
    // The rate went from 50.00 to 100.00, so a price of 12.50 would become 25.00.
    EXPECT_EQ(printing(), rtl::MoneyText(2 * rtl::StrToFloat(before)));

    Form1->JobSheetOpen = false;
    // A marker typed over the price: it survives only if accepting the dialog writes nothing to
    // the slot.
    jobs::slotStore().slot(1).setText("Edit_e6", "9.99");
    host->onModal("Form11", [](forms::TForm&) { Form11->Button1->Click(); });
    Form4->Button19->Click();
    EXPECT_EQ(printing(), "9.99") << "no sheet, nothing priced";
}

}  // namespace
