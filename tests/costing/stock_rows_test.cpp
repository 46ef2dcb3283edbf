/*
 * Checks the four tallies that write the paper, printing, pre-press and packaging rows of the cost
 * sheet. The fixture fills the price lists and puts a plain business card item into every slot; a
 * test then alters some fields, runs a tally and reads the cost cells and message boxes. Mode "g"
 * works through the stored slots and mode "l" through the item open in an editor, and both leave
 * manually costed items alone. Quote slots have three cost columns, e, f and g, one for each run,
 * while job slots use column c. Storing an item resets its cost cells, so it has to come before
 * the tally.
 */
#include "costing/press_setup.h"
#include "costing/tallies.h"

#include "costing_fixture.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace costing_test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
using Tally = std::function<void(const std::string&)>;

// The common ending of the messages about a missing setting; tests put the name and kind in front
// of it.
const std::string kRemoved = " has been removed from the settings. Please add this again so the cost can be calculated";

// 1000 business cards (quote runs 1000, 500, 0; job run 1000), 25 out of a printed sheet, 4 printed
// sheets out of a stock sheet, one original, no wastage, single sided with no inks, on the offset
// press "Offset" (1 colour unit, 50.00 an hour), the media still "Please Select...".
Fields businessCards() {
    // At 25 x 4 = 100 cards out of a stock sheet, 1000 cards need 10 sheets, which at 80.00 a
    // thousand cost 0.80. Many expected values below start from this figure.
    Fields f = {
        {"ComboBox40", "1000"},
        {"ComboBox42", "500"},
        {"ComboBox43", "0"},
        {"ComboBox21", "1000"},
        {"Edit26", "0"},
        {"Edit26b", "0"},
        {"Edit26c", "0"},
        {"Edit26d", "0"},
        {"ComboBox64", "1"},
        {"ComboBox1", "Business Cards"},
        {"ComboBox2", "Art 300"},
        {"ComboBox60", "Bond CBF"},
        {"ComboBox62", "Bond CF"},
        {"ComboBox7", "N.A."},
        {"ComboBox28", "DL Envelope"},
        {"ComboBox20", "4"},
        {"ComboBox49", "25"},
        {"ComboBox58", "N.A."},
        {"ComboBox25", "50"},
        {"Edit28", "16"},
        {"ComboBox41", "Offset"},
        {"ComboBox70", "Please Select..."},
        {"ComboBox71", "Please Select..."},
        {"ComboBox22", "SRA3 (320x450mm)"},
        {"ComboBox48", "90x55mm"},
        {"Edit158", "1000"},
        {"ComboBox5", "Single Sided"},
        {"ComboBox29", "Work and Turn"},
        {"ComboBox56", "Black & White"},
        {"Edit15", "0.0"},
        {"Edit16", "0.0"},
        {"Edit17", "0.0"},
        {"Edit18", "0.0"},
        {"ComboBox9", "Box"},
    };
    // Every ink field is listed as "N.A." so that storing this item again also clears inks left by
    // an earlier case.
    for (const char* ink : costing::inkNameFields()) f.emplace_back(ink, "N.A.");
    return f;
}

// The item with some fields changed or added.
Fields with(Fields base, const Fields& changes) {
    // The base is a copy, so the caller's item stays as it was. A field already there is replaced,
    // which keeps its name unique; a new one is appended. Names are compared exactly, including
    // their case.
    for (const auto& change : changes) {
        auto same = std::find_if(base.begin(), base.end(),
                                 [&change](const auto& field) { return field.first == change.first; });
        if (same != base.end())
            same->second = change.second;
        else
            base.push_back(change);
    }
    return base;
}

