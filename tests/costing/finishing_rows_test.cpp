/*
 * Prices the finishing rows of an item's cost page (numbering, perforating, creasing, lamination,
 * custom processes and embossing) and compares each result with a figure worked out by hand. The
 * fixture puts a plain item in the slots and in the Run Details window, then sets the rates and
 * the roll and process lists. Most tests change a few fields of the first job slot, run one tally
 * over the stored slots and read back one cell as text. The later tests check which cells a tally
 * may write, depending on its mode, the slot's costing flag and the editor that is open. Message
 * boxes add up over a test, so their counts include boxes raised by earlier calls in it.
 */
#include "costing/tallies.h"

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

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace costing_test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Boxes are matched on their whole text, so this must agree with the message character for
// character.
const char* const kWidthWarning =
    "Please note the minimum width of the stock through the press is greater than the width of the laminating roll";

// A plain item in every slot: 1000 of everything, no wastage, one original, one out, nothing
// finished; every slot under automatic costing. The rates are those of the worked examples.
class FinishingRowsTest : public CostingTest {
protected:
    void SetUp() override {
        host->setAutoOk(true);
        for (int n = 1; n <= jobs::kSlotCount; ++n) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(n);
            for (const auto& [field, text] : plainItem()) slot.setText(field, text);
            // Quote slots go by RadioButton1 and job slots by RadioButton7. Setting both puts a
            // slot under automatic costing whichever kind it is.
            slot.setFlag("RadioButton1", true);
            slot.setFlag("RadioButton7", true);
        }
        // The rates come in pairs, set-up first and then the running rate: numbering 15.00 and
        // 4.00, perforating 25.00 and 8.00, creasing 25.00 and 8.00, round corners 5.00 and 2.50,
        // embossing 25.00 and 10.00, lamination 8.00 and 1.50 per roll change. Perforating and
        // creasing start out equal so that one table of cases can serve both.
        const std::vector<std::pair<forms::TEdit*, std::string>> rates = {
            {Form9->Edit13, "15.00"}, {Form9->Edit14, "4.00"},  {Form9->Edit11, "25.00"}, {Form9->Edit12, "8.00"},
            {Form9->Edit8, "25.00"},  {Form9->Edit9, "8.00"},   {Form9->Edit4, "5.00"},   {Form9->Edit5, "2.50"},
            {Form9->Edit18, "25.00"}, {Form9->Edit19, "10.00"}, {Form9->Edit3, "8.00"},   {Form9->Edit2, "1.50"}};
        for (const auto& [edit, text] : rates) edit->setText(text);
        Form4->ComboBox32->setText("Metric");
        // Four parallel lists describe the rolls: name, width, length and price at the same index.
        // An entry added to one list needs its partner in the other three. "Test" and "Ten" are
        // wide rolls of length 1 and 10, which bring the roll count close to whole numbers with
        // small quantities.
        fill(Form4->ListBox30, {"N.A.", "Gloss 320", "Gloss 450", "Gloss 500", "Matt 300", "Test", "Ten", "Zero 320"});
        fill(Form4->ListBox30a, {"N.A.", "320", "450", "500", "300", "1000", "1000", "320"});
        fill(Form4->ListBox30c, {"N.A.", "100", "100", "100", "100", "1", "10", "0"});
        fill(Form4->ListBox30d, {"0.00", "50.00", "50.00", "50.00", "50.00", "100.00", "100.00", "50.00"});
        // Again parallel lists: process name, set-up and rate per item. "Foil" is listed twice on
        // purpose: the expected prices use the last entry, 12.00 and 0.0150, so a lookup that
        // stopped at the first would charge 99.00 and 9.0000 instead.
        fill(Form4->ListBox31, {"N.A.", "Foil", "Score", "Precise", "Five", "Foil"});
        fill(Form4->ListBox31a, {"0.00", "99.00", "3.00", "0.00", "0.00", "12.00"});
        fill(Form4->ListBox31b, {"0.0000", "9.0000", "0.0021", "0.012346", "5.0000", "0.0150"});
        // The window's controls get the same plain item, because the open item is priced from
        // these controls and not from its stored slot.
        for (const auto& [field, text] : plainItem()) Form2->field(field)->setText(text);
        // The box counts in the tests start from zero, so a message raised during the preparation
        // stops the test here.
        ASSERT_TRUE(boxTexts().empty());
    }

    // The neutral item: every factor is 1 and every finishing choice is off. Edit28 is "4" because
    // a booklet's units are multiplied by pages / 4, which makes 4 pages a factor of 1.
    // ComboBox40, 42 and 43 with Edit26, 26b and 26c are the quantity and wastage of columns e, f
    // and g; ComboBox21 with Edit26d belongs to the job's column c.
    static Fields plainItem() {
        Fields item = {{"ComboBox40", "1000"}, {"ComboBox42", "1000"}, {"ComboBox43", "1000"},
                       {"ComboBox21", "1000"}, {"Edit26", "0"},         {"Edit26b", "0"},
                       {"Edit26c", "0"},       {"Edit26d", "0"},        {"ComboBox64", "1"},
                       {"ComboBox49", "1"},    {"ComboBox25", "1"},     {"Edit28", "4"},
                       {"ComboBox1", "Business Cards"}, {"ComboBox58", "N.A."}, {"ComboBox7", "N.A."},
                       {"ComboBox8", "No"},    {"ComboBox14", "No"},    {"ComboBox11", "No"},
                       {"ComboBox59", "0"},    {"ComboBox61", "N.A."},  {"ComboBox22", "SRA3 (320x450mm)"},
                       {"ComboBox15", "No"},   {"ComboBox55", "No"}};
        // The five process choices of the custom processes row.
        for (const char* process : {"ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69"})
            item.emplace_back(process, "N.A.");
        return item;
    }

    // Job 1 holds the plain item changed by the fields; every slot is priced in mode "g", and the
    // result is Job 1's cost of the row.
    static std::string priceJob(void (*tally)(const std::string&), const std::string& key, const Fields& fields) {
        jobs::ItemSlot& job = jobs::slotStore().slot(7);
        // The plain item goes in first so that nothing from an earlier case stays behind; the
        // case's own fields then overwrite it.
        for (const auto& [field, text] : plainItem()) job.setText(field, text);
        for (const auto& [field, text] : fields) job.setText(field, text);
        // A marker that is no price: if the tally skips the cell, the comparison fails instead of
        // passing on the figure of the previous case.
        job.setText("Edit_c" + key, "unpriced");
        tally("g");
        return job.text("Edit_c" + key);
    }

    // The Run Details window holds the slot, under automatic costing or not.
    static void openRunEditor(int slotNumber, bool automatic) {
        // The caption ties the window to a slot. The radio buttons differ by kind: 1 (automatic)
        // and 2 (manual) for a quote, 7 and 8 for a job.
        Form2->setCaption(jobs::SlotTitle(slotNumber));
        Form1->RunEditorShown = true;
        const bool quote = jobs::isQuoteSlot(slotNumber);
        chooseCosting(automatic ? (quote ? Form2->RadioButton1 : Form2->RadioButton7)
                                : (quote ? Form2->RadioButton2 : Form2->RadioButton8));
    }

    // Puts one text in the row's four cells of every stored slot and of the window. With a text no
    // tally would produce, such as "12.34", a cell that was left alone can be told from one
    // rewritten as "0.00".
    static void setCells(const std::string& key, const std::string& text) {
        for (int n = 1; n <= jobs::kSlotCount; ++n)
            for (char c : std::string("efgc")) jobs::slotStore().slot(n).setText(std::string("Edit_") + c + key, text);
        for (char c : std::string("efgc")) Form2->costCell(c, key)->setText(text);
    }

    static std::string stored(int slotNumber, const std::string& cell) {
        return jobs::slotStore().slot(slotNumber).text(cell);
    }

    // Counts boxes whose whole text matches, over all boxes raised so far in the test.
    int boxesReading(const std::string& text) const {
        const std::vector<std::string> texts = boxTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
};

