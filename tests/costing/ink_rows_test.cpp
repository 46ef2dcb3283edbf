/*
 * Checks how ink rows are priced at three depths: the text estimates of one colour (e_tally_13b_b)
 * and of a mix (e_tally_13b_c), the amounts innk adds for one row, and the pass of e_tally_13b
 * over slots and windows in modes "g" and "l". Inputs are texts in the settings window, the slot
 * store and the editor windows, which outlive a single call, so SetUp writes them again before
 * each test. A colour listed twice is priced by its first entry in an estimate and by its last in
 * innk. The two fixtures therefore give "Black" two different prices, which shows which entry was
 * used.
 */
#include "costing/ink_method.h"
#include "costing/ink_price.h"
#include "costing/ink_row.h"
#include "costing/ink_usage.h"
#include "costing/tallies.h"
#include "costing/tally_frame.h"

#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace costing_test {
namespace {

using costing::inkField;
using costing::InkRowTexts;
using costing::InkRunItem;
using costing::InkRunTotals;
using costing::InkSheet;

// The zero-input test compares both warnings as whole strings, so a change of wording has to be
// made here too.
const char* const kAreaWarning = "Warning: the Coverage Area of Ink is 0, so the Ink cost is 0.00";
const char* const kNoOutWarning = "Warning: the No. out of Printed Sheet is 0, so the Ink cost is 0.00";

// The ink list with "Black" twice (20.00 first, 40.00 last), metric units and a coverage area of
// 400. Every slot holds a business card on A4, no. out 2, wastage 5, quantities 10000 / 20000 /
// 30000 (job 10000), automatic costing, and fresh ink rows (code "14"); so does the Run Details
// window.
class InkRowsTest : public CostingTest {
protected:
    void SetUp() override {
        host->setAutoOk(true);
        Form4->ComboBox32->setText("Metric");
        Form4->Edit45->setText("400");
        // The two lists run in parallel: the price of a colour stands at the same index in
        // ListBox20a. An entry added to one list needs a partner in the other.
        fill(Form4->ListBox20, {"N.A.", "Black", "Cyan", "Magenta", "Black", "Average Cost"});
        fill(Form4->ListBox20a, {"0.00", "20.00", "30.00", "10.00", "40.00", "25.00"});
        for (int n = 1; n <= jobs::kSlotCount; ++n) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(n);
            freshItem([&slot](const std::string& f, const std::string& t) { slot.setText(f, t); });
            // RadioButton1 means automatic costing for a quote slot and RadioButton7 for a job
            // slot. Setting both makes each slot automatic whichever kind it is.
            slot.setFlag("RadioButton1", true);
            slot.setFlag("RadioButton7", true);
        }
        // The window gets the same texts as the slots because live mode prices the open item from
        // Form2, not from the store.
        freshItem([](const std::string& f, const std::string& t) { Form2->field(f)->setText(t); });
    }

    using Setter = std::function<void(const std::string&, const std::string&)>;
    // The setter decides where the texts go, so one list of values fills either a stored slot or
    // the window and the two cannot drift apart.
    static void freshItem(const Setter& set) {
        const std::vector<std::pair<std::string, std::string>> values = {
            {"ComboBox1", "Business Cards"}, {"ComboBox7", "Duplicate CB and CF"},
            {"ComboBox22", "A4 (210x297mm)"}, {"ComboBox25", "50"}, {"ComboBox49", "2"}, {"ComboBox58", "N.A."},
            {"ComboBox64", "1"}, {"Edit28", "16"}, {"ComboBox40", "10000"}, {"ComboBox42", "20000"},
            {"ComboBox43", "30000"}, {"ComboBox21", "10000"}, {"Edit26", "5"}, {"Edit26b", "5"},
            {"Edit26c", "5"}, {"Edit26d", "5"}};
        for (const auto& [field, text] : values) set(field, text);
        // These are the totals of the ink row: e, f and g for quote runs 1 to 3, c for the job
        // run.
        for (char c : std::string("efgc")) set(std::string("Edit_") + c + "13b", "0.00");
        // Columns of an ink row: 1 is the cost of the job run, 2 to 4 the costs of quote runs 1 to
        // 3, 5 the single colour, 6 the coverage, 7 to 10 the mix colours, 11 to 14 their
        // percentages and 15 the code that selects the pricing.
        for (int r = 1; r <= costing::kInkRows; ++r) {
            for (int c = 1; c <= 4; ++c) set(inkField(r, c), "0.00");
            set(inkField(r, 5), "N.A.");
            set(inkField(r, 6), "10");
            for (int c = 7; c <= 10; ++c) set(inkField(r, c), "N.A.");
            for (int c = 11; c <= 14; ++c) set(inkField(r, c), "0.0");
            set(inkField(r, 15), "14");
        }
    }

