/*
 * Checks six costing rows (guillotining, collating, folding, drilling, binding, die cutting) by
 * running a tally and comparing the cost text it leaves. SetUp gives the stored slots and the Run
 * Details window one neutral item with zero rates, so a test states just what its sum depends on.
 * Costs land in cells named by run letter and row key: e, f and g for a quote's three quantities,
 * c for a job's one. Table cases go through priceQuote1 in mode g; open-item tests make a window
 * hold a slot, fill the editor, then tally in mode l.
 */
#include "costing/tallies.h"

#include "costing/item_cells.h"
#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace costing_test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
using Tally = void (*)(const std::string&);

// An item that no row of this file prices: one unbound business card per copy, 1000 in every run,
// no wastage, every choice "No"; the same texts in every slot and in the Run Details window.
const Fields& plainItem() {
    // ComboBox40, 42 and 43 are a quote's three quantities, with their wastage percentages in
    // Edit26, Edit26b and Edit26c; a job uses ComboBox21 with Edit26d. ComboBox64 counts the
    // originals. ComboBox20 and ComboBox49 are the pieces out of a stock sheet and a printed
    // sheet, ComboBox46 and ComboBox51 the cuts made in each.
    static const Fields fields = {
        {"ComboBox40", "1000"},   {"ComboBox42", "1000"},   {"ComboBox43", "1000"},  {"ComboBox21", "1000"},
        {"Edit26", "0"},          {"Edit26b", "0"},         {"Edit26c", "0"},        {"Edit26d", "0"},
        {"ComboBox64", "1"},      {"ComboBox1", "Business Cards"}, {"ComboBox58", "N.A."},
        {"ComboBox25", "1"},      {"Edit28", "16"},         {"ComboBox7", "Duplicate CB and CF"},
        {"ComboBox59", "0"},      {"ComboBox2", "Bond 80gsm"}, {"ComboBox41", "Offset"},
        {"ComboBox20", "1"},      {"ComboBox49", "1"},      {"ComboBox46", "0"},     {"ComboBox51", "0"},
        {"Edit38", "0"},          {"ComboBox12", "No"},     {"ComboBox57", "None"},  {"ComboBox30", "No"},
        {"ComboBox26", "No"},     {"ComboBox13", "No"},     {"Edit13", "0.00"},      {"Edit14", "0.00"},
    };
    return fields;
}

// Adds the neutral starting state and the helpers that change it. The helpers are static because
// they work on the shared slot store and windows, not on the fixture object.
class CuttingRowsTest : public CostingTest {
protected:
    void SetUp() override {
        host->setAutoOk(true);
        for (int n = 1; n <= jobs::kSlotCount; ++n) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(n);
            setSlot(n, plainItem());
            // RadioButton1 stands for automatic costing of a quote and RadioButton7 of a job. Both
            // are set, so a slot is priced automatically whichever kind it is.
            slot.setFlag("RadioButton1", true);
            slot.setFlag("RadioButton7", true);
            // Result cells start at a known text. A later "0.00" can therefore mean written or
            // untouched, so tests that must tell the two apart store something like 9.99 first.
            for (const std::string& key : costing::CostCells::rowKeys())
                for (char c : std::string("efgc"))
                    if (key != "20") slot.setText(std::string("Edit_") + c + key, "0.00");
        }
        setEditor(plainItem());
        // With the rates at zero, a cost comes just from the rates a test sets itself.
        for (forms::TEdit* rate : {Form9->Edit1, Form9->Edit32, Form9->Edit28, Form9->Edit16, Form9->Edit17,
                                   Form9->Edit21, Form9->Edit22, Form9->Edit15, Form9->Edit20})
            rate->setText("0.00");
        // Metric units, a guillotine lift of 100 mm, a drill height of 50 mm and a folding machine
        // that makes one fold at a time. Tests that depend on other limits set them again.
        Form4->ComboBox32->setText("Metric");
        Form4->Edit4->setText("100");
        Form4->Edit159->setText("50");
        Form4->ComboBox50->setText("1");
        // Names and weights are parallel lists, matched by position. Bond comes first, which
        // matters to the cases where a missing stock takes the first weight.
        fill(Form4->ListBox1, {"Bond 80gsm", "Board 300gsm"});
        fill(Form4->ListBox1e, {"80", "300"});
        // Offset keeps the default method; Roll is the wide format press that the cutting-hours
        // test selects.
        setPresses({{"Offset"}, {"Roll", "Wide Format Printing"}});
        fill(Form4->ListBox28, {"N.A.", "Perfect Bound", "Wire-O"});
        // Set-up cost and cost per unit, matched by position to the bindings above: Perfect Bound
        // is 15.00 plus 0.0125 for each unit.
        fill(Form4->ListBox28a, {"0.00", "15.00", "0.00"});
        fill(Form4->ListBox28b, {"0.0000", "0.0125", "10.0000"});
    }

    // Writes just the fields listed and leaves the slot's others as they are, so calls can be
    // layered and the last one wins.
    static void setSlot(int slotNumber, const Fields& fields) {
        for (const auto& [name, value] : fields) jobs::slotStore().slot(slotNumber).setText(name, value);
    }
    // Each name must be one that the window's field() finds, as the result is used directly.
    // Unlike setField, it leaves the change handlers attached.
    static void setEditor(const Fields& fields) {
        for (const auto& [name, value] : fields) Form2->field(name)->setText(value);
    }
    static std::string stored(int slotNumber, const std::string& cell) {
        return jobs::slotStore().slot(slotNumber).text(cell);
    }

    // The Run Details window holds the slot, under "Automatic Costing" or not.
    static void openRunEditor(int slotNumber, bool automatic = true) {
        // The caption tells which slot the window holds and the flag that the window is open; a
        // test needs both before it tallies the open item. The radio pair depends on the slot: 1
        // and 2 for a quote, 7 and 8 for a job.
        Form2->setCaption(jobs::SlotTitle(slotNumber));
        Form1->RunEditorShown = true;
        const bool quote = jobs::isQuoteSlot(slotNumber);
        chooseCosting(automatic ? (quote ? Form2->RadioButton1 : Form2->RadioButton7)
                                : (quote ? Form2->RadioButton2 : Form2->RadioButton8));
    }

    // Quote 1 priced in mode "g": the plain item, then the base fields, then the case's own.
    static std::string priceQuote1(Tally tally, const Fields& base, const Fields& fields, const std::string& cell) {
        // Going back to the plain item first keeps one case's fields out of the next. That works
        // for the fields plainItem lists; a case that set another field would leave it behind.
        setSlot(1, plainItem());
        setSlot(1, base);
        setSlot(1, fields);
        tally("g");
        return stored(1, cell);
    }
};