// The fields are appended to a base item and set in order, so a field named in both takes the
// value given here. The expected price is compared as text, including its two decimals.
struct Case {
    const char* name;
    Fields fields;
    const char* expected;
};

// Originals 1, wastage 10, binding "N.A.", quantity 2000, no. out 4 at set-up 25.00 and 8.00 per 1000.
const Fields kPerforated = {{"Edit26d", "10"}, {"ComboBox21", "2000"}, {"ComboBox49", "4"},
                            {"ComboBox14", "Yes"}, {"ComboBox11", "Yes"}};

// Units are quantity plus wastage, divided by the no. out: 2000 x 1.10 / 4 = 550, and 25.00 +
// 0.550 x 8.00 = 29.40. Leaves multiply the units only when the item is bound (550 x 50 = 27500,
// giving 245.00), and so does the factor 3 for triplicate paper. Pages count as pages / 4 without
// rounding up: 30 pages make 7.5, so 4125 units and 58.00.
TEST_F(FinishingRowsTest, PerforatingAndCreasingPriceSetUpPlusUnitsPerThousand) {
    const std::vector<Case> cases = {
        {"plain", {}, "29.40"},
        {"bound: leaves per pad", {{"ComboBox58", "Wiro"}, {"ComboBox25", "50"}}, "245.00"},
        {"unbound ignores leaves", {{"ComboBox25", "50"}}, "29.40"},
        {"booklet of 32 pages", {{"ComboBox1", "Booklet"}, {"Edit28", "32"}}, "60.20"},
        {"book of 30 pages", {{"ComboBox1", "Booklet"}, {"Edit28", "30"}}, "58.00"},
        {"bound triplicate docket book",
         {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox58", "Wiro"},
          {"ComboBox25", "50"}},
         "685.00"},
        {"unbound quad NCR: no factor",
         {{"ComboBox1", "NCR"}, {"ComboBox7", "Quad CB, CBF, CBF and CF"}, {"ComboBox25", "50"}},
         "29.40"},
        {"two originals double the rate part", {{"ComboBox64", "2"}}, "33.80"},
        {"one and a half originals", {{"ComboBox64", "1.5"}}, "31.60"},
        {"quantity 0: set-up alone", {{"ComboBox21", "0"}}, "25.00"},
        {"choice No", {{"ComboBox14", "No"}, {"ComboBox11", "No"}}, "0.00"},
        {"choice yes is not Yes", {{"ComboBox14", "yes"}, {"ComboBox11", "yes"}}, "0.00"},
    };
    for (const Case& c : cases) {
        Fields fields = kPerforated;
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(priceJob(costing::e_tally_11, "11", fields), c.expected);
        EXPECT_EQ(priceJob(costing::e_tally_13e, "13e", fields), c.expected);
    }
}

