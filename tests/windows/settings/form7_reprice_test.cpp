/*
 * Checks that accepting a stock, plate size or delivery dialog recosts the open job sheet, that an
 * envelope dialog does not, and that nothing is recosted once JobSheetOpen is false. Each test
 * registers what happens in the dialog, clicks the Form4 button that opens it, then reads the
 * slot's Edit_e5 for paper or Edit_e6 for printing.
 */
#include "business_cards_sheet.h"
#include "costing/press_setup.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "windows/main/form1.h"
#include "windows/settings/form12.h"
#include "windows/settings/form4.h"
#include "windows/settings/form41.h"
#include "windows/settings/form46.h"
#include "windows/settings/form7.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Every slot of an open sheet holds 1000 business cards on the stock "Art 300gsm SRA3 (320x450mm)" at 80.00 per 1000
// sheets, 100 to a stock sheet, so its paper costs 0.80.
class StockRepriceTest : public settings_test::BusinessCardsSheetTest {
protected:
    StockRepriceTest() {
        setPresses({costing_test::CostingTest::Press{"Offset"}});
        openBusinessCardsSheet();
    }
    static std::string paper() { return jobs::slotStore().slot(1).text("Edit_e5"); }
};

TEST_F(StockRepriceTest, AnAcceptedStockDialogPricesThePaperOfTheOpenSheetAndAnEnvelopeDialogNothing) {
    Form4->ListBox1->setItemIndex(0);
    host->onModal("Form7", [](forms::TForm&) {
        // 1000 cards at 100 to a sheet need 10 sheets, so at 160 per 1000 the paper costs 1.60,
        // twice what it started with.
        Form7->Edit2->userSetText("160");
        Form7->Button1->Click();
    });
    Form4->Button2->Click();
    EXPECT_EQ(paper(), "1.60");

    // A marker value: repricing would overwrite it, so finding 9.99 afterwards means that nothing
    // was priced.
    jobs::slotStore().slot(1).setText("Edit_e5", "9.99");
    host->onModal("Form12", [](forms::TForm&) {
        Form12->ComboBox3->userSetText("C5");
        Form12->ComboBox1->userSetText("Window");
        Form12->ComboBox2->userSetText("Tropical");
        Form12->Edit3->userSetText("3000");
        Form12->Edit2->userSetText("45");
        Form12->Button1->Click();
    });
    Form4->Button36->Click();
    EXPECT_EQ(paper(), "9.99");

    Form1->JobSheetOpen = false;
    host->onModal("Form7", [](forms::TForm&) { Form7->Button1->Click(); });
    Form4->Button2->Click();
    EXPECT_EQ(paper(), "9.99") << "no sheet, nothing priced";
}

TEST_F(StockRepriceTest, AnAcceptedPlateSizeOrDeliveryDialogPricesThePrintingRowOfTheOpenSheet) {
    auto printing = [] { return jobs::slotStore().slot(1).text("Edit_e6"); };
    // The dialog's combo takes its sizes from ListBox13 here, so the size typed below is one of
    // its items.
    fill(Form4->ListBox13, {"SRA3 (320x450mm)"});
    Form46->ComboBox2->Items().Assign(Form4->ListBox13->Items());
    jobs::slotStore().slot(1).setText("Edit_e6", "9.99");
    host->onModal("Form46", [](forms::TForm&) {
        Form46->ComboBox2->userSetText("SRA3 (320x450mm)");
        Form46->Edit3->userSetText("4");
        Form46->Button1->Click();
    });
    Form4->Button79->Click();
    // Only the change away from 9.99 is checked, not the new price.
    EXPECT_NE(printing(), "9.99");

    jobs::slotStore().slot(1).setText("Edit_e6", "9.99");
    host->onModal("Form41", [](forms::TForm&) {
        Form41->Edit1->userSetText("Van");
        Form41->Button1->Click();
    });
    Form4->Button9a->Click();
    EXPECT_NE(printing(), "9.99");

    // The same delivery dialog with the sheet closed leaves the marker in place, so the open sheet
    // is what makes the difference.
    Form1->JobSheetOpen = false;
    jobs::slotStore().slot(1).setText("Edit_e6", "9.99");
    host->onModal("Form41", [](forms::TForm&) {
        Form41->Edit1->userSetText("Post");
        Form41->Button1->Click();
    });
    Form4->Button9a->Click();
    EXPECT_EQ(printing(), "9.99") << "no sheet, nothing priced";
}

}  // namespace