class StockRowsTest : public CostingTest {
protected:
    // The lists are parallel columns: entry 0 of the rate and colour unit lists belongs to
    // "Offset", entry 1 to "Digi" and entry 2 to "Delta Wide". A test that replaces the presses
    // must therefore refill these columns in the same order.
    StockRowsTest() {
        host->setAutoOk(true);
        Press offset{"Offset"};
        Press digital{"Digi", "Digital Printing"};
        digital.bw5 = "0.10|0.08|0.06|0.04";
        digital.colour5 = "0.20";
        digital.bw100 = "0.10|0.08|0.06|0.04";
        digital.colour100 = "0.40";
        Press roland{"Delta Wide", "Wide Format Printing"};
        roland.modes = "No|0.00|5.00|1600.00|Banner|Banner|Linear Metre|10.00";
        setPresses({offset, digital, roland});
        fill(Form4->ListBox6b, {"50.00", "0", "0"});
        fill(Form4->ListBox6c, {"1", "1", "1"});
        fill(Form4->ListBox1, {"Art 300", "Bond CBF", "Bond CF"});
        fill(Form4->ListBox1b, {"80.00", "20.00", "10.00"});
        fill(Form4->ListBox12, {"DL Envelope"});
        fill(Form4->ListBox12b, {"40.00"});
        fill(Form4->ListBox32, {"Vinyl"});
        fill(Form4->ListBox32c, {"50"});
        fill(Form4->ListBox32d, {"100.00"});
        Form4->ComboBox32->setText("Metric");
        // The hourly rate for pre-press work, used for every run.
        Form9->Edit7->setText("40.00");
        setPackaging({"2.50", "N.A.", "0", "N.A.", "0", "N.A.", "0", "N.A.", "0", "N.A.", "0", "250"});
        // Every slot needs readable numbers because a tally in mode "g" visits them all, and one
        // bad text in an automatic slot would throw.
        for (int n = 1; n <= jobs::kSlotCount; ++n) store(n, businessCards());
    }

    // The one packaging item "Box": cost, five job type and capacity rows, capacity for the rest.
    static void setPackaging(const std::vector<std::string>& columns) {
        // The order follows the columns given: cost first, then five pairs of job type and
        // capacity, then the general capacity. No more than twelve columns may be passed, as the
        // array has no further lists.
        forms::TListBox* lists[] = {Form4->ListBox4a, Form4->ListBox4b, Form4->ListBox4c, Form4->ListBox4d,
                                    Form4->ListBox4e, Form4->ListBox4f, Form4->ListBox4g, Form4->ListBox4h,
                                    Form4->ListBox4i, Form4->ListBox4j, Form4->ListBox4k, Form4->ListBox4l};
        fill(Form4->ListBox4, {"Box"});
        fill(Form2->ComboBox9, {"Box"});
        // Assign replaces the list content, so a case does not inherit rows from the one before.
        for (std::size_t i = 0; i < columns.size(); ++i) lists[i]->Items().Assign(std::vector<std::string>{columns[i]});
    }

    // An automatic slot holding the item, its cost cells "0.00".
    static void store(int slotNumber, const Fields& item, bool automatic = true) {
        // Fields not named in the item keep their stored text; passing a full item such as
        // businessCards() is what resets a slot.
        jobs::ItemSlot& slot = jobs::slotStore().slot(slotNumber);
        for (const auto& [name, text] : item) slot.setText(name, text);
        // This is the ink coverage in percent, which digital printing uses to choose its rate. A
        // test that wants another coverage must set it after calling this.
        slot.SpinEdit1 = 5;
        // Quote and job slots keep the automatic choice under different buttons, so the flag has
        // to match the kind of slot.
        slot.setFlag(jobs::isQuoteSlot(slotNumber) ? "RadioButton1" : "RadioButton7", automatic);
        // The four cost rows are set back to zero in all four columns, so a result from an earlier
        // tally cannot pass for a new one.
        for (const char* key : {"5", "6", "13g", "13h"})
            for (char c : std::string("efgc")) slot.setText(std::string("Edit_") + c + key, "0.00");
    }

    // The Run Details window holds the item of the slot, its costing automatic or locked.
    static void openRunEditor(int slotNumber, const Fields& item, bool automatic = true) {
        // Only the window is filled; the stored slot keeps its own texts, so live and stored costs
        // can be checked apart.
        for (const auto& [name, text] : item) setField(name, text);
        setField("SpinEdit1", "5");
        // The caption ties the window to its slot, so it must carry the title of that slot.
        Form2->setCaption(jobs::SlotTitle(slotNumber));
        Form1->RunEditorShown = true;
        const bool quote = jobs::isQuoteSlot(slotNumber);
        // Quote items use buttons 1 and 2 and job items 7 and 8; the first of each pair means
        // automatic, the second manual.
        chooseCosting(automatic ? (quote ? Form2->RadioButton1 : Form2->RadioButton7)
                                : (quote ? Form2->RadioButton2 : Form2->RadioButton8));
    }

    // The boxes shown since the last call.
    std::vector<std::string> newBoxes() {
        // Messages pile up during a test, so this returns those after the last mark and moves the
        // mark to the end. Calling it also discards what it returns: a second call straight after
        // gives an empty list.
        const std::vector<std::string> all = boxTexts();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }
    std::size_t seen_ = 0;