// --- Guillotining --------------------------------------------------------------------------

// The first worked example: 2200 sheets of 300 gsm, 4 printed sheets of a stock sheet, 8 items of a
// printed sheet: piles of 30.9375 mm (stock) and 123.75 mm (printed).
const Fields kGuillotined = {{"ComboBox40", "1000"}, {"Edit26", "10"},       {"ComboBox64", "2"},
                             {"ComboBox2", "Board 300gsm"}, {"ComboBox20", "4"}, {"ComboBox49", "8"},
                             {"ComboBox46", "4"},    {"ComboBox51", "6"}};

// The lift and its unit are settings rather than fields of the item, so the test writes them to
// the settings window before pricing.
struct GuillotineCase {
    const char* what;
    Fields fields;
    std::string lift, units, expected;
};

// Worked example: 1000 copies, 10 % wastage and 2 originals make 2200; 8 out gives 275 printed
// sheets and 4 out of those 68.75 stock sheets, at 0.45 mm each. A 100 mm lift takes the stock
// pile in 1 lift and the printed pile in 2: 4 x 1 + 6 x 2 = 16 cuts at 0.50, plus 12.00 set-up, is
// 20.00. A 60 mm lift needs 3 printed lifts: 22 cuts, 23.00.
TEST_F(CuttingRowsTest, GuillotiningCountsEveryCutThroughEveryLiftOfBothPiles) {
    const GuillotineCase cases[] = {
        {"worked example, 100 mm lift", {}, "100", "Metric", "20.00"},
        {"worked example, 60 mm lift: 3 printed lifts", {}, "60", "Metric", "23.00"},
        {"imperial lift of 4 inches is 101.6 mm", {}, "4", "Imperial", "20.00"},
        {"no cuts at all: no set-up either", {{"ComboBox46", "0"}, {"ComboBox51", "0"}}, "100", "Metric", "0.00"},
        {"no stock cuts: set-up and printed cuts", {{"ComboBox46", "0"}}, "100", "Metric", "18.00"},
        {"sheets out 0: both piles empty", {{"ComboBox20", "0"}}, "100", "Metric", "14.00"},
        {"no. out 0.0 counts as 0", {{"ComboBox49", "0.0"}}, "100", "Metric", "14.00"},
        {"envelopes are not guillotined", {{"ComboBox1", "Envelopes"}}, "100", "Metric", "0.00"},
        {"a magazine of 32 pages is 8 sheets", {{"ComboBox1", "Magazine"}, {"Edit28", "32"}},
         "100", "Metric", "48.00"},
        {"an unbound NCR set is one sheet",
         {{"ComboBox1", "NCR"}, {"ComboBox7", "Quad CB, CBF, CBF and CF"}, {"ComboBox25", "50"}},
         "100", "Metric", "20.00"},
        {"a stock gone from the list weighs as the first", {{"ComboBox2", "Gone 300gsm"}}, "100", "Metric",
         "17.00"},
    };
    // Edit32 is the price of one cut and Edit1 the set-up. An empty stock pile still counts one
    // lift and an empty printed pile none, hence 12.00 + 4 x 0.50 = 14.00 in the two cases with a
    // zero.
    Form9->Edit32->setText("0.50");
    Form9->Edit1->setText("12.00");
    for (const GuillotineCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form4->Edit4->setText(c.lift);
        Form4->ComboBox32->setText(c.units);
        EXPECT_EQ(priceQuote1(costing::e_tally_9, kGuillotined, c.fields, "Edit_e9"), c.expected);
    }
    // The cases with 0 sheets out or 0 items out price an empty pile without a message, unlike the
    // collating row.
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(CuttingRowsTest, GuillotiningExactMultiplesAddAStockLiftButNoPrintedLift) {
    // 500 sheets of 80 gsm at 0.12 mm are exactly 60 mm. The stock pile counts 60 / 60 + 1 = 2
    // lifts and the printed pile 1, so one cut in each makes 3 cuts at 1.00.
    Form4->Edit4->setText("60");
    Form9->Edit32->setText("1.00");
    const Fields item = {{"ComboBox40", "500"}, {"ComboBox46", "1"}, {"ComboBox51", "1"}};
    EXPECT_EQ(priceQuote1(costing::e_tally_9, item, {}, "Edit_e9"), "3.00");
}

// Hours per copy times copies with wastage, at the hourly rate: 0.05 x 200 x 1.05 = 10.5 hours at
// 40.00 is 420.00. The 12.00 set-up is there to show that it is not added for a wide format press.
TEST_F(CuttingRowsTest, GuillotiningWideFormatIsPricedByCuttingHours) {
    Form9->Edit28->setText("40.00");
    Form9->Edit1->setText("12.00");
    const Fields item = {{"ComboBox41", "Roll"}, {"Edit38", "0.05"}, {"ComboBox40", "200"},
                         {"ComboBox42", "0"},    {"Edit26", "5"}};
    EXPECT_EQ(priceQuote1(costing::e_tally_9, item, {}, "Edit_e9"), "420.00") << "cut counts of 0 do not zero it";
    EXPECT_EQ(stored(1, "Edit_f9"), "0.00") << "a quantity of 0 is written as 0.00";
    EXPECT_EQ(priceQuote1(costing::e_tally_9, item, {{"ComboBox1", "Fancy Envelopes"}}, "Edit_e9"), "0.00");

    // A text the tally could not produce by chance, so the check below shows that the stored slot
    // was left alone.
    setSlot(1, {{"Edit_e9", "7.77"}});
    openRunEditor(9);
    // Slot 9 is a job, so the quantity goes in ComboBox21 and the cost in Edit_c9: 0.10 x 100 = 10
    // hours at 40.00.
    setEditor({{"ComboBox41", "Roll"}, {"Edit38", "0.10"}, {"ComboBox21", "100"}});
    costing::e_tally_9("l");
    EXPECT_EQ(Form2->Edit_c9->Text(), "400.00");
    EXPECT_EQ(stored(9, "Edit_c9"), "0.00") << "the open slot is stored when its editor closes";
    EXPECT_EQ(stored(1, "Edit_e9"), "7.77") << "mode l drops the stored slots' results";

    chooseCosting(Form2->RadioButton8);
    Form2->Edit_c9->setText("5.00");
    costing::e_tally_9("l");
    EXPECT_EQ(Form2->Edit_c9->Text(), "5.00") << "manual costing keeps the typed cost";
}

// Same item and sum as the worked example, but the fields stand just in the window while slot 2
// still holds the plain item. A result of 20.00 thus proves where the tally read.
TEST_F(CuttingRowsTest, GuillotiningTheOpenItemReadsTheRunDetailsWindow) {
    Form9->Edit32->setText("0.50");
    Form9->Edit1->setText("12.00");
    openRunEditor(2);
    setEditor(kGuillotined);
    costing::e_tally_9("l");
    EXPECT_EQ(Form2->Edit_e9->Text(), "20.00");
    EXPECT_EQ(stored(2, "Edit_e9"), "0.00");

    // Changing the type alone must bring the shown cost back to 0.00, so a cost from the earlier
    // tally cannot linger.
    setEditor({{"ComboBox1", "Envelopes"}});
    costing::e_tally_9("l");
    EXPECT_EQ(Form2->Edit_e9->Text(), "0.00");
}

TEST_F(CuttingRowsTest, GuillotineLiftOfZeroIsToldOnceAndPricesNothing) {
    Form4->Edit4->setText("0");
    Form9->Edit1->setText("12.00");
    // Two quotes and a job all run into the zero lift, yet one message is expected for the whole
    // tally. The 9.99 texts show that zero is really written, and the 12.00 set-up is not charged.
    for (int n : {1, 2, 8}) setSlot(n, kGuillotined);
    setSlot(1, {{"Edit_e9", "9.99"}});
    setSlot(8, {{"Edit_c9", "9.99"}});
    costing::e_tally_9("g");
    EXPECT_EQ(stored(1, "Edit_e9"), "0.00");
    EXPECT_EQ(stored(8, "Edit_c9"), "0.00");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Warning: the Maximum Height of Paper in Guillotine is 0, so the "
                                                   "Guillotining cost is 0.00"});
}

