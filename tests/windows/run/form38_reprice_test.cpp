#include "costing/rate_reprice.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/jobs_fixture.h"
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
};

// On a new job sheet of a new installation, every slot holds a locked copy of the Run Details window's item with "0"
// for each empty text, and slot 1 is an automatic quote with 1.0 and 0.5 pre-press hours.
TEST_F(LabourRepriceTest, YesRepricesTheStoredSlotsAtTheNewRate) {
    host->setAutoOk(true);
    Form1->datedropdown();
    Form1->newjob();
    Form9->Edit7->setText("40.00");
    for (int n = 1; n <= jobs::kSlotCount; ++n) {
        jobs::ItemSlot& slot = jobs::slotStore().slot(n);
        for (const std::string& name : jobs::ItemSlot::fieldNames())
            if (forms::TControl* control = Form2->field(name))
                slot.setText(name, control->Text().empty() ? "0" : control->Text());
        slot.setText("ComboBox41", "");
        slot.setFlag("RadioButton1", false);
        slot.setFlag("RadioButton7", false);
    }
    jobs::ItemSlot& quote = jobs::slotStore().slot(1);
    quote.setFlag("RadioButton1", true);
    quote.setText("Edit15", "1.0");
    quote.setText("Edit16", "0.5");
    host->setAutoOk(true);  // the notes of an item without a press
    costing::repriceStoredSlotsForNewRate();
    ASSERT_EQ(quote.text("Edit_e13g"), "60.00");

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

}  // namespace