    static std::string cell(int slotNumber, char column, const std::string& key) {
        // Builds the field name from column and row: column 'e' with key "13g" gives "Edit_e13g".
        return jobs::slotStore().slot(slotNumber).text(std::string("Edit_") + column + key);
    }
    static std::vector<std::string> quoteCells(int slotNumber, const std::string& key) {
        return {cell(slotNumber, 'e', key), cell(slotNumber, 'f', key), cell(slotNumber, 'g', key)};
    }
    static std::vector<std::string> liveCells(const std::string& key) {
        return {Form2->costCell('e', key)->Text(), Form2->costCell('f', key)->Text(),
                Form2->costCell('g', key)->Text()};
    }
};

using Cells = std::vector<std::string>;

// ---- Paper and media -------------------------------------------------------------------------

TEST_F(StockRowsTest, PaperIsPricedPerThousandSheetsOfStockEnvelopesOrDocketParts) {
    // Each cost scales the basic 0.80. Two originals with 10 % wastage need 22 sheets, giving
    // 1.76; a booklet of 16 pages uses 4 leaves, giving 3.20; a pad of 50 leaves gives 40.00.
    // Docket parts add up their own stock prices: 0.80 + 0.20 + 0.10 = 1.10 for a triplicate.
    const struct {
        const char* what;
        Fields changes;
        Cells cost;  // quote runs 1000, 500, 0
    } cases[] = {
        {"1000 cards, 100 out of a stock sheet at 80.00", {}, {"0.80", "0.40", "0.00"}},
        {"wastage and originals", {{"Edit26", "10"}, {"Edit26b", "10"}, {"ComboBox64", "2"}}, {"1.76", "0.88", "0.00"}},
        {"envelopes ignore the no. out and sheets out", {{"ComboBox1", "Envelopes"}}, {"40.00", "20.00", "0.00"}},
        {"a booklet counts pages / 4", {{"ComboBox1", "Booklet"}}, {"3.20", "1.60", "0.00"}},
        {"a bound pad counts its leaves", {{"ComboBox58", "Glued"}}, {"40.00", "20.00", "0.00"}},
        {"duplicate: CB and CF stocks", {{"ComboBox1", "NCR"}, {"ComboBox7", "Duplicate CB and CF"}},
         {"0.90", "0.45", "0.00"}},
        {"triplicate: each part once", {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}},
         {"1.10", "0.55", "0.00"}},
        {"quad: the CBF stock twice", {{"ComboBox1", "Invoice Books"}, {"ComboBox7", "Quad CB, CBF, CBF and CF"}},
         {"1.30", "0.65", "0.00"}},
        {"a bound docket book counts its leaves once, its parts by stock",
         {{"ComboBox1", "NCR"}, {"ComboBox7", "Duplicate CB and CF"}, {"ComboBox58", "Glued"}},
         {"45.00", "22.50", "0.00"}},
        {"a docket kind outside the three", {{"ComboBox1", "NCR"}, {"ComboBox7", "Single"}}, {"0.00", "0.00", "0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store(1, with(businessCards(), c.changes));
        costing::e_tally_5("g");
        EXPECT_EQ(quoteCells(1, "5"), c.cost);
    }
    // Slot 7 still holds the item stored by the fixture; the same pass that prices the quote slots
    // fills its job column and leaves the quote columns at zero.
    EXPECT_EQ(cell(7, 'c', "5"), "0.80") << "a job slot prices its one run";
    EXPECT_EQ(cell(7, 'e', "5"), "0.00");
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(StockRowsTest, PaperFollowsThePressNotTheMediaField) {
    const struct {
        const char* press;
        const char* media;
        std::string cost;
    } cases[] = {
        {"Offset", "Please Select...", "0.80"},
        {"Digi", "Please Select...", "0.80"},
        {"Offset", "Vinyl", "0.80"},
        {"Delta Wide", "Please Select...", "0.00"},
        // 1000 items 55 mm along the roll: 55 m of a 50 m roll at 100.00.
        {"Delta Wide", "Vinyl", "110.00"},
    };
    // A chosen media counts only on the wide format press. There 55 m out of a 50 m roll is
    // charged by length, 55 / 50 x 100.00 = 110.00, not as two whole rolls.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " " + c.media);
        store(1, with(businessCards(), {{"ComboBox41", c.press}, {"ComboBox70", c.media}}));
        costing::e_tally_5("g");
        EXPECT_EQ(cell(1, 'e', "5"), c.cost);
    }
}

TEST_F(StockRowsTest, PaperTellsOfAGoneSettingOncePerKeptSlotAndPricesItNothing) {
    const struct {
        const char* what;
        Fields changes;
        std::string box;
    } cases[] = {
        {"stock", {{"ComboBox2", "Gone Art"}}, "Please note the Gone Art stock" + kRemoved},
        {"envelope", {{"ComboBox1", "Envelopes"}, {"ComboBox28", "C5"}}, "Please note the C5 envelope" + kRemoved},
        {"press", {{"ComboBox41", "Alpha Offset"}}, "Please note the Alpha Offset press" + kRemoved},
        {"media", {{"ComboBox41", "Delta Wide"}, {"ComboBox70", "Mesh"}}, "Please note the Mesh media" + kRemoved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store(1, with(businessCards(), c.changes));
        // Slot 2 has the same missing setting but manual costing, so a second message would show
        // that locked slots are being looked at.
        store(2, with(businessCards(), c.changes), false);
        costing::e_tally_5("g");
        EXPECT_EQ(quoteCells(1, "5"), (Cells{"0.00", "0.00", "0.00"})) << "not the list's first entry";
        EXPECT_EQ(newBoxes(), std::vector<std::string>{c.box}) << "the locked slot 2 is not told";
        // Both slots go back to a complete item with automatic costing, or the next round would
        // report this missing setting again.
        store(1, businessCards());
        store(2, businessCards());
    }

    store(3, with(businessCards(), {{"ComboBox1", "NCR"}, {"ComboBox7", "Triplicate CB, CBF and CF"},
                                    {"ComboBox60", "Gone CBF"}}));
    costing::e_tally_5("g");
    // The art stock at 0.80 and the CF stock at 0.10 remain, so 0.90 is written instead of
    // dropping the whole cost to zero.
    EXPECT_EQ(cell(3, 'e', "5"), "0.90") << "a gone part stock is priced 0, the others still count";
    EXPECT_EQ(newBoxes(), std::vector<std::string>{"Please note the Gone CBF stock" + kRemoved});
}

// A zero divisor must give a warning and a cost of zero rather than a division. The two boxes come
// in slot order, one for each slot although each slot has three runs. Envelopes use neither
// divisor, so slot 3 is priced normally.
TEST_F(StockRowsTest, PaperWithANoOutOrSheetsOutOfZeroIsToldAndCostsNothing) {
    store(1, with(businessCards(), {{"ComboBox49", "0"}}));
    store(2, with(businessCards(), {{"ComboBox20", "0"}}));
    store(3, with(businessCards(), {{"ComboBox20", "0"}, {"ComboBox1", "Envelopes"}}));
    costing::e_tally_5("g");
    EXPECT_EQ(quoteCells(1, "5"), (Cells{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(cell(2, 'e', "5"), "0.00");
    EXPECT_EQ(cell(3, 'e', "5"), "40.00") << "envelopes do not divide";
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{
                  "Warning: the No. out of Printed Sheet is 0, so the Paper/Media cost is 0.00",
                  "Warning: the No. of Printed Sheets out of Stock Sheet is 0, so the Paper/Media cost is 0.00"}));
}

// ---- Printing --------------------------------------------------------------------------------

struct PassCase {
    // One press set-up with the expected cost of the first run; the ink count applies to both
    // sides alike.
    const char* what;
    bool perfecting;
    std::string colourUnits, sides, method;
    int inksPerSide;
    std::string cost;
};

TEST_F(StockRowsTest, PrintingChargesPressHoursPerPass) {
    // 1000 sheets at 50.00 an hour, 1000 impressions an hour, 25 out: 2.00 a pass.
    const PassCase cases[] = {
        {"perfecting, both sides in Ceil(8 / 4) passes", true, "4", "Double Sided", "Work and Turn", 4, "4.00"},
        {"perfecting, sheetwork counts side 1 only", true, "4", "Double Sided", "Sheetwork", 4, "2.00"},
        {"perfecting, single sided", true, "4", "Single Sided", "Work and Turn", 4, "2.00"},
        {"two colours, side 1 then side 2", false, "2", "Double Sided", "Work and Turn", 3, "8.00"},
        {"two colours, sheetwork charges side 1 only", false, "2", "Double Sided", "Sheetwork", 3, "4.00"},
        {"two colours, tumbled", false, "2", "Double Sided", "Work and Tumble", 3, "8.00"},
        {"no inks, no passes", false, "2", "Double Sided", "Work and Turn", 0, "0.00"},
    };
    // The first six names are the inks of side 1 and those from index 6 on are side 2, which is
    // why the loop below offsets by 6.
    const auto& inks = costing::inkNameFields();
    // 1000 / 25 = 40 sheets take 0.04 hours, or 2.00 a pass. A perfecting press rounds up over
    // both sides together, while the ordinary one rounds up for each side: 3 inks on 2 units make
    // 2 passes a side, so 4 passes cost 8.00.
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        fill(Form4->ListBox6c, {c.colourUnits, "1", "1"});
        // Entry 0 is the "Offset" press, and the text before the bar is its perfecting setting.
        Form4->ListBox6d->Items().setStrings(0, c.perfecting ? "Yes|0.00" : "No|0.00");
        // Starting again from the plain item returns unused inks to "N.A.", so a case with fewer
        // inks is not charged for those of the case before.
        Fields item = with(businessCards(), {{"ComboBox5", c.sides}, {"ComboBox29", c.method}});
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.inksPerSide); ++i)
            item = with(item, {{inks[i], "Black"}, {inks[6 + i], "Cyan"}});
        store(1, item);
        costing::e_tally_6("g");
        EXPECT_EQ(cell(1, 'e', "6"), c.cost);
    }
}

