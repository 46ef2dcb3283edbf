#include "paperwork/text/merge_passes.h"

#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/jobs_fixture.h"
#include "jobs/sheet_view.h"
#include "paperwork/text/merge_buffer.h"
#include "rtl/errors.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jobs::SheetView;
using paperwork::MergeBuffer;

// The passes over the program's own tables, on a job sheet whose slot and totals hold numbers
// everywhere, so that every value computes; every "Variable Lengths" field holds 20.
class MergePassesSheetTest : public jobs_test::JobsTest {
protected:
    MergePassesSheetTest() {
        for (int n = 10; n <= 43; ++n) lengthField(n)->setText("20");
        for (int n = 142; n <= 157; ++n) lengthField(n)->setText("20");
        for (std::size_t i = 0; i < jobs::ItemSlot::fieldNames().size(); ++i) slot().setText(static_cast<int>(i), "2");
        for (int column = 0; column < jobs::kSheetColumns; ++column) {
            const jobs::SheetColumn c = SheetView::column(column);
            for (forms::TEdit* cell :
                 {c.printingTotal, c.adjustments, c.discount, c.shipping, c.excludingTax, c.tax, c.total})
                cell->setText("2.00");
        }
        Form4->Edit141->setText("\xA3");
        SheetView::column(jobs::kSheetJobColumn).total->setText("120.00");
        SheetView::company().setText("Acme");
    }

    static forms::TEdit* lengthField(int n) {
        return dynamic_cast<forms::TEdit*>(Form4->FindComponent("Edit" + std::to_string(n)));
    }
    static jobs::ItemSlot& slot() { return jobs::slotStore().slot(jobs::SlotNumber(false, 1)); }

    // An Individual Jobs copy: the run-level pass with Job 1's slot, then the totals pass.
    static std::string individualJobs(const std::string& band) {
        MergeBuffer buffer(band);
        paperwork::replaceall(buffer, "1", slot());
        paperwork::replace222(buffer);
        return buffer.text();
    }
};

TEST_F(MergePassesSheetTest, AnIndividualJobsCopyTakesTheRunNamesAndTheTotalsOnly) {
    slot().setText("Edit_e14m", "35");
    slot().setText("ComboBox21", "1000");
    slot().setText("memo4", "<<QTY>> sheets%%%\nby Friday");
    EXPECT_EQ(individualJobs("<<Company_Name>>|<<Total_Job_Price>>|||Total_Job_Price|||&&Total_Job_Price&&|"
                             "<<Markup_%_Quote_1>>|<<Run_Notes>>|[[QTY]]"),
              "<<Company_Name>>|\\'a3120.00|" + std::string(13, ' ') +
                  "\\'a3120.00|&&Total_Job_Price&&|35|1000 sheets\\line by Friday|[[QTY]]");
    EXPECT_EQ(slot().text("memo4"), "<<QTY>> sheets%%%\nby Friday");
}

TEST_F(MergePassesSheetTest, TheHeaderTakesTheJobNamesOnly) {
    MergeBuffer header("<<Company_Name>>|<<QTY_1>>|&&Total_Job_Price&&");
    paperwork::replacejob(header);
    EXPECT_EQ(header.text(), "Acme|<<QTY_1>>|Total Job Price: \\'a3120.00     ");
}

// "No._of_New_Plates" measures its padded tokens by Edit15: in a template that pads it, the names
// before it are substituted and the rest stay as typed.
TEST_F(MergePassesSheetTest, ALengthThatIsNoNumberStopsTheRunPassAtItsName) {
    lengthField(15)->setText("");
    slot().setText("ComboBox1", "Leaflets");
    MergeBuffer buffer("<<Description>>|%%No._of_New_Plates%%|<<QTY>>");
    EXPECT_THROW(paperwork::replaceall(buffer, "1", slot()), rtl::EConvertError);
    EXPECT_EQ(buffer.text(), "Leaflets|%%No._of_New_Plates%%|<<QTY>>");
}

}  // namespace