    static void setStored(int slotNumber, int row, int column, const std::string& text) {
        jobs::slotStore().slot(slotNumber).setText(inkField(row, column), text);
    }
    static std::string stored(int slotNumber, int row, int column) {
        return jobs::slotStore().slot(slotNumber).text(inkField(row, column));
    }
    static std::string storedCost(int slotNumber, char column) {
        return jobs::slotStore().slot(slotNumber).text(std::string("Edit_") + column + "13b");
    }
    // Row `row` of a slot in black (20.00 by the first entry, 40.00 by the last) at code `code`.
    static void blackRow(int slotNumber, int row, const std::string& code = "2") {
        setStored(slotNumber, row, 5, "Black");
        setStored(slotNumber, row, 15, code);
    }

    // The Run Details window holds the slot, automatic or not.
    static void openRunEditor(int slotNumber, bool automatic) {
        // The caption is what ties the window to a slot. Together with RunEditorShown it makes the
        // pass treat that slot as the open item.
        Form2->setCaption(jobs::SlotTitle(slotNumber));
        Form1->RunEditorShown = true;
        const bool quote = jobs::isQuoteSlot(slotNumber);
        // Quote slots use the pair RadioButton1 and RadioButton2 for automatic and manual, job
        // slots the pair 7 and 8. Form48 is set to match, so both editors agree on the costing
        // mode.
        chooseCosting(automatic ? (quote ? Form2->RadioButton1 : Form2->RadioButton7)
                                : (quote ? Form2->RadioButton2 : Form2->RadioButton8));
        (quote ? Form48->RadioButton1 : Form48->RadioButton7)->setChecked(automatic);
        if (!automatic) (quote ? Form48->RadioButton2 : Form48->RadioButton8)->setChecked(true);
    }
};

// The worked item of one run: quantity 10000, wastage 5, one original, A4, no. out 2.
InkRunItem card() {
    // The initialisers go by position, so their order must follow the struct. The 50 leaves and 16
    // pages do not affect a plain card; they count once a case binds the item or turns it into a
    // booklet.
    return InkRunItem{"Duplicate CB and CF", "1", "A4 (210x297mm)", "10000", "5", "2", "N.A.", "50",
                      "Business Cards", "16"};
}