TEST_F(StockRowsTest, PrintingRoundsSideOneToCentsBeforeAddingSideTwoOnAnOrdinaryPress) {
    // One ink a side, one colour unit: a third of a unit per pass.
    Fields item = with(businessCards(), {{"ComboBox5", "Double Sided"}, {"Combobox4", "Black"},
                                         {"Combobox36", "Black"}, {"Edit158", "3000"}, {"ComboBox49", "1"}});
    // At 1.00 an hour and 3000 impressions, 1000 sheets cost 0.333 a pass. Rounded by side this is
    // 0.33 + 0.33 = 0.66; priced together it is 0.667, which becomes 0.67.
    fill(Form4->ListBox6b, {"1.00", "0", "0"});
    store(1, item);
    costing::e_tally_6("g");
    EXPECT_EQ(cell(1, 'e', "6"), "0.66");
    Form4->ListBox6d->Items().setStrings(0, "Yes");
    costing::e_tally_6("g");
    EXPECT_EQ(cell(1, 'e', "6"), "0.67") << "a perfecting press prices both passes at once";
}

TEST_F(StockRowsTest, PrintingOnAMechanicalPressWithoutRateSpeedOrColourUnitsCostsNothing) {
    // Zero impressions an hour would be a divisor of zero; the cost becomes 0.00 and, unlike zero
    // colour units below, no message appears.
    store(1, with(businessCards(), {{"Edit158", "0"}, {"Combobox4", "Black"}}));
    store(2, with(businessCards(), {{"Combobox4", "Black"}, {"ComboBox1", "Envelopes"}}));
    costing::e_tally_6("g");
    EXPECT_EQ(cell(1, 'e', "6"), "0.00") << "no impressions per hour";
    // 1000 envelopes at 1000 an hour fill one hour of 50.00; divided by the 25 out they would cost
    // 2.00.
    EXPECT_EQ(cell(2, 'e', "6"), "50.00") << "envelopes divide by 1, not the no. out";
    EXPECT_TRUE(boxTexts().empty());

    // Every slot on this press now has no colour units, so only the text of the last box is
    // compared, not the number of boxes.
    fill(Form4->ListBox6c, {"0", "1", "1"});
    costing::e_tally_6("g");
    EXPECT_EQ(cell(2, 'e', "6"), "0.00");
    EXPECT_EQ(boxTexts().back(),
              "Warning: the No. of Colors of the press \"Offset\" is 0, so the Printing cost is 0.00");

    store(3, with(businessCards(), {{"ComboBox1", "Envelopes"}, {"ComboBox49", "2.5"}}));
    EXPECT_THROW(costing::e_tally_6("g"), rtl::EConvertError) << "the no. out must be a whole number even unused";
}

