#include "costing/costing_fixture.h"
#include "costing/rate_reprice.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/jobs_fixture.h"
#include "open_item.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/run/form38.h"
#include "windows/settings/form9.h"

#include <string>

namespace {

class LabourRepriceTest : public jobs_test::JobsTest {
protected:
    std::vector<std::string> costLines() const { return linesOf(bytesOf(dataFolder() + "costs.dat")); }

    void openAndApply(const std::string& rate) {
        host->onModal("Form38", [rate](forms::TForm&) {
            Form38->Edit1->userSetText(rate);
            Form38->Button1->userClick();
        });
        Form38->openWithTag("other");
    }

    // A new job sheet of a new installation priced at 40.00 an hour: every slot holds a locked
    // copy of the Run Details window's item with "0" for each empty text, and slot 1 is an
    // automatic quote with 1.0 and 0.5 pre-press hours.
    jobs::ItemSlot& pricedSheet() {
        host->setAutoOk(true);
        Form1->datedropdown();
        Form1->newjob();
        Form9->Edit7->setText("40.00");
        costing_test::lockedCopiesInEverySlot();
        jobs::ItemSlot& quote = jobs::slotStore().slot(1);
        quote.setFlag("RadioButton1", true);
        quote.setText("Edit15", "1.0");
        quote.setText("Edit16", "0.5");
        host->setAutoOk(true);  // the notes of an item without a press
        costing::repriceStoredSlotsForNewRate();
        EXPECT_EQ(quote.text("Edit_e13g"), "60.00");
        return quote;
    }
};

TEST_F(LabourRepriceTest, YesRepricesTheStoredSlotsAtTheNewRate) {
    jobs::ItemSlot& quote = pricedSheet();

    host->answer(forms::mrNo);
    openAndApply("50");
    EXPECT_EQ(quote.text("Edit_e13g"), "60.00") << "No leaves the sheet alone";

    Form9->Edit7->setText("40.00");
    host->answer(forms::mrYes);
    openAndApply("50");
    EXPECT_EQ(costLines()[110], "50.00");
    EXPECT_EQ(quote.text("Edit_e13g"), "75.00");
    EXPECT_EQ(quote.text("Edit_f13g"), "75.00");
}

// The item open in the Run Details window holds hours not yet stored; Yes prices them at the new
// rate as well, and the stored slot keeps its own hours.
TEST_F(LabourRepriceTest, YesRepricesTheItemOpenInTheEditorToo) {
    jobs::ItemSlot& quote = pricedSheet();
    run_test::setUpSlot(1, {{"ComboBox40", "1000"}, {"ComboBox42", "2000"}, {"ComboBox43", "3000"}}, true);
    run_test::openItem(1);
    Form2->Edit15->setText("2.0");
    host->onModal("Form38", [](forms::TForm&) {
        Form38->Edit1->userSetText("50");
        Form38->Button1->userClick();
    });
    host->answer(forms::mrYes);
    Form2->Button27->userClick();  // the editor's "Labor Calculator..."
    EXPECT_EQ(costLines()[110], "50.00");
    EXPECT_EQ(quote.text("Edit_e13g"), "75.00");
    for (char column : {'e', 'f', 'g'}) EXPECT_EQ(Form2->costCell(column, "13g")->Text(), "125.00") << column;
    EXPECT_TRUE(run_test::repriced());
}

}  // namespace