// The base figure is 10000 x 1.05 / 2 = 5250 sheets, and 20.00 x 10 x 0.01 x 0.06237 m2 x 5250 /
// 400 = 1.6372125. Most cases multiply this: two originals by 2, 16 booklet pages by 16 / 4 = 4,
// pads of 50 leaves by 50.
TEST_F(InkRowsTest, EstimateOfOneColourFollowsTheSheetsOfTheItem) {
    struct Case {
        const char* name;
        std::function<void(InkRunItem&)> change;
        const char* colour;
        const char* expected;
    };
    const Case cases[] = {
        {"worked example", [](InkRunItem&) {}, "Black", "1.64"},  // 1.6372125, the first Black
        {"two originals", [](InkRunItem& r) { r.originals = "2"; }, "Black", "3.27"},
        {"booklet of 16 pages, unbound", [](InkRunItem& r) { r.description = "Booklet"; }, "Black", "6.55"},
        {"bound pads of 50", [](InkRunItem& r) { r.binding = "Glued"; }, "Black", "81.86"},
        {"bound triplicate dockets of 50",
         [](InkRunItem& r) {
             // A bound triplicate takes 50 leaves x 3 parts = 150 times the base, 245.58. The next
             // case leaves out the binding, and then neither leaves nor parts count.
             r.description = "Docket Books";
             r.docketType = "Triplicate CB, CBF and CF";
             r.binding = "Glued";
         },
         "Black", "245.58"},
        {"unbound triplicate dockets",
         [](InkRunItem& r) { r.description = "Docket Books"; r.docketType = "Triplicate CB, CBF and CF"; },
         "Black", "1.64"},
        {"bound NCR duplicate: leaves x 2, not leaves x leaves x 2",
         [](InkRunItem& r) { r.description = "NCR"; r.binding = "Glued"; }, "Black", "163.72"},
        {"inches", [](InkRunItem& r) { r.size = "Letter (8\xBDx11\")"; }, "Black", "1.57"},  // 215 x 279 mm
        {"quantity 0", [](InkRunItem& r) { r.quantity = "0"; }, "Black", "0.00"},
        {"colour not in the list", [](InkRunItem&) {}, "Gold", "0.00"},
        {"empty colour", [](InkRunItem&) {}, "", "0.00"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new card, so a change made by one does not leak into the next.
        InkRunItem run = card();
        c.change(run);
        costing::InkDivisor divisor;
        EXPECT_EQ(costing::e_tally_13b_b(run, c.colour, "10", divisor), c.expected) << c.name;
    }
    // Under "Imperial" the area of 400 is converted to 81.9264 before it divides: 654.885 /
    // 81.9264 = 7.99.
    Form4->ComboBox32->setText("Imperial");
    costing::InkDivisor divisor;
    EXPECT_EQ(costing::e_tally_13b_b(card(), "Black", "10", divisor), "7.99");
}

TEST_F(InkRowsTest, EstimateOfAMixAddsThePercentagesUnscaled) {
    struct Case {
        std::array<std::string, 4> colours;
        std::array<std::string, 4> percents;
        const char* expected;
    };
    // Every colour is listed once here, so the expected prices do not depend on which duplicate is
    // chosen. Red costs the same as Black to make the second case easy to follow.
    fill(Form4->ListBox20, {"N.A.", "Black", "Cyan", "Red"});
    fill(Form4->ListBox20a, {"0.00", "20.00", "30.00", "20.00"});
    // A unit price is the sum of price x percentage / 100, even when the percentages pass 100: 10
    // + 10 + 10 = 30.00 gives 2.46. A colour missing from the list adds nothing and its share is
    // not spread over the others, so Black at 50 % alone gives 10.00 and 0.82.
    const Case cases[] = {
        {{"Black", "Cyan", "N.A.", "N.A."}, {"50", "50", "0.0", "0.0"}, "2.05"},       // 25.00 a unit
        {{"Black", "Red", "Black", "N.A."}, {"50", "50", "50", "0.0"}, "2.46"},        // 30.00, not 20.00
        {{"Black", "Gold", "N.A.", "N.A."}, {"50", "50", "0.0", "0.0"}, "0.82"},       // Gold is gone
    };
    for (const Case& c : cases) {
        costing::InkDivisor divisor;
        EXPECT_EQ(costing::e_tally_13b_c(card(), c.colours, c.percents, "10", divisor), c.expected);
    }
    costing::InkDivisor divisor;
    // The empty text belongs to the third colour, "N.A.", which has no price to contribute.
    const std::array<std::string, 4> emptyPercent = {"50", "50", "", "0.0"};
    EXPECT_THROW(costing::e_tally_13b_c(card(), cases[0].colours, emptyPercent, "10", divisor), rtl::EConvertError)
        << "every percentage converts, also that of an unused colour";
    EXPECT_THROW(costing::e_tally_13b_c(card(), cases[0].colours, cases[0].percents, "10.5", divisor),
                 rtl::EConvertError)
        << "a mix takes a whole coverage";
    // The single colour estimate does accept a fractional coverage: 1.6372125 x 1.05 = 1.719,
    // shown as 1.72.
    EXPECT_EQ(costing::e_tally_13b_b(card(), "Black", "10.5", divisor), "1.72");
}

// One row of the lookup: code "2" black at coverage 10 on A4, runs 1000 / 0 / 0 / 0, no. out 1,
// coverage area 100: 20 x 10 x 0.01 x 0.06237 x 1000 / 100 = 1.2474 for the first run.
class InkLookupTest : public InkRowsTest {
protected:
    // The base fixture has to run first, because the area and both lists it writes are replaced
    // here. Black now costs 40.00 at its first entry and 20.00 at its last, the reverse of the
    // base order.
    void SetUp() override {
        InkRowsTest::SetUp();
        Form4->Edit45->setText("100");
        fill(Form4->ListBox20, {"N.A.", "Black", "Cyan", "Black", "Average Cost"});
        fill(Form4->ListBox20a, {"0.00", "40.00", "30.00", "20.00", "25.00"});
        row.code = "2";
        row.colour = "Black";
        row.coverage = "10";
        row.mixColours = {"N.A.", "N.A.", "N.A.", "N.A."};
        row.mixPercents = {"0.0", "0.0", "0.0", "0.0"};
        // Four different amounts, so that a cost landing in the wrong run shows up.
        row.runCosts = {"1.10", "2.20", "3.30", "4.40"};
        sheet.size = "A4 (210x297mm)";
        sheet.quantities = {"1000.00", "0.00", "0.00", "0.00"};
        sheet.noOut = "1";
    }
    // The totals start at zero on each call, so a result holds the amounts of this one row only.
    // The divisor is kept between the calls of a test.
    InkRunTotals add() {
        InkRunTotals totals{};
        costing::innk(row, sheet, totals, divisor);
        return totals;
    }

    InkRowTexts row;
    InkSheet sheet;
    costing::InkDivisor divisor;
};

TEST_F(InkLookupTest, EachCodeAddsItsOwnAmounts) {
    struct Case {
        const char* code;
        double firstRun;
    };
    // The code is matched as text, not as a number: "02" adds nothing although "2" prices the row.
    // Unknown and empty codes also add nothing and raise no error.
    const Case cases[] = {
        {"2", 1.2474}, {"12", 1.2474}, {"22", 1.2474},  // the later Black, 20.00
        {"5", 1.55925}, {"15", 1.55925},                 // "Average Cost", 25.00
        {"4", 0}, {"14", 0}, {"24", 0}, {"", 0}, {"6", 0}, {"02", 0},
    };
    for (const Case& c : cases) {
        row.code = c.code;
        const InkRunTotals totals = add();
        EXPECT_NEAR(totals[0], c.firstRun, 1e-12) << c.code;
        EXPECT_EQ(totals[1], 0) << c.code;
        EXPECT_EQ(totals[3], 0) << c.code;
    }

    // Code "1" takes the four typed costs as they stand. Coverage and quantities are zero here to
    // prove that neither is multiplied in.
    row.code = "1";
    row.coverage = "0";
    sheet.quantities = {"0.00", "0.00", "0.00", "0.00"};
    const InkRunTotals typed = add();
    const InkRunTotals costs = {1.10, 2.20, 3.30, 4.40};  // quote runs 1 to 3, then the job run
    for (std::size_t t = 0; t < typed.size(); ++t)
        EXPECT_NEAR(typed[t], costs[t], 1e-12) << "typed costs, whatever the quantities";
}

TEST_F(InkLookupTest, MixPricesEmptyColoursAtNothingAndConvertsEveryPercentage) {
    row.code = "3";
    row.mixColours = {"Black", "Cyan", "", ""};
    row.mixPercents = {"60", "40", "0.0", "0.0"};
    sheet.quantities = {"1000.00", "2000.00", "0.00", "3000.00"};
    const InkRunTotals totals = add();
    // The mix costs 0.6 x 20 + 0.4 x 30 = 24.00 a unit, or 0.00149688 a sheet, so the runs come to
    // 1.49688, 2.99376, 0 and 4.49064. The fourth quantity is that of the job run.
    const double perSheet = (0.6 * 20 + 0.4 * 30) * 10 * 0.01 * 210 * 297 * 0.000001 / 100;
    EXPECT_NEAR(totals[0], perSheet * 1000, 1e-9);
    EXPECT_NEAR(totals[1], perSheet * 2000, 1e-9);
    EXPECT_EQ(totals[2], 0);
    EXPECT_NEAR(totals[3], perSheet * 3000, 1e-9);

    // The fourth colour is empty and priced at nothing, yet its percentage must still be a number.
    row.mixPercents[3] = "";
    EXPECT_THROW(add(), rtl::EConvertError);
}

TEST_F(InkLookupTest, CoverageAndAreaConvertForEveryRowAndImperialAreasAreConverted) {
    Form4->ComboBox32->setText("Imperial");
    Form4->Edit45->setText("10");
    // The area of 10 becomes 2.04816 under "Imperial", so the first run costs 124.74 / 2.04816,
    // about 60.90.
    EXPECT_NEAR(add()[0], 20 * 10 * 0.01 * 0.06237 * 1000 / 2.04816, 1e-9);

    // Code "14" adds no amount, but bad text in such an ignored row still raises an error. The
    // area is read again on each call, which is why changing it to "lots" takes effect here.
    row.code = "14";
    row.coverage = "";
    EXPECT_THROW(add(), rtl::EConvertError) << "the coverage converts whatever the code";
    row.coverage = "10";
    Form4->Edit45->setText("lots");
    EXPECT_THROW(add(), rtl::EConvertError);
}

TEST_F(InkRowsTest, RunQuantityCountsPrintedSheetsRoundedToTwoDecimals) {
    struct Case {
        const char* name;
        const char* description;
        const char* docketType;
        const char* binding;
        const char* wastage;
        const char* expected;
    };
    // With 2 originals the cards need 1000 x 1.05 x 2 = 2100 sheets. The no. out of 2 is not
    // divided out at this stage. The booklet multiplies by 32 / 4 = 8 and the bound triplicate by
    // 50 x 3 = 150, while 3.3333 % wastage gives 2066.666, rounded to 2066.67.
    const Case cases[] = {
        {"cards", "Business Cards", "", "N.A.", "5", "2100.00"},
        {"booklet of 32 pages", "Booklet", "", "N.A.", "5", "16800.00"},
        {"bound NCR triplicate of 50", "NCR", "Triplicate CB, CBF and CF", "Glued", "5", "315000.00"},
        {"unbound NCR", "NCR", "Triplicate CB, CBF and CF", "N.A.", "5", "2100.00"},
        {"odd wastage", "Business Cards", "", "N.A.", "3.3333", "2066.67"},
    };
    jobs::ItemSlot& slot = jobs::slotStore().slot(1);
    // The slot supplies what the run does not carry, such as originals and pages. Quantity and
    // wastage come from the RunColumn; the slot's own values matter only for the full pass further
    // down.
    slot.setText("ComboBox40", "1000");
    slot.setText("Edit26", "3.3333");
    slot.setText("ComboBox64", "2");
    slot.setText("Edit28", "32");
    for (const Case& c : cases) {
        slot.setText("ComboBox1", c.description);
        slot.setText("ComboBox7", c.docketType);
        slot.setText("ComboBox58", c.binding);
        const costing::RunColumn run{'e', "1000", c.wastage};
        EXPECT_EQ(costing::inkRunQuantity(costing::ItemTexts::stored(1), run), c.expected) << c.name;
    }

    // The rounded count is what is priced: 1 m2 at 100 % of ink 1000.00 a unit over an area of 1.
    fill(Form4->ListBox20, {"N.A.", "Gold"});
    fill(Form4->ListBox20a, {"0.00", "1000.00"});
    Form4->Edit45->setText("1");
    slot.setText("ComboBox22", "1000x1000mm");
    slot.setText("ComboBox49", "1");
    setStored(1, 1, 5, "Gold");
    setStored(1, 1, 6, "100");
    setStored(1, 1, 15, "2");
    // The loop above has left the slot on its last case, unbound business cards, which this pass
    // prices. The row cost is 2066.67 x 1000, the estimate 2066.666 x 1000.
    costing::e_tally_13b("g");
    EXPECT_EQ(storedCost(1, 'e'), "2066670.00");
    EXPECT_EQ(stored(1, 1, 2), "2066666.00") << "the estimate prices the unrounded sheets";
}

TEST_F(InkRowsTest, GlobalModeRefreshesEstimatesAndStoresTheRowOfAutomaticSlots) {
    blackRow(1, 1);                  // estimates 1.64 / 3.27 / 4.91 (first Black), costs at 40.00
    setStored(1, 1, 1, "9.99");      // the job run of a quote slot is never computed
    setStored(1, 2, 15, "1");        // typed
    setStored(1, 2, 2, "5.00");
    setStored(1, 2, 3, "6.00");
    setStored(1, 2, 4, "7.00");
    blackRow(1, 3, "14");            // ignored
    setStored(1, 3, 2, "8.88");
    blackRow(2, 1, "22");
    // Slot 2 becomes a manual quote, so neither its cells nor its total may change although its
    // row has a priced code.
    jobs::slotStore().slot(2).setFlag("RadioButton1", false);
    setStored(2, 1, 2, "1.11");
    jobs::slotStore().slot(2).setText("Edit_e13b", "55.00");
    blackRow(7, 12, "12");
    setStored(7, 12, 2, "7.77");
    Form2->inkCell(4, 3)->setText("4.44");

    costing::e_tally_13b("g");

    EXPECT_EQ(stored(1, 1, 2), "1.64");
    EXPECT_EQ(stored(1, 1, 3), "3.27");
    EXPECT_EQ(stored(1, 1, 4), "4.91");
    EXPECT_EQ(stored(1, 1, 1), "9.99");
    EXPECT_EQ(stored(1, 2, 2), "5.00");
    EXPECT_EQ(stored(1, 3, 2), "8.88");
    // The estimate in the cell uses the first Black, but the stored total uses the last one at
    // 40.00. That is why 8.27 is not 1.64 + 5.00. The amounts are added unrounded: 3.274425 +
    // 5.00.
    EXPECT_EQ(storedCost(1, 'e'), "8.27");   // 3.27 at 40.00 + 5.00
    EXPECT_EQ(storedCost(1, 'f'), "12.55");  // 6.55 + 6.00
    EXPECT_EQ(storedCost(1, 'g'), "16.82");  // 9.82 + 7.00
    EXPECT_EQ(storedCost(1, 'c'), "0.00");

    EXPECT_EQ(stored(2, 1, 2), "1.11") << "manual costing keeps the estimates";
    EXPECT_EQ(storedCost(2, 'e'), "55.00");

    EXPECT_EQ(stored(7, 12, 1), "1.64");
    EXPECT_EQ(stored(7, 12, 2), "7.77") << "a job slot keeps its quote run cells";
    EXPECT_EQ(storedCost(7, 'c'), "3.27");
    EXPECT_EQ(storedCost(7, 'e'), "0.00");

    EXPECT_EQ(Form48->inkCell(4, 3)->Text(), "4.44") << "the window's run cells reach the guided editor";
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(InkRowsTest, LiveModeWritesTheOpenItemInTheEditorAndEstimatesOfOthersInTheStore) {
    openRunEditor(2, true);
    // The window says Cyan while the stored copy says Black. A result of 2.46 rather than 1.64
    // proves that the window was read.
    Form2->inkCell(1, 5)->setText("Cyan");
    Form2->inkCell(1, 15)->setText("2");
    blackRow(2, 1);  // the stored copy of the open item
    blackRow(5, 1);
    jobs::slotStore().slot(5).setText("Edit_e13b", "1.00");

    costing::e_tally_13b("l");

    EXPECT_EQ(Form2->inkCell(1, 2)->Text(), "2.46");  // Cyan at 30.00
    EXPECT_EQ(Form48->inkCell(1, 2)->Text(), "2.46");
    EXPECT_EQ(Form2->Edit_e13b->Text(), "2.46");
    EXPECT_EQ(Form48->Edit_e13b->Text(), "2.46") << "the closing totals copy the cells";
    EXPECT_EQ(stored(2, 1, 2), "0.00") << "the open item is stored when its editor closes";
    EXPECT_EQ(stored(5, 1, 2), "1.64") << "estimates of stored slots refresh in either mode";
    EXPECT_EQ(storedCost(5, 'e'), "1.00") << "the row itself is stored only in mode g";
}

TEST_F(InkRowsTest, LiveModeUnderManualCostingChangesNothingOfTheItem) {
    openRunEditor(8, false);
    Form2->inkCell(1, 5)->setText("Cyan");
    Form2->inkCell(1, 15)->setText("2");
    Form2->inkCell(1, 1)->setText("3.00");
    Form2->Edit_c13b->setText("12.00");
    // SetUp gave slot 8 automatic costing in the store, so this row would be estimated at 1.64 if
    // the pass did not leave out the stored copy of the open item.
    blackRow(8, 1);

    costing::e_tally_13b("l");

    EXPECT_EQ(Form2->inkCell(1, 1)->Text(), "3.00");
    EXPECT_EQ(Form2->Edit_c13b->Text(), "12.00");
    EXPECT_EQ(stored(8, 1, 1), "0.00");
    EXPECT_EQ(storedCost(8, 'c'), "0.00");
}

TEST_F(InkRowsTest, GuidedEditorItemIsPricedFromTheRunDetailsWindow) {
    // Only the guided editor is shown, but the ink texts are entered in Form2. The results must
    // appear in both windows and leave the stored slot 9 alone.
    Form48->setCaption(jobs::SlotTitle(9));
    Form1->GuidedEditorShown = true;
    chooseCosting(Form2->RadioButton7);
    chooseCosting(Form48->RadioButton7);
    Form2->inkCell(3, 5)->setText("Black");
    Form2->inkCell(3, 15)->setText("2");

    costing::e_tally_13b("l");

    EXPECT_EQ(Form2->inkCell(3, 1)->Text(), "1.64");
    EXPECT_EQ(Form48->inkCell(3, 1)->Text(), "1.64");
    EXPECT_EQ(Form2->Edit_c13b->Text(), "3.27");
    EXPECT_EQ(stored(9, 3, 1), "0.00");
}

TEST_F(InkRowsTest, ErrorInRowFiveOfQuoteThreeStopsWhereItStands) {
    for (int slotNumber : {1, 2, 3, 4})
        for (int row = 1; row <= 6; ++row) blackRow(slotNumber, row);
    // Slots and rows are worked in rising order, and a row is converted before its cells are
    // written. Work finished before the bad text stays, with no rollback: row 4 of slot 3 keeps
    // its estimate, while row 5, row 6 and slot 4 are untouched.
    setStored(3, 5, 6, "ten");
    Form2->inkCell(1, 2)->setText("6.66");
    Form48->inkCell(1, 2)->setText("7.77");

    EXPECT_THROW(costing::e_tally_13b("g"), rtl::EConvertError);

    EXPECT_EQ(stored(1, 6, 4), "4.91");
    EXPECT_EQ(stored(2, 6, 4), "4.91");
    EXPECT_EQ(stored(3, 4, 4), "4.91");
    EXPECT_EQ(stored(3, 5, 2), "0.00");
    EXPECT_EQ(stored(3, 6, 2), "0.00");
    EXPECT_EQ(stored(4, 1, 2), "0.00");
    EXPECT_EQ(storedCost(3, 'e'), "0.00");
    EXPECT_EQ(storedCost(4, 'e'), "0.00");
    EXPECT_EQ(Form48->inkCell(1, 2)->Text(), "7.77") << "the guided editor is not refreshed";
}

TEST_F(InkRowsTest, ZeroCoverageAreaOrNoOutPricesNothingAndTellsOnce) {
    struct Case {
        const char* area;
        const char* noOut;
        const char* warning;
    };
    // When both values are zero, only the warning for the area appears.
    const Case cases[] = {{"0", "2", kAreaWarning}, {"0.0", "0", kAreaWarning}, {"400", "0", kNoOutWarning}};
    for (const Case& c : cases) {
        // The box texts pile up over the cases, so the count taken here marks where those of this
        // case begin.
        const std::size_t shown = boxTexts().size();
        Form4->Edit45->setText(c.area);
        // One quote and one job slot each hold a single colour row, a mix row and a typed row.
        // Four rows meet the zero, yet one warning is expected for the whole pass.
        for (int slotNumber : {1, 7}) {
            jobs::slotStore().slot(slotNumber).setText("ComboBox49", c.noOut);
            blackRow(slotNumber, 1);
            setStored(slotNumber, 2, 15, "3");
            setStored(slotNumber, 2, 7, "Black");
            setStored(slotNumber, 2, 11, "100");
            setStored(slotNumber, 3, 15, "1");
            setStored(slotNumber, 3, 1, "2.50");
            setStored(slotNumber, 3, 2, "2.50");
        }
        costing::e_tally_13b("g");
        EXPECT_EQ(stored(1, 1, 2), "0.00") << c.area << " " << c.noOut;
        EXPECT_EQ(stored(7, 2, 1), "0.00");
        EXPECT_EQ(storedCost(1, 'e'), "2.50") << "typed costs still count";
        EXPECT_EQ(storedCost(7, 'c'), "2.50");
        const std::vector<std::string> all = boxTexts();
        const std::vector<std::string> boxes(all.begin() + static_cast<std::ptrdiff_t>(shown), all.end());
        EXPECT_EQ(boxes, std::vector<std::string>{c.warning});
    }
}

}  // namespace
}  // namespace costing_test