TEST_F(StockRowsTest, DigitalRunsTakeTheTierOfTheirPrintedSheetsAndTheCoverageRate) {
    // Default thresholds 100, 250, 500; one item a printed sheet.
    const Fields digital = {{"ComboBox41", "Digi"}, {"ComboBox49", "1"}};
    // A limit belongs to the tier below it: 100 sheets pay 0.10 each, 101 pay 0.08 and 501 pay
    // 0.04. The tier rate applies to the whole run, so 101 sheets cost 8.08, less than 100 do.
    store(1, with(businessCards(),
                  with(digital, {{"ComboBox40", "100"}, {"ComboBox42", "101"}, {"ComboBox43", "501"}})));
    costing::e_tally_6("g");
    EXPECT_EQ(quoteCells(1, "6"), (Cells{"10.00", "8.08", "20.04"}));

    // Colour at 5% 0.20, at 100% 0.40; 100 printed sheets.
    const struct {
        int coverage;
        std::string sides;
        std::string cost;
    } cases[] = {
        {5, "Single Sided", "20.00"},
        {100, "Single Sided", "40.00"},
        {0, "Single Sided", "18.95"},
        {0, "Double Sided", "37.89"},
    };
    // Between 5 % and 100 % the rate follows a straight line that also runs on below 5 %: at 0 %
    // it is 0.20 - 5 x 0.20 / 95 = 0.18947, or 18.95 for 100 sheets. Double sided doubles this
    // before rounding, hence 37.89 and not 37.90.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coverage);
        store(2, with(businessCards(), with(digital, {{"ComboBox40", "100"}, {"ComboBox56", "Color"},
                                                      {"ComboBox5", c.sides}})));
        // Set after storing, because store() puts the coverage back to 5.
        jobs::slotStore().slot(2).SpinEdit1 = c.coverage;
        costing::e_tally_6("g");
        EXPECT_EQ(cell(2, 'e', "6"), c.cost);
    }
}