// Only the creasing rates change, so perforating must stay at 29.40 while creasing becomes 10.00 +
// 0.550 x 2.00 = 11.10.
TEST_F(FinishingRowsTest, PerforatingAndCreasingReadTheirOwnRatesAndChoices) {
    Form9->Edit8->setText("10.00");
    Form9->Edit9->setText("2.00");
    Fields fields = kPerforated;
    // ComboBox11 is already "Yes" in the base fields; this later entry wins, and it stays the last
    // one so that it can be switched back below.
    fields.emplace_back("ComboBox11", "No");
    EXPECT_EQ(priceJob(costing::e_tally_11, "11", fields), "29.40");
    EXPECT_EQ(priceJob(costing::e_tally_13e, "13e", fields), "0.00");
    fields.back().second = "Yes";
    EXPECT_EQ(priceJob(costing::e_tally_13e, "13e", fields), "11.10");
}

// "Yes", 2 machines, 50 leaves per pad, wastage 10, no. out 4, quantity 2000 at 15.00 per machine
// and 4.00 per 1000.
TEST_F(FinishingRowsTest, NumberingCountsMachinesLeavesAndRoundedRunUnits) {
    const Fields numbered = {{"ComboBox8", "Yes"}, {"ComboBox59", "2"}, {"ComboBox25", "50"}, {"Edit26d", "10"},
                             {"ComboBox49", "4"},  {"ComboBox21", "2000"}};
    const std::vector<Case> cases = {
        {"plain: every leaf, bound or not", {}, "250.00"},
        {"one leaf per pad", {{"ComboBox25", "1"}}, "34.40"},
        {"booklet of 32 pages", {{"ComboBox1", "Booklet"}, {"Edit28", "32"}}, "47.60"},
        {"booklet without machines: no set-up", {{"ComboBox1", "Booklet"}, {"Edit28", "32"}, {"ComboBox59", "0"}},
         "17.60"},
        {"plain item without machines", {{"ComboBox59", "0"}}, "0.00"},
        {"triplicate docket book, unbound",
         {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}}, "360.00"},
        {"triplicate docket book, bound",
         {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox58", "Wiro"}},
         "360.00"},
        {"quad NCR unbound takes factor 4", {{"ComboBox1", "NCR"}, {"ComboBox7", "Quad CB, CBF, CBF and CF"}},
         "470.00"},
        {"quantity 0: set-up per machine", {{"ComboBox21", "0"}}, "30.00"},
        {"run units rounded to seven digits before the rate",
         {{"ComboBox59", "1"}, {"ComboBox25", "1"}, {"Edit26d", "0"}, {"ComboBox49", "1"},
          {"ComboBox21", "12345678"}},
         "49397.72"},
        {"not numbered: nothing else need be a number",
         {{"ComboBox8", "No"}, {"ComboBox59", "x"}, {"ComboBox25", ""}, {"ComboBox64", "?"}, {"ComboBox49", "-"}},
         "0.00"},
    };
    for (const Case& c : cases) {
        Fields fields = numbered;
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(priceJob(costing::e_tally_7, "7", fields), c.expected);
    }
}