// Slots are priced in order: slot 2 has its 20.00 before slot 4 throws, and that result stays.
// Slot 3 would cost 20.00 as well if it were automatic.
TEST_F(CuttingRowsTest, GuillotiningLeavesManualSlotsAndStopsAtABadText) {
    Form9->Edit32->setText("0.50");
    Form9->Edit1->setText("12.00");
    for (int n : {2, 3, 4}) setSlot(n, kGuillotined);
    jobs::slotStore().slot(3).setFlag("RadioButton1", false);
    jobs::slotStore().slot(4).setText("ComboBox46", "four");
    EXPECT_THROW(costing::e_tally_9("g"), rtl::EConvertError);
    EXPECT_EQ(stored(2, "Edit_e9"), "20.00");
    EXPECT_EQ(stored(3, "Edit_e9"), "0.00") << "manual costing";
    EXPECT_EQ(stored(4, "Edit_e9"), "0.00");
}

// --- Collating ------------------------------------------------------------------------------

struct PricedCase {
    // For rows whose cases vary just the item; the rates are the same for the whole table.
    const char* what;
    Fields fields;
    std::string expected;
};

// Sets are copies with wastage times originals, divided by the number out: 1000 x 1.05 x 2 / 4 =
// 525. At 20.00 a thousand plus 10.00 set-up that is 20.50. An NCR pad of 50 leaves multiplies the
// sets to 26250, which gives 535.00. The kind is matched on the exact text, so a trailing blank
// loses the leaves.
TEST_F(CuttingRowsTest, CollatingPricesTheSetsOfEachRun) {
    const PricedCase cases[] = {
        {"worked example", {}, "20.50"},
        {"NCR counts its leaves per pad", {{"ComboBox1", "NCR"}, {"ComboBox25", "50"}}, "535.00"},
        {"NCR with a trailing blank is no docket kind", {{"ComboBox1", "NCR "}, {"ComboBox25", "50"}}, "20.50"},
        {"Docket Book (singular) is no docket kind", {{"ComboBox1", "Docket Book"}, {"ComboBox25", "50"}}, "20.50"},
        {"a quantity of 0 costs the set-up", {{"ComboBox40", "0"}}, "10.00"},
        {"only exactly Yes is collated", {{"ComboBox30", "yes"}}, "0.00"},
    };
    const Fields collated = {{"ComboBox30", "Yes"}, {"Edit26", "5"}, {"ComboBox49", "4"}, {"ComboBox64", "2"}};
    Form9->Edit16->setText("10.00");
    Form9->Edit17->setText("20.00");
    for (const PricedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(priceQuote1(costing::e_tally_10, collated, c.fields, "Edit_e10"), c.expected);
    }
}