TEST_F(StockRowsTest, DigitalRunWithANoOutOfZeroIsToldOncePerSlot) {
    store(1, with(businessCards(), {{"ComboBox41", "Digi"}, {"ComboBox49", "0"}}));
    costing::e_tally_6("g");
    // All three runs meet the zero divisor, yet the message comes once, so it belongs to the slot
    // and not to the run.
    EXPECT_EQ(quoteCells(1, "6"), (Cells{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Warning: the No. out of Printed Sheet is 0, so the Printing cost is 0.00"});
}

TEST_F(StockRowsTest, PrintingFindsThePressByNameOrColourSpellingAndTellsOfAGoneOne) {
    store(1, with(businessCards(), {{"ComboBox41", "Delta Wide"}, {"ComboBox71", "Banner"}}));
    // Replaces the press list without "Delta Wide", so slot 1 now refers to a press that is gone.
    setPresses({{"Offset"}, {"Digi", "Digital Printing"}, {"4 Color Offset"}});
    // Only the third press has a rate, so the 2.00 expected for slot 2 can come from no other
    // entry.
    fill(Form4->ListBox6b, {"0", "0", "50.00"});
    fill(Form4->ListBox6c, {"1", "1", "1"});
    store(2, with(businessCards(), {{"ComboBox41", "4 Colour Offset"}, {"Combobox4", "Black"}}));
    store(3, with(businessCards(), {{"ComboBox41", "Alpha Offset"}}));
    costing::e_tally_6("g");
    EXPECT_EQ(cell(1, 'e', "6"), "0.00");
    EXPECT_EQ(cell(2, 'e', "6"), "2.00") << "\"Colour\" reads as \"Color\"";
    EXPECT_EQ(cell(3, 'e', "6"), "0.00") << "not the first press";
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please note the Delta Wide press" + kRemoved,
                                                    "Please note the Alpha Offset press" + kRemoved}));
}

TEST_F(StockRowsTest, WideFormatPrintingIsPricedByThePrintMode) {
    // 1000 items 55 mm along the roll at 10.00 a metre, plus 5.00 set-up.
    store(1, with(businessCards(), {{"ComboBox41", "Delta Wide"}, {"ComboBox71", "Banner"}}));
    store(2, with(businessCards(), {{"ComboBox41", "Delta Wide"}}));
    costing::e_tally_6("g");
    // 55 m x 10.00 + 5.00 = 555.00 and 27.5 m x 10.00 + 5.00 = 280.00. A run of 0 still pays the
    // set-up of 5.00.
    EXPECT_EQ(quoteCells(1, "6"), (Cells{"555.00", "280.00", "5.00"}));
    // Without a chosen print mode there is no price, not even the set-up.
    EXPECT_EQ(cell(2, 'e', "6"), "0.00");
}

// ---- Pre-press -------------------------------------------------------------------------------

