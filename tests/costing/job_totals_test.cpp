/*
 * Runs est_tally and cost_tally on a job sheet filled through its controls and slots, then
 * compares the texts they leave behind. Prices of the ticked slots add up to a printing total per
 * column; adjustments, discount, shipping and tax then lead to the column's total. Input must be
 * in place before the tally runs, and so must the answer to a warning box, since the box opens
 * during the run. Money is compared as text, so rounding and the two decimals are checked too.
 */
#include "costing/job_totals.h"

#include "costing/job_columns.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "job_sheet_fixture.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using costing::TaxMode;
using costing_test::JobSheetTest;
using costing_test::Totals;

// Column indexes for totals(): quotes feed the first run's column from Edit9, and jobs feed the
// job column from Edit8.
constexpr int kRun1 = 0;
constexpr int kJob = costing::kJobColumn;

// The two item cells start with values no tally would produce here, so finding them unchanged
// after three runs shows that a slot that is not ticked does not get its cell cleared.
TEST_F(JobSheetTest, NoSlotIncludedGivesZeroTotalsAndKeepsItemCells) {
    Form1b->Edit106->setText("7.77");
    Form1b->Edit109->setText("8.88");
    for (TaxMode mode : {TaxMode::Including, TaxMode::Excluding, TaxMode::NotApplicable}) {
        setTaxMode(mode);
        costing::est_tally();
        EXPECT_EQ(Form1b->ComboBox8->Text(), "0");
        EXPECT_EQ(Form1b->ComboBox6->Text(), "0");
        for (int column = 0; column < costing::kColumns; ++column) {
            const costing::JobColumn c = costing::jobColumn(column);
            EXPECT_EQ(c.printingTotal->Text(), "0.00");
            EXPECT_EQ(c.shipping->Text(), "0.00");
            EXPECT_EQ(totals(column), (Totals{"0.00", "0.00", "0.00"}));
            EXPECT_EQ(c.price->Text(), "0.00");
        }
    }
    EXPECT_EQ(Form1b->Edit106->Text(), "7.77");
    EXPECT_EQ(Form1b->Edit109->Text(), "8.88");
}

// Plates are summed apart for quotes (2 + 3 = 5) and jobs (4). Run 1 gives 100.00 + 50.25 =
// 150.25, without the 999.00 of the unticked slot 2. Totals are formatted to two decimals, while
// an item cell repeats the slot's text as typed: "12.5" stays "12.5", yet the run 2 total reads
// "22.50".
TEST_F(JobSheetTest, PrintingTotalsNewPlatesAndItemCellsOfIncludedSlots) {
    includeQuote(1, {"100.00", "12.5", "1.00"}).setText("ComboBox35", "2");
    includeQuote(3, {"50.25", "10.00", "2.00"}).setText("ComboBox35", "3");
    jobs::slotStore().slot(2).setText("Edit9", "999.00");  // not included
    includeJob(6, "40.00").setText("ComboBox35", "4");
    costing::est_tally();
    EXPECT_EQ(Form1b->ComboBox8->Text(), "5");
    EXPECT_EQ(Form1b->ComboBox6->Text(), "4");
    EXPECT_EQ(Form1b->Edit24->Text(), "150.25");
    EXPECT_EQ(Form1b->Edit25->Text(), "22.50");
    EXPECT_EQ(Form1b->Edit107->Text(), "12.5");
    EXPECT_EQ(Form1b->Edit98->Text(), "50.25");
    EXPECT_EQ(Form1b->Edit42->Text(), "40.00");
    EXPECT_EQ(Form1b->Edit89->Text(), "40.00");
}

// The tally also writes to the slot store. ComboBox42 is the quantity that goes with Edit10, so a
// 0 there resets that price and leaves run 1 with its 10.00. Slot 2 is not ticked and still loses
// its 55.00, which means that running a tally can change items outside the job.
TEST_F(JobSheetTest, ZeroQuantityZeroesTheStoredPriceOfEverySlot) {
    jobs::ItemSlot& absent = jobs::slotStore().slot(2);
    absent.setText("ComboBox42", "0");
    absent.setText("Edit10", "55.00");
    includeQuote(1, {"10.00", "20.00", "30.00"}).setText("ComboBox42", "0");
    costing::est_tally();
    EXPECT_EQ(absent.text("Edit10"), "0.00");
    EXPECT_EQ(absent.text("Edit9"), "0.00");
    EXPECT_EQ(jobs::slotStore().slot(1).text("Edit10"), "0.00");
    EXPECT_EQ(Form1b->Edit25->Text(), "0.00");
    EXPECT_EQ(Form1b->Edit24->Text(), "10.00");
}