TEST_F(CuttingRowsTest, CollatingRoundsTheSetsBeforeTheRate) {
    // The high rate makes the rounding visible: 1 x 1.10 / 3 = 0.3667 sets are rounded to 0.37,
    // which at 100.00 a set is 37.00. Rounding at the end would give 36.67.
    Form9->Edit17->setText("100000.00");
    const Fields item = {{"ComboBox30", "Yes"}, {"Edit26", "10"}, {"ComboBox40", "1"}, {"ComboBox49", "3"}};
    EXPECT_EQ(priceQuote1(costing::e_tally_10, item, {}, "Edit_e10"), "37.00");
}

TEST_F(CuttingRowsTest, CollatingNoOutOfZeroIsToldOnceAndPricesNothing) {
    Form9->Edit16->setText("10.00");
    // Slot 2 is not collated yet, so the zero divisor must pass in silence. Turning collating on
    // below brings one message for the slot's three runs, and no set-up is charged.
    setSlot(2, {{"ComboBox49", "0"}});
    costing::e_tally_10("g");
    EXPECT_TRUE(boxTexts().empty()) << "an item that is not collated divides by nothing";

    setSlot(2, {{"ComboBox30", "Yes"}});
    costing::e_tally_10("g");
    EXPECT_EQ(stored(2, "Edit_e10"), "0.00");
    EXPECT_EQ(stored(2, "Edit_g10"), "0.00");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Warning: the No. out of Printed Sheet is 0, so the Collating cost is 0.00"});
}

TEST_F(CuttingRowsTest, CollatingInTheGuidedEditorWritesTheRunDetailsCells) {
    Form9->Edit16->setText("10.00");
    // The guided window holds the slot here, but the item's fields are still read from the Run
    // Details window and the cost is written there. With no rate per thousand set, the cost is the
    // 10.00 set-up alone.
    Form48->setCaption(jobs::SlotTitle(4));
    Form1->GuidedEditorShown = true;
    chooseCosting(Form2->RadioButton1);
    setEditor({{"ComboBox30", "Yes"}});
    costing::e_tally_10("l");
    EXPECT_EQ(Form2->Edit_e10->Text(), "10.00");
    EXPECT_EQ(Form48->Edit_e10->Text(), "10.00") << "the closing totals mirror the cells";
    EXPECT_EQ(stored(4, "Edit_e10"), "0.00");
}

// --- Folding --------------------------------------------------------------------------------