TEST_F(StockRowsTest, PrePressIsTheHoursAtTheRateInEveryColumn) {
    const Fields hours = {{"Edit15", "1.5"}, {"Edit16", "0.5"}, {"Edit17", "0.25"}, {"Edit18", "0.0"}};
    // The hours add up to 2.25, which at 40.00 make 90.00. The run size plays no part, so the
    // third column gets the same amount although its run is 0.
    store(1, with(businessCards(), hours));
    store(8, with(businessCards(), hours));
    // "1,5" is not a readable number, so a tally that read this locked slot would throw.
    store(3, with(businessCards(), {{"Edit15", "1,5"}}), false);
    costing::e_tally_13g("g");
    EXPECT_EQ(quoteCells(1, "13g"), (Cells{"90.00", "90.00", "90.00"}));
    EXPECT_EQ(cell(8, 'c', "13g"), "90.00");
    EXPECT_EQ(cell(8, 'e', "13g"), "0.00");
    EXPECT_EQ(quoteCells(3, "13g"), (Cells{"0.00", "0.00", "0.00"})) << "a locked slot is not read";

    // The bad text is in an automatic stored slot: mode "l" passes it by, while mode "g" has to
    // convert it and throws.
    store(4, with(businessCards(), {{"Edit15", "x"}}));
    EXPECT_NO_THROW(costing::e_tally_13g("l")) << "mode l reads no stored slot";
    EXPECT_THROW(costing::e_tally_13g("g"), rtl::EConvertError);
}

TEST_F(StockRowsTest, PrePressOfTheOpenItemFollowsEitherEditorsAutomaticCosting) {
    openRunEditor(2, with(businessCards(), {{"Edit15", "2"}, {"ComboBox43", "1000"}}));
    // Form2 keeps the item's fields but no longer counts as the open editor; slot 2 is now shown
    // by the guided editor instead.
    Form1->RunEditorShown = false;
    Form48->setCaption(jobs::SlotTitle(2));
    Form1->GuidedEditorShown = true;
    chooseCosting(Form48->RadioButton1);
    // The two editors disagree on purpose: manual here and automatic in the guided one. Two hours
    // at 40.00 are still written as 80.00.
    chooseCosting(Form2->RadioButton2);
    costing::e_tally_13g("l");
    EXPECT_EQ(liveCells("13g"), (Cells{"80.00", "80.00", "80.00"})) << "the guided editor's radio counts";

    chooseCosting(Form48->RadioButton2);
    // With both editors on manual, the unreadable hours must not be converted and the cost of
    // 12.00 entered below must survive.
    Form2->Edit15->setText("bad");
    Form2->Edit_e13g->setText("12.00");
    EXPECT_NO_THROW(costing::e_tally_13g("l")) << "a locked open item is not read";
    EXPECT_EQ(Form2->Edit_e13g->Text(), "12.00");
}

// ---- Packaging -------------------------------------------------------------------------------

TEST_F(StockRowsTest, PackagingFillsWholeBoxesByTheJobTypesCapacity) {
    // 2 originals: 1000, 2000 and 0 items for the runs of 500, 1000 and 0.
    const Fields item = with(businessCards(), {{"ComboBox64", "2"}, {"ComboBox40", "500"}, {"ComboBox42", "1000"}});
    const struct {
        const char* what;
        std::vector<std::string> packaging;
        Cells cost;
    } cases[] = {
        {"every other job type, 250 a box",
         {"2.50", "N.A.", "0", "N.A.", "0", "N.A.", "0", "N.A.", "0", "N.A.", "0", "250"},
         {"10.00", "20.00", "0.00"}},
        {"row 2 names the job type, 300 a box",
         {"2.50", "Flyers", "100", "Business Cards", "300", "N.A.", "0", "N.A.", "0", "N.A.", "0", "250"},
         {"10.00", "17.50", "0.00"}},
        {"the last row naming the job type wins",
         {"2.50", "Business Cards", "100", "N.A.", "0", "Business Cards", "1000", "N.A.", "0", "N.A.", "0", "250"},
         {"2.50", "5.00", "0.00"}},
        {"a row with capacity 0 is passed over",
         {"2.50", "Business Cards", "0.00", "N.A.", "0", "N.A.", "0", "N.A.", "0", "N.A.", "0", "250"},
         {"10.00", "20.00", "0.00"}},
        {"no capacity applies",
         {"2.50", "Flyers", "100", "N.A.", "0", "N.A.", "0", "N.A.", "0", "N.A.", "0", "0"},
         {"0.00", "0.00", "0.00"}},
    };
    // Boxes are rounded up to whole ones: 1000 items at 300 a box need 4, costing 10.00, and 2000
    // need 7, costing 17.50. The general capacity serves job types without a usable row of their
    // own, and if that is 0 as well the cost is zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setPackaging(c.packaging);
        store(1, item);
        // Slot 7 is a job with one run of 1000, the size of the second quote run, so its cost must
        // equal the second column.
        store(7, with(item, {{"ComboBox21", "1000"}}));
        costing::e_tally_13h("g");
        EXPECT_EQ(quoteCells(1, "13h"), c.cost);
        EXPECT_EQ(cell(7, 'c', "13h"), c.cost[1]) << "the job run";
    }
}