// The plain item has both choices at "No", yet perforating and creasing still convert the
// originals and throw. Numbering looks at its choice first and never reaches the bad text.
TEST_F(FinishingRowsTest, PerforatingConvertsItsInputsWhateverTheChoice) {
    jobs::slotStore().slot(7).setText("ComboBox64", "x");
    EXPECT_THROW(costing::e_tally_11("g"), rtl::EConvertError);
    EXPECT_THROW(costing::e_tally_13e("g"), rtl::EConvertError);
    EXPECT_NO_THROW(costing::e_tally_7("g"));
}

// A zero divisor gives a price of 0.00 and one warning that names the row. Slot 7 is reset by each
// call and the other slots want no finishing, so each of the first two calls adds exactly one box;
// creasing is left at "No" and adds none.
TEST_F(FinishingRowsTest, ANoOutOfZeroOnAPricedRunIsReportedAndPricesNothing) {
    const Fields zeroOut = {{"ComboBox49", "0"}, {"ComboBox8", "Yes"}, {"ComboBox59", "2"}, {"ComboBox14", "Yes"}};
    EXPECT_EQ(priceJob(costing::e_tally_7, "7", zeroOut), "0.00");
    EXPECT_EQ(boxesReading("Warning: the No. out of Printed Sheet is 0, so the Numbering cost is 0.00"), 1);
    EXPECT_EQ(priceJob(costing::e_tally_11, "11", zeroOut), "0.00");
    EXPECT_EQ(boxesReading("Warning: the No. out of Printed Sheet is 0, so the Perforation cost is 0.00"), 1);
    EXPECT_EQ(priceJob(costing::e_tally_13e, "13e", zeroOut), "0.00");
    EXPECT_EQ(boxTexts().size(), 2u) << "a run that is not wanted is not reported";
}

// Sheet 320 x 450 mm, quantity 1000, wastage 10, no. out 4; set-up 8.00, 1.50 per change of rolls.
const Fields kLaminated = {{"Edit26d", "10"}, {"ComboBox49", "4"}, {"ComboBox61", "Gloss 320"}};

// The film used is sheets times the side that runs along the roll. If the sheet's longer side is
// wider than the roll, that side is the feed; otherwise, equality included, the shorter one is.
// Here 1100 / 4 = 275 sheets x 0.45 m = 123.75 m, or 1.2375 rolls of 100 m. The film costs twice
// rolls x price, 123.75, and with 8.00 set-up and one change at 1.50 this makes 133.25. On the 500
// mm roll, 275 x 0.32 m is 0.88 rolls: 88.00 + 8.00 = 96.00.
TEST_F(FinishingRowsTest, LaminationPricesFilmAlongTheFeedSideOfEverySheet) {
    // Bound items and booklets are not divided by the no. out. Bound: 220 x 50 leaves = 11000
    // sheets, 49.5 rolls, so 4950.00 + 8.00 + 49 x 1.50 = 5031.50. Booklet: 220 x 2 originals x 8
    // = 3520 sheets, 15.84 rolls, so 1584.00 + 8.00 + 15 x 1.50 = 1614.50. A quantity of "0" costs
    // nothing while "00" costs the set-up, so the zero check goes by the text and not by the
    // number.
    const std::vector<Case> cases = {
        {"longer side wider than the roll runs lengthwise", {}, "133.25"},
        {"wide roll: the sheet runs sideways", {{"ComboBox61", "Gloss 500"}}, "96.00"},
        {"roll as wide as the longer side: sideways", {{"ComboBox61", "Gloss 450"}}, "96.00"},
        {"square sheet", {{"ComboBox22", "Square (300x300mm)"}}, "90.50"},
        {"bound: one sheet per leaf, no. out ignored", {{"ComboBox58", "Wiro"}, {"ComboBox25", "50"},
                                                        {"ComboBox21", "200"}}, "5031.50"},
        {"docket book: no factor for its paper",
         {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox58", "Wiro"},
          {"ComboBox25", "50"}, {"ComboBox21", "200"}},
         "5031.50"},
        {"booklet of 32 pages, two originals",
         {{"ComboBox1", "Booklet"}, {"Edit28", "32"}, {"ComboBox64", "2"}, {"ComboBox21", "200"}}, "1614.50"},
        {"roll N.A.", {{"ComboBox61", "N.A."}}, "0.00"},
        {"quantity 0", {{"ComboBox21", "0"}}, "0.00"},
        {"quantity 00 is priced: set-up alone", {{"ComboBox21", "00"}}, "8.00"},
        {"size without a unit: set-up alone", {{"ComboBox22", "Custom"}}, "8.00"},
        {"0.99 rolls: no change charged", {{"ComboBox61", "Ten"}, {"ComboBox22", "Card (100x100mm)"},
                                           {"Edit26d", "0"}, {"ComboBox49", "1"}, {"ComboBox21", "99"}}, "206.00"},
        {"1.00 roll: one change", {{"ComboBox61", "Test"}, {"ComboBox22", "Card (100x100mm)"}, {"Edit26d", "0"},
                                   {"ComboBox49", "1"}, {"ComboBox21", "10"}}, "209.50"},
        {"2.7 rolls: two changes", {{"ComboBox61", "Test"}, {"ComboBox22", "Card (100x100mm)"}, {"Edit26d", "0"},
                                    {"ComboBox49", "1"}, {"ComboBox21", "27"}}, "551.00"},
    };
    // The last three cases fix the roll changes, which are the whole rolls used, rounded down:
    // 0.99 rolls charge none (198.00 + 8.00), 1.00 charges one (200.00 + 8.00 + 1.50) and 2.7
    // charge two (540.00 + 8.00 + 3.00).
    for (const Case& c : cases) {
        Fields fields = kLaminated;
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(priceJob(costing::e_tally_15, "15", fields), c.expected);
    }
    EXPECT_TRUE(boxTexts().empty());
}