TEST_F(CuttingRowsTest, FoldingWorkedExamples) {
    Form9->Edit21->setText("10.00");
    Form9->Edit22->setText("5.00");
    // Each run has its own quantity and wastage. Two folds on a one-fold machine are 2 passes, so
    // the first run is 1000 x 1.05 x 2 = 2100 units at 5.00 a thousand plus 10.00, which is 20.50.
    // The second has 5200 units and the third 10300.
    setSlot(1, {{"ComboBox12", "2"}, {"ComboBox40", "1000"}, {"ComboBox42", "2500"}, {"ComboBox43", "5000"},
                {"Edit26", "5"},     {"Edit26b", "4"},       {"Edit26c", "3"}});
    // A job with 2 originals and one fold: 500 x 1.10 x 2 = 1100 units, 5.50 plus the 10.00
    // set-up.
    setSlot(7, {{"ComboBox21", "500"}, {"Edit26d", "10"}, {"ComboBox12", "1"}, {"ComboBox64", "2"}});
    costing::e_tally_12("g");
    EXPECT_EQ(stored(1, "Edit_e12"), "20.50");
    EXPECT_EQ(stored(1, "Edit_f12"), "36.00");
    EXPECT_EQ(stored(1, "Edit_g12"), "61.50");
    EXPECT_EQ(stored(7, "Edit_c12"), "15.50");
    EXPECT_EQ(stored(2, "Edit_e12"), "0.00") << "folds No";

    // 32 pages in 8 page sections are 4 sections, and 3 folds on a two-fold machine are 2 passes:
    // 1050 x 4 x 2 = 8400 units, 42.00 plus 10.00 set-up.
    const Fields booklet = {{"ComboBox1", "Booklet"}, {"Edit28", "32"}, {"ComboBox57", "8 Page"},
                            {"ComboBox12", "3"},      {"Edit26", "5"}};
    Form4->ComboBox50->setText("2");
    setSlot(2, booklet);
    costing::e_tally_12("g");
    EXPECT_EQ(stored(2, "Edit_e12"), "52.00");

    // The same booklet priced as the open item, so stored and open pricing are held to one result.
    openRunEditor(3);
    setEditor(booklet);
    costing::e_tally_12("l");
    EXPECT_EQ(Form2->Edit_e12->Text(), "52.00") << "both roads give the same cost";
    EXPECT_EQ(stored(3, "Edit_e12"), "0.00");
}

// The machine's folds per pass are a setting, so they stand apart from the item's fields.
struct FoldingCase {
    const char* what;
    std::string machineFolds;
    Fields fields;
    std::string expected;
};

// With no set-up and 1000.00 per 1000 units, the cost reads as the units.
TEST_F(CuttingRowsTest, FoldingCountsPassesAndBookSections) {
    // Passes are the folds divided by the machine's folds, rounded up: 7 folds on a 6-fold machine
    // take 2. Sections are left as fractions, so 36 pages at 16 a section are 2.25 and cost
    // 225.00. Without an imposition a booklet counts as one section.
    const FoldingCase cases[] = {
        {"6-fold machine, 1 fold", "6", {{"ComboBox12", "1"}}, "100.00"},
        {"6-fold machine, 6 folds", "6", {{"ComboBox12", "6"}}, "100.00"},
        {"6-fold machine, 7 folds", "6", {{"ComboBox12", "7"}}, "200.00"},
        {"6-fold machine, 8 folds", "6", {{"ComboBox12", "8"}}, "200.00"},
        {"2-fold machine, 3 folds", "2", {{"ComboBox12", "3"}}, "200.00"},
        {"1-fold machine, 8 folds", "1", {{"ComboBox12", "8"}}, "800.00"},
                {"folds No", "1", {{"ComboBox12", "No"}}, "0.00"},
        {"Booklet at 16 Page", "1", {{"ComboBox1", "Booklet"}, {"Edit28", "32"}, {"ComboBox57", "16 Page"}},
         "200.00"},
        {"Booklet without imposition", "1", {{"ComboBox1", "Booklet"}, {"Edit28", "32"}}, "100.00"},
        {"sections are not rounded", "1", {{"ComboBox1", "Booklet"}, {"Edit28", "36"}, {"ComboBox57", "16 Page"}},
         "225.00"},
        {"booklet in lower case is no book", "1",
         {{"ComboBox1", "booklet"}, {"Edit28", "32"}, {"ComboBox57", "16 Page"}}, "100.00"},
        {"docket books ignore leaves and parts", "1",
         {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox25", "50"},
          {"ComboBox58", "Perfect Bound"}},
         "100.00"},
    };
    Form9->Edit22->setText("1000.00");
    for (const FoldingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form4->ComboBox50->setText(c.machineFolds);
        EXPECT_EQ(priceQuote1(costing::e_tally_12, {{"ComboBox12", "1"}, {"ComboBox40", "100"}}, c.fields,
                              "Edit_e12"),
                  c.expected);
    }
}