TEST_F(StockRowsTest, GonePackagingIsToldForEveryPricedSlotOnly) {
    const Fields gone = with(businessCards(), {{"ComboBox9", "Crate"}});
    store(1, gone);
    store(2, gone, false);
    store(9, gone);
    // A cost other than zero is put in first, so that the zero found in slot 1 must have been
    // written by the tally.
    for (int n : {1, 9}) jobs::slotStore().slot(n).setText("Edit_e13h", "7.00");
    costing::e_tally_13h("g");
    // Slots 1 and 9 are each reported, although the missing name is the same; the locked slot 2 is
    // not.
    EXPECT_EQ(newBoxes(), (std::vector<std::string>(2, "Please note the Crate packaging" + kRemoved)));
    EXPECT_EQ(quoteCells(1, "13h"), (Cells{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(cell(9, 'c', "13h"), "0.00");

    openRunEditor(3, gone);
    costing::e_tally_13h("l");
    // Stored slots 1 and 9 still name the missing packaging, so a single box shows that mode "l"
    // did not visit them.
    EXPECT_EQ(newBoxes(), std::vector<std::string>{"Please note the Crate packaging" + kRemoved})
        << "in mode l only the open item";
    chooseCosting(Form2->RadioButton2);
    costing::e_tally_13h("l");
    EXPECT_TRUE(newBoxes().empty()) << "nor a locked open item";
}

// ---- All four rows and the frame ---------------------------------------------------------------

TEST_F(StockRowsTest, ModeLLeavesALockedOpenItemAloneAndModeGRewritesEveryAutomaticSlot) {
    // The same steps are run for each row, since all four tallies share the rules on modes and
    // locking. Half an hour of pre-press at 40.00 gives the 20.00, and 1000 items in 4 boxes of
    // 250 give the 10.00.
    const struct {
        const char* row;
        Tally tally;
        std::string live, stored;
    } cases[] = {
        {"5", costing::e_tally_5, "0.80", "0.80"},
        {"6", costing::e_tally_6, "2.00", "2.00"},
        {"13g", costing::e_tally_13g, "20.00", "20.00"},
        {"13h", costing::e_tally_13h, "10.00", "10.00"},
    };
    const Fields item = with(businessCards(), {{"Edit15", "0.5"}, {"Combobox4", "Black"}, {"ComboBox43", "1000"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Slot 5 is the one locked slot and must keep its zeros while its neighbours are priced.
        for (int n = 1; n <= jobs::kSlotCount; ++n) store(n, item, n != 5);
        // The window is locked while stored slot 2 is automatic, which lets the test tell live
        // cells from stored ones.
        openRunEditor(2, item, false);
        // 1.00 is the result of none of the rows, so any writing to the live cells would show.
        for (char col : std::string("efg")) Form2->costCell(col, c.row)->setText("1.00");

        c.tally("l");
        EXPECT_EQ(liveCells(c.row), (Cells{"1.00", "1.00", "1.00"}));

        c.tally("g");
        EXPECT_EQ(liveCells(c.row), (Cells{"1.00", "1.00", "1.00"}));
        // Slot 2 is expected to hold the new cost too: the lock in the window protects the live
        // cells, not the stored slot.
        for (int n = 1; n <= jobs::kSlotCount; ++n)
            EXPECT_EQ(cell(n, jobs::isQuoteSlot(n) ? 'e' : 'c', c.row), n == 5 ? "0.00" : c.stored) << n;

        // Switching the open item to automatic is the only change, so it alone lets mode "l" write
        // the live cells that it left alone before.
        chooseCosting(Form2->RadioButton1);
        c.tally("l");
        EXPECT_EQ(Form2->costCell('e', c.row)->Text(), c.live);
    }
}

}  // namespace
}  // namespace costing_test