// The sheet is read in inches and the roll as 12 inches wide and 500 feet long. The 18 inch side
// is wider than the roll, so 500 sheets use about 750 feet, or 1.5 rolls. Exact fractions would
// give 48.78 + 8.00 + 1.50 = 58.28; the expected 58.26 also fixes the conversion and rounding of
// the row itself, so don't recompute it from exact feet.
TEST_F(FinishingRowsTest, LaminationUnderImperialUnitsReadsInchesAndFeet) {
    fill(Form4->ListBox30, {"N.A.", "Imperial 12"});
    fill(Form4->ListBox30a, {"N.A.", "12"});
    fill(Form4->ListBox30c, {"N.A.", "500"});
    fill(Form4->ListBox30d, {"0.00", "16.26"});
    const Fields item = {{"ComboBox61", "Imperial 12"}, {"ComboBox22", "12x18\""}, {"ComboBox21", "500"}};
    for (const char* system : {"Imperial", ""}) {
        Form4->ComboBox32->setText(system);
        EXPECT_EQ(priceJob(costing::e_tally_15, "15", item), "58.26") << system;
    }
}

// A quote has three runs, hence three boxes for each faulty slot. The 300 mm roll is narrower than
// even the shorter side of the 320 x 450 mm sheet, and "Silk 999" is not in the roll list. Neither
// stops the tally: slot 3 still gets 1000 x 0.45 m = 4.5 rolls, so 450.00 + 8.00 + 4 x 1.50 =
// 464.00.
TEST_F(FinishingRowsTest, LaminationWarnsOncePerRunAndGoesOn) {
    jobs::ItemSlot& quote = jobs::slotStore().slot(1);
    quote.setText("ComboBox61", "Matt 300");
    quote.setText("ComboBox43", "0");
    jobs::slotStore().slot(2).setText("ComboBox61", "Silk 999");
    jobs::slotStore().slot(3).setText("ComboBox61", "Gloss 320");
    costing::e_tally_15("g");
    EXPECT_EQ(boxesReading(kWidthWarning), 3) << "quantity 0 still warns";
    EXPECT_EQ(boxesReading("Please note the Silk 999 has been removed from the settings. Please add this again so the "
                           "cost can be calculated"),
              3);
    for (const char* cell : {"Edit_e15", "Edit_f15", "Edit_g15"}) {
        EXPECT_EQ(stored(1, cell), "0.00");
        EXPECT_EQ(stored(2, cell), "0.00");
    }
    EXPECT_EQ(stored(3, "Edit_e15"), "464.00") << "later slots are priced";
}

// Two divisors can be zero, the roll length and the no. out, and each has its own warning. The
// bound item comes last to show that a no. out of 0 does no harm where it isn't used: its price is
// the same 5031.50 as with 4, and the box count stays at 1.
TEST_F(FinishingRowsTest, LaminationNeverDividesByZero) {
    const std::string zeroLength = "Warning: the Roll Length of the lamination roll \"Zero 320\" is 0, so the "
                                   "Lamination cost is 0.00";
    EXPECT_EQ(priceJob(costing::e_tally_15, "15", {{"ComboBox61", "Zero 320"}}), "0.00");
    EXPECT_EQ(boxesReading(zeroLength), 1);

    const std::string zeroOut = "Warning: the No. out of Printed Sheet is 0, so the Lamination cost is 0.00";
    EXPECT_EQ(priceJob(costing::e_tally_15, "15", {{"ComboBox61", "Gloss 320"}, {"ComboBox49", "0"}}), "0.00");
    EXPECT_EQ(boxesReading(zeroOut), 1);

    const Fields bound = {{"ComboBox61", "Gloss 320"}, {"ComboBox49", "0"},   {"ComboBox58", "Wiro"},
                          {"ComboBox25", "50"},        {"ComboBox21", "200"}, {"Edit26d", "10"}};
    EXPECT_EQ(priceJob(costing::e_tally_15, "15", bound), "5031.50") << "a bound item does not divide by no. out";
    EXPECT_EQ(boxesReading(zeroOut), 1);
}