TEST_F(CuttingRowsTest, FoldingRoundsTheUnitsAndChargesTheSetUpAtQuantityZero) {
    // At 100.00 a unit, 1 copy with 0.4 % wastage is 1.004 units, rounded to 1.00 before the rate;
    // unrounded it would cost 100.40.
    Form9->Edit22->setText("100000.00");
    EXPECT_EQ(priceQuote1(costing::e_tally_12, {{"ComboBox12", "1"}, {"ComboBox40", "1"}, {"Edit26", "0.4"}}, {},
                          "Edit_e12"),
              "100.00");
    Form9->Edit21->setText("10.00");
    // An item that is to be folded pays the set-up even with no copies. The same goes for the text
    // "0" in the folds field, whereas "No" costs nothing.
    EXPECT_EQ(priceQuote1(costing::e_tally_12, {{"ComboBox12", "2"}, {"ComboBox40", "0"}}, {}, "Edit_e12"), "10.00");
    EXPECT_EQ(priceQuote1(costing::e_tally_12, {{"ComboBox12", "0"}}, {}, "Edit_e12"), "10.00") << "0 folds, 0 passes";
}

TEST_F(CuttingRowsTest, FoldingMachineOfZeroFoldsIsToldOnceAndPricesNothing) {
    Form4->ComboBox50->setText("0");
    Form9->Edit21->setText("10.00");
    costing::e_tally_12("g");
    EXPECT_TRUE(boxTexts().empty()) << "nothing is folded, so nothing divides";

    // One quote and one job now need the machine. They share a single message, and the 10.00
    // set-up is left out of both.
    setSlot(3, {{"ComboBox12", "2"}});
    setSlot(9, {{"ComboBox12", "1"}});
    costing::e_tally_12("g");
    EXPECT_EQ(stored(3, "Edit_e12"), "0.00");
    EXPECT_EQ(stored(9, "Edit_c12"), "0.00");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Warning: the No. of Folds the Folding Machine can Process at a "
                                                   "time is 0, so the Folding cost is 0.00"});
}

// --- Drilling -------------------------------------------------------------------------------

struct DrillingCase {
    const char* what;
    Fields fields;
    std::string height, units, expected;
};

