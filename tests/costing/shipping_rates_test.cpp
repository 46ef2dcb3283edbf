/*
 * Checks how delivery prices are looked up by cost or weight band, and how a job's shipped weight
 * is worked out. The band tests put limits in label captions and prices in grid cells, then call
 * the lookups, which read those same settings controls and return the price as text. The tests on
 * the plain job sheet fixture fill parallel list boxes or one stored slot and compare the computed
 * densities and weights. Because the controls are shared, a test sets the limits and rows it
 * relies on before its first lookup.
 */
#include "costing/delivery_rates.h"
#include "costing/job_shipping.h"
#include "costing/weights.h"

#include "forms/std_controls.h"
#include "job_sheet_fixture.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using costing::Thresholds;
using costing_test::JobSheetTest;

// Row 1's band k holds "k.00", row 2's "2k.00", so a result names its band and row.
class ShippingRatesTest : public JobSheetTest {
protected:
    ShippingRatesTest() {
        for (int band = 1; band <= costing::kBands; ++band) {
            // Row 2 holds twenty times the band number, so band 2 reads "2.00" from row 1 but
            // "40.00" from row 2.
            Form4->priceCell(1, band)->setText(std::to_string(band) + ".00");
            Form4->priceCell(2, band)->setText(std::to_string(20 * band) + ".00");
        }
    }
    // Writes all eight limit captions on Label117 to Label124 and blanks those without a given
    // limit, so nothing is left over from the case before.
    static void costThresholds(const std::vector<std::string>& limits) {
        for (int k = 0; k < 8; ++k) {
            auto* label = dynamic_cast<forms::TLabel*>(Form4->FindComponent("Label" + std::to_string(117 + k)));
            label->setCaption(k < static_cast<int>(limits.size()) ? limits[static_cast<std::size_t>(k)] : "");
        }
    }
};

TEST_F(ShippingRatesTest, BandLookupTakesTheLowestBandWhoseLimitHoldsTheAmount) {
    const struct {
        std::vector<std::string> limits;
        double amount;
        std::string band;
    } cases[] = {
        {{"2.00", "4.00", "6.00"}, 2, "1.00"},
        {{"2.00", "4.00", "6.00"}, 2.01, "2.00"},
        {{"2.00", "4.00", "6.00"}, 6, "3.00"},
        {{"2.00", "4.00", "6.00"}, 6.01, "4.00"},
        {{"2.00", "4.00", "6.00"}, 1e9, "4.00"},
        {{}, 1e9, "1.00"},
        {{"0"}, -5, "1.00"},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, 8.5, "9.00"},
        {{"10", "5"}, 3, "1.00"},
        {{"10", "5"}, 7, "1.00"},
        {{"10", "5"}, 12, "3.00"},
    };
    // The scan goes upwards and stops at the first limit not below the amount, so 2 stays in band
    // 1 and 2.01 moves to band 2. Blank limits end the scale: above 6.00 the result is band 4.
    // Limits out of order are not sorted, so with 10 then 5 an amount of 7 is already held by the
    // first.
    for (const auto& c : cases) {
        costThresholds(c.limits);
        EXPECT_EQ(costing::ccost(c.amount), c.band) << c.amount;
    }
}

TEST_F(ShippingRatesTest, WeightBandsUseTheWeightThresholds) {
    costThresholds({"100"});
    // The same figure must land in different bands: 5.239 is above the weight limit of 5 but below
    // the cost limit of 100.
    Form4->Label126->setCaption("5");
    EXPECT_EQ(costing::wweight(5.239), "2.00");
    EXPECT_EQ(costing::ccost(5.239), "1.00");
}

TEST_F(ShippingRatesTest, DestinationLookupMatchesWholeNamesAndTheLastRowWins) {
    costThresholds({"2.00"});
    destination(1, "Europe", "1.00", "Yes");
    destination(2, "Europe", "20.00", "Yes");
    const struct {
        const char* destination;
        std::string price;
    } cases[] = {
        {"Europe", "40.00"},
        {"europe", "0.00"},
        {"Europe ", "0.00"},
        {"Please Select...", "0.00"},
    };
    for (const auto& c : cases) {
        Form1b->ComboBox11->setText(c.destination);
        EXPECT_EQ(costing::destandcost(3.0), c.price) << c.destination;
    }
    // The plain cost lookup takes row 1 whatever destination is chosen, and the band 1 lookup goes
    // by its argument, not by the combo box.
    Form1b->ComboBox11->setText("Asia");
    EXPECT_EQ(costing::ccost(3.0), "2.00");
    EXPECT_EQ(costing::destinationBand1("Europe"), "20.00");
}