// The order matters: 200.00 - 20.00 = 180.00, less 10 % gives 162.00. Taking the discount off
// first would give 160.00.
TEST_F(JobSheetTest, DiscountAppliesToThePrintingTotalAfterAdjustments) {
    includeQuote(1, {"200.00", "0.00", "0.00"});
    Form1b->Edit30->setText("-20.00");
    Form1b->Edit33->setText("10");
    costing::est_tally();
    EXPECT_EQ(totals(kRun1), (Totals{"162.00", "162.00", "0.00"}));
    EXPECT_EQ(Form1b->Edit17->Text(), "162.00");
}

// With tax excluded, the rate is added on top: 200.00 x 1.15 = 230.00. With tax included, the
// total stays and the net is divided out: 200.00 / 1.15 = 173.91, leaving 26.09 as tax. All cases
// share one sheet, so each run must read the mode and the rate afresh.
TEST_F(JobSheetTest, TaxModesWithoutShipping) {
    const struct {
        TaxMode mode;
        const char* rate;
        Totals expected;
    } cases[] = {
        {TaxMode::Excluding, "15.00", {"230.00", "200.00", "30.00"}},
        {TaxMode::Excluding, "10.00", {"220.00", "200.00", "20.00"}},
        {TaxMode::Including, "15.00", {"200.00", "173.91", "26.09"}},
        {TaxMode::Including, "10.00", {"200.00", "181.82", "18.18"}},
        {TaxMode::NotApplicable, "15.00", {"200.00", "200.00", "0.00"}},
    };
    includeJob(1, "200.00");
    for (const auto& c : cases) {
        setTaxMode(c.mode);
        Form1b->Edit22->setText(c.rate);
        costing::est_tally();
        EXPECT_EQ(totals(kJob), c.expected) << "rate " << c.rate;
        EXPECT_EQ(Form1b->Edit16->Text(), c.expected.total);
    }
}

// Courier delivery by destination: D = 110.00 at 10 %, the destination's band 1 is 20.00.
TEST_F(JobSheetTest, CourierDestinationTaxChoiceAndNotes) {
    // The net printing price is 110.00 / 1.10 = 100.00. With "No" twice, tax is dropped
    // altogether: 100.00 + 20.00 = 120.00. With overseas "Yes", the printing keeps its 10.00 tax
    // and the shipping stays untaxed, giving 130.00. With Include Tax "Yes", the whole 130.00
    // contains tax: 130.00 / 1.10 = 118.18. The last case also needs both notes emptied, as the
    // case before it filled them.
    const struct {
        const char* includeTax;
        const char* overseas;
        Totals expected;
        const char* label63;
        const char* label64;
    } cases[] = {
        {"No", "No", {"120.00", "120.00", "0.00"}, "GST has not been included for the printing job",
         "GST is not applicable for the shipping"},
        {"No", "Yes", {"130.00", "120.00", "10.00"}, "GST has been included for the printing job",
         "GST is not applicable for the shipping"},
        {"Yes", "No", {"130.00", "118.18", "11.82"}, "", ""},
    };
    includeJob(1, "110.00");
    setTaxMode(TaxMode::Including);
    Form1b->Edit22->setText("10.00");
    Form4->ComboBox35->setText("Destination");
    Form1b->ComboBox11->setText("Overseas");
    for (const auto& c : cases) {
        destination(3, "Overseas", "20.00", c.includeTax);
        Form4->ComboBox46->setText(c.overseas);
        costing::est_tally();
        EXPECT_EQ(Form1b->Edit43->Text(), "20.00");
        EXPECT_EQ(totals(kJob), c.expected) << c.includeTax << " / " << c.overseas;
        EXPECT_EQ(Form1b->Label63->Caption(), c.label63);
        EXPECT_EQ(Form1b->Label64->Caption(), c.label64);
        EXPECT_EQ(Form1b->Edit113->Text(), "20.00");
        EXPECT_EQ(Form1b->Edit43a->Text(), "20.00");
    }
}