// The pile is leaves times 0.12 mm for 80 gsm, and the passes are the whole heights in it plus
// one. Worked example: 1050 x 0.12 = 126 mm over 50 mm gives 3 passes at 2.00 plus 10.00 set-up,
// 16.00. A pile of exactly two heights still takes 3, and an empty one takes 1. The bound docket
// has 10 x 50 x 3 = 1500 leaves, 180 mm, 4 passes.
TEST_F(CuttingRowsTest, DrillingChargesEveryPassThroughThePile) {
    const DrillingCase cases[] = {
        {"worked example: a 126 mm pile takes 3 passes", {}, "50", "Metric", "16.00"},
        {"not drilled", {{"ComboBox26", "No"}}, "50", "Metric", "0.00"},
        {"a quantity of 0 still takes one pass", {{"ComboBox40", "0"}}, "50", "Metric", "12.00"},
        {"a pile of exactly twice the height takes 3 passes", {{"Edit26", "0"}}, "60", "Metric", "16.00"},
        {"an imperial height of 2 inches is 50.8 mm", {}, "2", "Imperial", "16.00"},
        {"any text but Metric is imperial", {}, "2", "metric", "16.00"},
        {"a bound triplicate docket counts 150 leaves",
         {{"Edit26", "0"}, {"ComboBox40", "10"}, {"ComboBox1", "Docket Books"},
          {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox25", "50"}, {"ComboBox58", "Perfect Bound"}},
         "50", "Metric", "18.00"},
        {"an unbound docket counts one leaf",
         {{"Edit26", "0"}, {"ComboBox40", "10"}, {"ComboBox1", "Docket Books"},
          {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox25", "50"}},
         "50", "Metric", "12.00"},
        {"32 pages of Booklets are 8 leaves", {{"Edit26", "0"}, {"ComboBox40", "100"}, {"ComboBox1", "Booklets"},
                                               {"Edit28", "32"}}, "50", "Metric", "14.00"},
        {"3 originals triple the pile", {{"ComboBox64", "3"}}, "50", "Metric", "26.00"},
        {"the stock's own weight", {{"ComboBox2", "Board 300gsm"}}, "50", "Metric", "30.00"},
        {"a stock gone from the list weighs as the first", {{"ComboBox2", "Gone"}}, "50", "Metric", "16.00"},
    };
    // Edit20 is the price of a pass and Edit15 the set-up.
    Form9->Edit20->setText("2.00");
    Form9->Edit15->setText("10.00");
    for (const DrillingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form4->Edit159->setText(c.height);
        Form4->ComboBox32->setText(c.units);
        const Fields drilled = {{"ComboBox26", "Yes"}, {"Edit26", "5"}, {"ComboBox40", "1000"}};
        EXPECT_EQ(priceQuote1(costing::e_tally_13, drilled, c.fields, "Edit_e13"), c.expected);
    }
}

// The drilling row differs from the guillotining and binding rows here: mode l also writes the
// stored slots. Both items have 120 mm piles, so 3 passes at 1.00 plus 10.00 set-up make 13.00.
TEST_F(CuttingRowsTest, DrillingRefreshesStoredSlotsInEitherMode) {
    Form9->Edit15->setText("10.00");
    setSlot(5, {{"ComboBox26", "Yes"}});
    openRunEditor(2);
    setEditor({{"ComboBox26", "Yes"}});
    Form9->Edit20->setText("1.00");
    costing::e_tally_13("l");
    EXPECT_EQ(stored(5, "Edit_e13"), "13.00");
    EXPECT_EQ(Form2->Edit_e13->Text(), "13.00");
    EXPECT_EQ(stored(2, "Edit_e13"), "0.00") << "the open slot's stored texts wait for its OK";
}

TEST_F(CuttingRowsTest, DrillHeightOfZeroIsToldOnceForDrilledRunsOnly) {
    Form4->Edit159->setText("0");
    costing::e_tally_13("g");
    EXPECT_TRUE(boxTexts().empty());
    // One quote and one job are drilled, and the zero height is told once for both. The tally
    // before this had nothing to drill and so nothing to tell.
    setSlot(4, {{"ComboBox26", "Yes"}});
    setSlot(10, {{"ComboBox26", "Yes"}});
    costing::e_tally_13("g");
    EXPECT_EQ(stored(4, "Edit_f13"), "0.00");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Warning: the Maximum Height of Paper in Drill is 0, so the Drilling cost is 0.00"});
}

// --- Binding --------------------------------------------------------------------------------

TEST_F(CuttingRowsTest, BindingPricesBoundItemsAtTheProcessRates) {
    // Perfect Bound: 2500 x 1.04 x 2 = 5200 units at 0.0125 are 65.00, plus 15.00 set-up. Wire-O
    // has no set-up: 333 x 1.033 = 343.989 is rounded to 343.99 units before the 10.00 rate, which
    // gives 3439.90.
    const PricedCase cases[] = {
        {"worked example", {{"ComboBox58", "Perfect Bound"}, {"ComboBox40", "2500"}, {"Edit26", "4"},
                            {"ComboBox64", "2"}}, "80.00"},
        {"units are rounded before the rate",
         {{"ComboBox58", "Wire-O"}, {"ComboBox40", "333"}, {"Edit26", "3.3"}}, "3439.90"},
        {"a quantity of 0 costs the set-up", {{"ComboBox58", "Perfect Bound"}, {"ComboBox40", "0"}}, "15.00"},
        {"N.A. is not bound", {{"ComboBox58", "N.A."}}, "0.00"},
    };
    for (const PricedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(priceQuote1(costing::e_tally_13c, {}, c.fields, "Edit_e13c"), c.expected);
    }
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(CuttingRowsTest, BindingMissingFromTheSettingsIsWarnedOnceAndNotPricedAsTheFirst) {
    // The first binding gets a set-up of 5.00, so that falling back to the first entry would show
    // as 5.00 instead of 0.00.
    Form4->ListBox28a->Items().Assign(std::vector<std::string>{"5.00", "15.00", "0.00"});
    setSlot(1, {{"ComboBox58", "Spiral"}});
    setSlot(2, {{"ComboBox58", "Please Select..."}});
    setSlot(8, {{"ComboBox58", "Spiral"}});
    setSlot(1, {{"Edit_e13c", "9.99"}});
    // Tallying in mode l first shows that it gives no warning. In mode g, Spiral is missing in
    // slots 1 and 8 but is named once; the other missing name gets its own message.
    costing::e_tally_13c("l");
    EXPECT_TRUE(boxTexts().empty()) << "results that mode l drops have nothing to tell";
    costing::e_tally_13c("g");
    EXPECT_EQ(stored(1, "Edit_e13c"), "0.00");
    EXPECT_EQ(stored(2, "Edit_g13c"), "0.00");
    EXPECT_EQ(stored(8, "Edit_c13c"), "0.00");
    const std::string tail = " has been removed from the settings. Please add this again so the cost can be calculated";
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please note the Spiral binding" + tail,
                                                    "Please note the Please Select... binding" + tail}));
}

TEST_F(CuttingRowsTest, BindingWritesStoredSlotsInModeGOnlyAndHonoursTheGuidedEditorsRadio) {
    setSlot(5, {{"ComboBox58", "Perfect Bound"}});
    Form48->setCaption(jobs::SlotTitle(4));
    Form1->GuidedEditorShown = true;
    // The two windows are set apart on purpose: manual in Run Details, automatic in the guided
    // editor. A priced cell then shows that the guided editor's choice decides for this row.
    chooseCosting(Form2->RadioButton2);
    chooseCosting(Form48->RadioButton1);
    setEditor({{"ComboBox58", "Perfect Bound"}});
    costing::e_tally_13c("l");
    EXPECT_EQ(stored(5, "Edit_e13c"), "0.00") << "priced, and dropped in mode l";
    // 1000 units at 0.0125 are 12.50, plus the 15.00 set-up.
    EXPECT_EQ(Form2->Edit_e13c->Text(), "27.50");

    setEditor({{"ComboBox58", "N.A."}});
    costing::e_tally_13c("l");
    EXPECT_EQ(Form2->Edit_e13c->Text(), "0.00");

    // Same slot and fields as before, so the mode alone makes the difference between 0.00 and
    // 27.50.
    costing::e_tally_13c("g");
    EXPECT_EQ(stored(5, "Edit_e13c"), "27.50");
}

// --- Die cut --------------------------------------------------------------------------------

TEST_F(CuttingRowsTest, DieCutPricesUnitsAtTheItemsOwnRates) {
    // Business cards: 1050 units at 40.00 a thousand are 42.00, plus 25.00 set-up. Pages count in
    // fours, so 16 pages are 4 sheets and 550 x 4 = 2200 units. A bound quad set has 10 x 50 x 4 =
    // 2000 units, an unbound one just 10. Units keep seven significant digits: 12345678 is priced
    // as 12345680, which moves the last cents.
    const PricedCase cases[] = {
        {"business cards", {}, "67.00"},
        {"the no. out plays no part", {{"ComboBox49", "16"}}, "67.00"},
        {"16 pages win over 125 leaves",
         {{"ComboBox1", "Booklet"}, {"Edit28", "16"}, {"ComboBox58", "Perfect Bound"}, {"ComboBox25", "125"},
          {"ComboBox40", "500"}, {"Edit26", "10"}},
         "113.00"},
        {"30 pages are 7.5 sheets",
         {{"ComboBox1", "Book (Without Cover)"}, {"Edit28", "30"}, {"ComboBox40", "250"}, {"Edit26", "4"}},
         "103.00"},
        {"a bound quad NCR set",
         {{"ComboBox1", "NCR"}, {"ComboBox7", "Quad CB, CBF, CBF and CF"}, {"ComboBox58", "Perfect Bound"},
          {"ComboBox25", "50"}, {"ComboBox40", "10"}, {"Edit26", "0"}},
         "105.00"},
        {"an unbound quad NCR set",
         {{"ComboBox1", "NCR"}, {"ComboBox7", "Quad CB, CBF, CBF and CF"}, {"ComboBox25", "50"},
          {"ComboBox40", "10"}, {"Edit26", "0"}},
         "25.40"},
        {"a quantity of 0 costs the set-up", {{"ComboBox40", "0"}}, "25.00"},
        {"units are rounded before the rate",
         {{"ComboBox40", "7"}, {"Edit26", "3.333"}, {"Edit13", "0.00"}, {"Edit14", "5000.00"}}, "36.15"},
        {"seven significant digits of units", {{"ComboBox40", "12345678"}, {"Edit26", "0"}}, "493852.20"},
        {"not die cut", {{"ComboBox13", "No"}}, "0.00"},
    };
    // Set-up and rate are the item's own fields Edit13 and Edit14, not entries of the cost window
    // as in the other rows.
    const Fields dieCut = {{"ComboBox13", "Yes"}, {"Edit13", "25.00"}, {"Edit14", "40.00"}, {"Edit26", "5"}};
    for (const PricedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(priceQuote1(costing::e_tally_8, dieCut, c.fields, "Edit_e8"), c.expected);
    }
    // The second run: 2000 x 1.04 x 2 = 4160 units are 166.40, plus 25.00 set-up.
    EXPECT_EQ(priceQuote1(costing::e_tally_8, dieCut, {{"ComboBox42", "2000"}, {"Edit26b", "4"}, {"ComboBox64", "2"}},
                          "Edit_f8"),
              "191.40");
    // The set-up text is converted before the choice is looked at, so an unreadable one throws
    // even for an item that is not die cut.
    EXPECT_THROW(priceQuote1(costing::e_tally_8, dieCut, {{"ComboBox13", "No"}, {"Edit13", "n/a"}}, "Edit_e8"),
                 rtl::EConvertError);
}

// The opposite of the binding row: the guided editor is set to automatic, but Run Details is on
// manual and the typed 1.00 must stay. Once Run Details is automatic, the same tally writes the
// 25.00 set-up.
TEST_F(CuttingRowsTest, DieCutJobItemFollowsTheRunDetailsRadioAlone) {
    setSlot(2, {{"ComboBox13", "Yes"}, {"Edit13", "25.00"}});
    openRunEditor(9, false);
    setEditor({{"ComboBox13", "Yes"}, {"Edit13", "25.00"}});
    Form48->setCaption(jobs::SlotTitle(9));
    Form1->GuidedEditorShown = true;
    chooseCosting(Form48->RadioButton7);
    Form2->Edit_c8->setText("1.00");
    costing::e_tally_8("l");
    EXPECT_EQ(Form2->Edit_c8->Text(), "1.00");
    // Slot 2 is automatic and die cut, yet mode l leaves its stored cell as SetUp wrote it.
    EXPECT_EQ(stored(2, "Edit_e8"), "0.00");

    chooseCosting(Form2->RadioButton7);
    costing::e_tally_8("l");
    EXPECT_EQ(Form2->Edit_c8->Text(), "25.00");
}

}  // namespace
}  // namespace costing_test