TEST_F(ShippingRatesTest, CompanyDestinationLookupReadsTheCompanysDestination) {
    costThresholds({"2.00"});
    destination(2, "Europe", "20.00", "Yes");
    fill(Form4->ListBox27, {"Carrier", "Freight"});
    fill(Form4->ListBox27c, {"Asia", "Europe"});
    // The first argument is a row of the company list counted from 0: row 1 gives "Europe", row 0
    // gives "Asia", which has no price row, and row 7 lies past the end.
    EXPECT_EQ(costing::destandcost(1, 1.0), "20.00");
    EXPECT_EQ(costing::destandcost(0, 1.0), "0.00");
    EXPECT_EQ(costing::destandweight(7, 1.0), "0.00");
}

TEST_F(ShippingRatesTest, ThresholdThatIsNotANumberThrows) {
    costThresholds({"abc"});
    EXPECT_THROW(costing::ccost(1), rtl::EConvertError);
}

TEST_F(JobSheetTest, StockMediaAndEnvelopeLookupsByName) {
    fill(Form4->ListBox1, {"Bond", "Gloss", "Bond"});
    fill(Form4->ListBox1e, {"80", "150", "90"});
    fill(Form4->ListBox12, {"DL Window", "C5 Plain"});
    fill(Form4->ListBox12a, {"DL", "c5"});
    // The later of two equal names wins, giving 90. Names are compared with their case, so "bond"
    // does not reach that row.
    EXPECT_EQ(costing::getdensity("Bond"), 90);
    EXPECT_EQ(costing::getdensity("bond"), 80);
    EXPECT_EQ(costing::getenvweight("DL Window"), 0.0059048);
    // The size code is case-sensitive too: "c5" finds no weight and counts as 0.
    EXPECT_EQ(costing::getenvweight("C5 Plain"), 0);
    EXPECT_EQ(costing::envelopeSizeWeight("No. 6\xBE"), 0.00371019);
    EXPECT_EQ(costing::getdensity2("Vinyl"), 0);
}

// Job 1 is the only included slot; it weighs in the job column alone.
TEST_F(JobSheetTest, ShippedWeightOfSheetsEnvelopesBooksAndWideFormat) {
    stockAndPresses();
    fill(Form4->ListBox12, {"DL Self Seal"});
    fill(Form4->ListBox12a, {"DL"});
    fill(Form4->ListBox32, {"Vinyl"});
    fill(Form4->ListBox32e, {"200"});
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> fields;
        long double kilograms;
        long double tolerance;
    };
    // The allowance of 3 % is added to the wastage, not multiplied: 0.06237 x 80 x 1.05 is about
    // 5.239 kg. For envelopes, 500 x 0.0059048 x 1.03 is about 3.0410 kg.
    const Case cases[] = {
        {"1,000 A4 sheets at 80 gsm, 2 % wastage", {{"Edit26d", "2"}}, 5.239L, 5e-4L},
        {"500 DL envelopes",
         {{"ComboBox21", "500"}, {"ComboBox1", "Envelopes"}, {"ComboBox28", "DL Self Seal"}},
         3.0410L,
         5e-5L},
        {"pads of 50 leaves, 2 originals", {{"ComboBox58", "Glued"}, {"ComboBox25", "50"}, {"ComboBox64", "2"}},
         0.06237L * 80 * 100 * 1.03L, 1e-9L},
        {"booklets of 16 pages, 10 % wastage",
         {{"ComboBox1", "Booklets"}, {"Edit28", "16"}, {"Edit26d", "10"}},
         0.06237L * 80 * 1.1L * 4 * 1.13L, 1e-9L},
        {"wide format of 200 gsm media",
         {{"ComboBox41", "Roll Printer"}, {"ComboBox70", "Vinyl"}},
         0.06237L * 200 * 1.03L, 1e-9L},
    };
    for (const Case& c : cases) {
        jobs::ItemSlot& slot = includeJob(1, "10.00");
        sheetItem(slot);
        slot.setText("ComboBox21", "1000");
        slot.setText("Edit26d", "0");
        // Case fields go in last so that they override the quantity of 1000 and the zero wastage
        // set just above.
        for (const auto& [field, value] : c.fields) slot.setText(field, value);
        const auto weights = costing::jobSheetWeights();
        EXPECT_NEAR(weights[costing::kJobColumn], c.kilograms, c.tolerance) << c.what;
        EXPECT_EQ(weights[0], 0) << c.what;
    }
}

// Wastage is converted before the slot is skipped, so an empty text in an unused slot still stops
// the whole calculation.
TEST_F(JobSheetTest, WastageOfASlotNotIncludedMustStillBeANumber) {
    jobs::slotStore().slot(4).setText("Edit26c", "");
    EXPECT_THROW(costing::jobSheetWeights(), rtl::EConvertError);
}

}  // namespace