// A delivery other than the courier ships at its delivery cost, taxed like the printing; the notes
// do not call it untaxed even though a destination is named.
TEST_F(JobSheetTest, OtherDeliveryShipsAtItsCostAndIsTaxed) {
    // The destination's 20.00 is set up to show that it is not used: 100.00 + 15.00 = 115.00, and
    // 15 % on that is 17.25.
    includeJob(1, "100.00");
    setTaxMode(TaxMode::Excluding);
    Form4->ComboBox35->setText("Destination");
    destination(1, "Overseas", "20.00", "No");
    Form1b->ComboBox11->setText("Overseas");
    Form1b->ComboBox2->setText("Collect");
    Form1b->Edit60->setText("15.00");
    costing::est_tally();
    EXPECT_EQ(Form1b->Edit43->Text(), "15.00");
    EXPECT_EQ(Form1b->Edit27->Text(), "0.00");
    EXPECT_EQ(totals(kJob), (Totals{"132.25", "115.00", "17.25"}));
    EXPECT_EQ(Form1b->Edit113->Text(), "15.00");
    EXPECT_EQ(Form1b->Label63->Caption(), "");
    EXPECT_EQ(Form1b->Label64->Caption(), "");
}

// Weight thresholds: up to 5 kg band 1 (10.00), above it band 2 (30.00). Job 2 weighs 5.239 kg.
TEST_F(JobSheetTest, SlotWithAPressNoLongerListedIsLeftOutAfterAWarning) {
    stockAndPresses();
    Form4->ComboBox35->setText("Weight");
    Form4->Label126->setCaption("5");
    Form4->priceCell(1, 1)->setText("10.00");
    Form4->priceCell(1, 2)->setText("30.00");
    sheetItem(includeJob(1, "50.00"));
    // Slot 7 is Job 1 and slot 8 is Job 2. This line must follow sheetItem, which would otherwise
    // set the press back to a listed one.
    jobs::slotStore().slot(7).setText("ComboBox41", "Old Press");
    sheetItem(includeJob(2, "50.00"));
    jobs::slotStore().slot(8).setText("Edit26d", "2");
    host->answer(forms::mrOk);
    costing::est_tally();
    // An ASSERT, because indexing an empty list on the next line would be undefined.
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0],
              "Warning: the press \"Old Press\" of Job 1 is no longer in the press list, so Job 1 is left out of "
              "the shipping weight");
    EXPECT_EQ(Form1b->Edit43->Text(), "30.00");
    // Job 1 is missing from the weight only; its price still counts: 50.00 + 50.00 + 30.00
    // shipping = 130.00.
    EXPECT_EQ(totals(kJob), (Totals{"130.00", "130.00", "0.00"}));
}

// At -100 % the divisor 1 + rate / 100 is 0. The net is then taken as 0.00, and the tax, being
// total less net, becomes the full 100.00.
TEST_F(JobSheetTest, TaxRateOfMinus100WarnsInsteadOfDividingByZero) {
    includeJob(1, "100.00");
    setTaxMode(TaxMode::Including);
    Form1b->Edit22->setText("-100");
    host->answer(forms::mrOk);
    costing::est_tally();
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0], "Warning: a Tax Rate for Job of -100% leaves no price before tax, so the amounts "
                             "before tax are taken as 0.00");
    EXPECT_EQ(totals(kJob), (Totals{"100.00", "0.00", "100.00"}));
}

// The error leaves the sheet half updated: the printing total in Edit42 is already written when
// Edit44 is read, and Edit47 is not reached. Nothing is rolled back.
TEST_F(JobSheetTest, AdjustmentThatIsNotANumberStopsTheRun) {
    includeJob(1, "100.00");
    Form1b->Edit44->setText("abc");
    Form1b->Edit47->setText("5.00");
    EXPECT_THROW(costing::est_tally(), rtl::EConvertError);
    EXPECT_EQ(Form1b->Edit42->Text(), "100.00");
    EXPECT_EQ(Form1b->Edit47->Text(), "5.00");
}

// The job's Edit8 stays 0.00 while Edit_c14 holds 75.00, so the result shows which of the two
// cost_tally reads. Quotes are still priced from Edit9, and Edit47 is left as it was.
TEST_F(JobSheetTest, CostTallyPricesTheJobRunFromItsTotalCost) {
    includeQuote(2, {"12.5", "0.00", "0.00"});
    jobs::ItemSlot& job = includeJob(1, "0.00");
    job.setText("Edit_c14", "75.00");
    job.setText("ComboBox35", "2");
    Form1b->Edit47->setText("9.99");
    costing::cost_tally();
    EXPECT_EQ(Form1b->Edit24->Text(), "12.50");
    EXPECT_EQ(Form1b->Edit102->Text(), "12.5");
    EXPECT_EQ(Form1b->Edit42->Text(), "75.00");
    EXPECT_EQ(Form1b->Edit109->Text(), "75.00");
    EXPECT_EQ(Form1b->ComboBox6->Text(), "2");
    EXPECT_EQ(Form1b->Edit47->Text(), "9.99");
}

}  // namespace