// A quote slot is written in e, f and g, a job slot in c. The 7.77 in the column of the other kind
// must survive.
TEST_F(FinishingRowsTest, LaminationWritesOnlyTheColumnsOfTheSlotsKind) {
    jobs::slotStore().slot(1).setText("ComboBox61", "Gloss 320");
    jobs::slotStore().slot(1).setText("Edit_c15", "7.77");
    jobs::slotStore().slot(7).setText("Edit_e15", "7.77");
    costing::e_tally_15("l");
    EXPECT_EQ(stored(1, "Edit_g15"), "464.00");
    EXPECT_EQ(stored(1, "Edit_c15"), "7.77");
    EXPECT_EQ(stored(7, "Edit_e15"), "7.77");
}

// Perforating and creasing accept 1.5 originals; this row converts them as a whole number and
// throws.
TEST_F(FinishingRowsTest, LaminationOriginalsMustBeWhole) {
    jobs::slotStore().slot(7).setText("ComboBox61", "Gloss 320");
    jobs::slotStore().slot(7).setText("ComboBox64", "1.5");
    EXPECT_THROW(costing::e_tally_15("g"), rtl::EConvertError);
}

// Quantity 1000, wastage 10; round corners at 5.00 set-up and 2.50 per 1000; "Foil" (its last
// entry) at 12.00 set-up and 0.0150 per item.
TEST_F(FinishingRowsTest, CustomProcessesAddRoundCornersAndEveryChosenProcess) {
    const Fields base = {{"Edit26d", "10"}, {"ComboBox15", "Yes"}, {"ComboBox65", "Foil"}};
    const std::vector<Case> cases = {
        {"round corners and one process", {}, "36.25"},
        {"no round corners", {{"ComboBox15", "No"}}, "28.50"},
        {"a third process", {{"ComboBox67", "Score"}}, "41.56"},
        {"round corners alone", {{"ComboBox65", "N.A."}}, "7.75"},
        {"nothing chosen", {{"ComboBox65", "N.A."}, {"ComboBox15", "No"}}, "0.00"},
        {"the same process twice", {{"ComboBox15", "No"}, {"ComboBox69", "Foil"}}, "57.00"},
        {"a process gone from the list adds nothing", {{"ComboBox66", "Varnish"}, {"ComboBox68", ""}}, "36.25"},
        {"quantity 0: the set-ups", {{"ComboBox21", "0"}}, "17.00"},
        {"no. out plays no part", {{"ComboBox49", "16"}}, "36.25"},
        {"booklet: pages win over leaves",
         {{"ComboBox15", "No"}, {"ComboBox1", "Booklet"}, {"Edit28", "32"}, {"ComboBox58", "Wiro"},
          {"ComboBox25", "125"}},
         "144.00"},
        {"bound triplicate NCR",
         {{"ComboBox1", "NCR"}, {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox58", "Wiro"},
          {"ComboBox25", "50"}, {"ComboBox21", "20"}, {"Edit26d", "0"}},
         "69.50"},
        {"unbound triplicate NCR",
         {{"ComboBox1", "NCR"}, {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox25", "50"},
          {"ComboBox21", "20"}, {"Edit26d", "0"}},
         "17.35"},
        {"rate per 1000 rounded to cents",
         {{"ComboBox15", "No"}, {"ComboBox65", "Precise"}, {"ComboBox21", "100000"}, {"Edit26d", "0"}}, "1235.00"},
        {"units rounded before the rates",
         {{"ComboBox15", "No"}, {"ComboBox65", "Five"}, {"ComboBox21", "7"}, {"Edit26d", "3.333"}}, "36.15"},
    };
    for (const Case& c : cases) {
        Fields fields = base;
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(priceJob(costing::e_tally_13d, "13d", fields), c.expected);
    }
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(FinishingRowsTest, CustomProcessesConvertRoundCornerRatesOnlyWhenChosen) {
    Form9->Edit4->setText("n/a");
    EXPECT_EQ(priceJob(costing::e_tally_13d, "13d", {{"ComboBox65", "Foil"}}), "27.00");
    jobs::slotStore().slot(7).setText("ComboBox15", "Yes");
    EXPECT_THROW(costing::e_tally_13d("g"), rtl::EConvertError);
    // The rate is made valid again first, so that the next exception can only come from the
    // originals.
    Form9->Edit4->setText("5.00");
    jobs::slotStore().slot(7).setText("ComboBox64", "1.5");
    EXPECT_THROW(costing::e_tally_13d("g"), rtl::EConvertError) << "originals are a whole number";
}

// Set-up 25.00 and 10.00 per 1000 units.
TEST_F(FinishingRowsTest, EmbossingPricesEveryRunAndWritesNothingForNo) {
    const Fields base = {{"ComboBox55", "Raised"}};
    const std::vector<Case> cases = {
        {"plain", {{"Edit26d", "5"}}, "35.50"},
        {"no. out plays no part", {{"Edit26d", "5"}, {"ComboBox49", "16"}}, "35.50"},
        {"lowered is priced alike", {{"ComboBox55", "Lowered"}, {"Edit26d", "5"}}, "35.50"},
        {"any text but No is priced", {{"ComboBox55", ""}, {"Edit26d", "5"}}, "35.50"},
        {"No", {{"ComboBox55", "No"}}, "0.00"},
        {"two originals", {{"ComboBox21", "2000"}, {"Edit26d", "4"}, {"ComboBox64", "2"}}, "66.60"},
        {"booklet: pages win over leaves",
         {{"ComboBox1", "Booklet"}, {"Edit28", "32"}, {"ComboBox58", "Wiro"}, {"ComboBox25", "125"},
          {"ComboBox21", "500"}, {"Edit26d", "10"}, {"ComboBox64", "2"}},
         "113.00"},
        {"book of 30 pages", {{"ComboBox1", "Magazine"}, {"Edit28", "30"}, {"ComboBox21", "250"}, {"Edit26d", "4"}},
         "44.50"},
        {"bound triplicate docket book",
         {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox58", "Wiro"},
          {"ComboBox25", "50"}, {"ComboBox21", "20"}},
         "55.00"},
        {"unbound triplicate docket book",
         {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}, {"ComboBox25", "50"},
          {"ComboBox21", "20"}},
         "25.20"},
        {"quantity 0: set-up alone", {{"ComboBox21", "0"}}, "25.00"},
        {"units rounded to seven digits", {{"ComboBox21", "12345678"}}, "123481.80"},
    };
    for (const Case& c : cases) {
        Fields fields = base;
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(priceJob(costing::e_tally_13i, "13i", fields), c.expected);
    }
}

TEST_F(FinishingRowsTest, EmbossingRoundsUnitsAndChargesTheSetUpInEveryColumn) {
    // Without a set-up and at 5.00 per unit, the price shows the rounding of the units: 7.23 x
    // 5.00 = 36.15. The rates are then reversed, so that only the set-up is left in each of the
    // quote's columns.
    Form9->Edit18->setText("0.00");
    Form9->Edit19->setText("5000.00");
    EXPECT_EQ(priceJob(costing::e_tally_13i, "13i", {{"ComboBox55", "Raised"}, {"ComboBox21", "7"},
                                                    {"Edit26d", "3.333"}}), "36.15");
    Form9->Edit18->setText("25.00");
    Form9->Edit19->setText("0.00");
    jobs::ItemSlot& quote = jobs::slotStore().slot(1);
    quote.setText("ComboBox55", "Raised");
    costing::e_tally_13i("g");
    for (const char* cell : {"Edit_e13i", "Edit_f13i", "Edit_g13i"}) EXPECT_EQ(quote.text(cell), "25.00") << cell;
}

// Column e uses 1000 without wastage: 2000 units, 25.00 + 20.00 = 45.00. Column f uses 2000 plus 4
// %: 4160 units, 66.60. The same fields are copied to the window so that the live pricing can be
// held against the stored one.
TEST_F(FinishingRowsTest, EmbossingPricesEachQuoteRunWithItsOwnQuantityAndWastage) {
    jobs::ItemSlot& quote = jobs::slotStore().slot(1);
    const Fields item = {{"ComboBox55", "Raised"}, {"ComboBox64", "2"}, {"ComboBox42", "2000"},
                         {"Edit26b", "4"},         {"ComboBox43", "5"}, {"Edit26c", "50"}};
    for (const auto& [field, text] : item) {
        quote.setText(field, text);
        Form2->field(field)->setText(text);
    }
    costing::e_tally_13i("g");
    EXPECT_EQ(quote.text("Edit_e13i"), "45.00");
    EXPECT_EQ(quote.text("Edit_f13i"), "66.60");

    openRunEditor(1, true);
    costing::e_tally_13i("l");
    EXPECT_EQ(Form2->Edit_f13i->Text(), "66.60");
}

// Slot 1 has embossing at "No" and a valid quantity for column e, yet the comma in column f's
// quantity throws before e is written. The slot's inputs are all converted ahead of its first
// write, so no slot is left half updated.
TEST_F(FinishingRowsTest, EmbossingStopsOnAQuantityThatDoesNotConvertEvenForNo) {
    jobs::slotStore().slot(1).setText("ComboBox42", "2,000");
    setCells("13i", "12.34");
    EXPECT_THROW(costing::e_tally_13i("g"), rtl::EConvertError);
    EXPECT_EQ(stored(1, "Edit_e13i"), "12.34") << "the failing slot writes none of its columns";
}

// Variant A: a row writes every automatic stored slot in either mode, and the open item's cells
// while its own editor's radio is on.
TEST_F(FinishingRowsTest, FinishingRowsRewriteStoredSlotsInModeLAndTheOpenItemLive) {
    setCells("13d", "12.34");
    for (int n : {1, 2, 3}) jobs::slotStore().slot(n).setText("ComboBox15", "Yes");
    jobs::slotStore().slot(3).setFlag("RadioButton1", false);
    Form2->ComboBox15->setText("Yes");
    // Differs from the stored 1000 on purpose: 5.00 + 2 x 2.50 = 10.00 can only come from the
    // window, 7.50 only from a stored slot.
    Form2->ComboBox40->setText("2000");
    openRunEditor(2, true);
    costing::e_tally_13d("l");
    EXPECT_EQ(Form2->Edit_e13d->Text(), "10.00") << "the open item from its controls";
    EXPECT_EQ(stored(2, "Edit_e13d"), "12.34") << "the open slot is stored when the editor closes";
    EXPECT_EQ(stored(1, "Edit_e13d"), "7.50");
    EXPECT_EQ(stored(3, "Edit_e13d"), "12.34") << "manual costing";
    EXPECT_EQ(stored(7, "Edit_c13d"), "0.00");

    // The same slot under manual costing: its live cell must keep the marker while the other slots
    // are still rewritten.
    setCells("13d", "12.34");
    openRunEditor(2, false);
    costing::e_tally_13d("l");
    EXPECT_EQ(Form2->Edit_e13d->Text(), "12.34");
    EXPECT_EQ(stored(1, "Edit_e13d"), "7.50");
}

// Variant B: stored slots are written only in mode "g"; the open quote item accepts the guided
// editor's radio, the open job item only the Run Details window's.
TEST_F(FinishingRowsTest, EmbossingWritesStoredSlotsOnlyInModeG) {
    setCells("13i", "12.34");
    jobs::slotStore().slot(1).setText("ComboBox55", "Raised");
    Form2->ComboBox55->setText("Raised");
    costing::e_tally_13i("l");
    EXPECT_EQ(stored(1, "Edit_e13i"), "12.34");

    Form48->setCaption(jobs::SlotTitle(4));
    Form1->GuidedEditorShown = true;
    chooseCosting(Form48->RadioButton1);
    // The window's own radio says manual, so the price below can only be allowed by the guided
    // editor's radio.
    chooseCosting(Form2->RadioButton2);
    costing::e_tally_13i("l");
    EXPECT_EQ(Form2->Edit_g13i->Text(), "35.00") << "priced from the Run Details window's controls";
    EXPECT_EQ(stored(4, "Edit_g13i"), "12.34");

    Form1->GuidedEditorShown = false;
    setCells("13i", "12.34");
    openRunEditor(9, false);
    Form48->setCaption(jobs::SlotTitle(9));
    chooseCosting(Form48->RadioButton7);
    Form1->GuidedEditorShown = true;
    costing::e_tally_13i("l");
    EXPECT_EQ(Form2->Edit_c13i->Text(), "12.34") << "a job item takes no answer from the guided editor";

    // Mode "g" writes slot 9 although it is the open item, unlike its live cell: the stored slot
    // goes by its own flag, which is still automatic. It gets 0.00 because its embossing choice is
    // "No".
    costing::e_tally_13i("g");
    EXPECT_EQ(Form2->Edit_c13i->Text(), "12.34");
    EXPECT_EQ(stored(1, "Edit_e13i"), "35.00");
    EXPECT_EQ(stored(9, "Edit_c13i"), "0.00");
}

}  // namespace
}  // namespace costing_test
