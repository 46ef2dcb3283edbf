/*
 * Checks how many pieces a sheet yields and how many cuts that takes, first as plain arithmetic in
 * stageCount and then through nout1, which works from the run window. Stage one cuts the stock, or
 * the media roll of a wide format press, into printing sheets; stage two cuts the printing sheet
 * less its margins into final products. Both results land in four combo boxes, so tests preset
 * these with 8 or 99 to tell a written value from an untouched one. Warnings and questions are
 * read back through boxTexts(), which grows during a test.
 */
#include "costing/number_out.h"

#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using costing_test::CostingTest;

// Straight and turned layouts are both counted and the larger wins. Each direction costs (pieces -
// 1) x k cuts, plus 2 to trim a leftover of at least 2 mm. Cards of 90x51 on 320x450: straight 3 x
// 8 = 24, turned 6 x 5 = 30. The turned cuts are 5 x 2 + 4 x 2 = 18, plus 2 for the 14 mm left
// over, making 20. On a tie the straight layout stays even if turning would save cuts, as with
// 1000x2000, where it takes 14 and not 12.
TEST(StageCountTest, TakesTheBetterOrientationAndCountsItsCuts) {
    const struct {
        const char* what;
        int s1, s2, p1, p2, k;
        std::int64_t count, cuts;
    } cases[] = {
        {"SRA3 out of SRA2, straight", 640, 900, 320, 450, 2, 4, 4},
        {"A4 out of the printable area, turned", 314, 444, 210, 297, 2, 2, 6},
        {"single internal cuts", 314, 444, 210, 297, 1, 2, 5},
        {"business cards, turned", 320, 450, 90, 51, 2, 30, 20},
        {"equal counts keep the straight cuts", 1000, 2000, 500, 300, 2, 12, 14},
        {"a leftover of 1 mm is no trim", 641, 901, 320, 450, 2, 4, 4},
        {"a leftover of 2 mm is trimmed", 642, 900, 320, 450, 2, 4, 6},
        {"nothing fits", 300, 400, 320, 450, 1, 0, 2},
        {"nothing to cut gives no negative cuts", 0, 0, 320, 450, 2, 0, 0},
    };
    for (const auto& c : cases) {
        const costing::StageCount r = costing::stageCount(c.s1, c.s2, c.p1, c.p2, c.k);
        EXPECT_EQ(r.count, c.count) << c.what;
        EXPECT_EQ(r.cuts, c.cuts) << c.what;
    }
}

// An SRA2 stock on an offset press, SRA3 through the press, A4 final with 3 mm bleed; the item was
// loaded, so the counts are offered the asking way.
class NumberOutTest : public CostingTest {
protected:
    // The stock lists are parallel: the same position in ListBox1, ListBox1c and ListBox1e
    // describes one stock, and ListBox32, 32b and 32c do so for roll media. Margins of 3 turn the
    // 320x450 sheet into 314x444. The counts start at 8, which none of the expected results for
    // these sizes equals.
    NumberOutTest() {
        setPresses({{"GTO"}, {"Delta Wide", "Wide Format Printing"}});
        Form2->ComboBox41->setText("GTO");
        fill(Form4->ListBox1, {"Bond 80gsm SRA2", "Card (no size)"});
        fill(Form4->ListBox1c, {"SRA2 (640x900mm)", "Card"});
        fill(Form4->ListBox1e, {"80", "300"});
        fill(Form2->ComboBox2, {"Bond 80gsm SRA2", "Card (no size)"});
        Form2->ComboBox2->setText("Bond 80gsm SRA2");
        fill(Form4->ListBox32, {"Vinyl"});
        fill(Form4->ListBox32b, {"1000"});
        fill(Form4->ListBox32c, {"50"});
        fill(Form2->ComboBox70, {"Vinyl"});
        Form2->ComboBox70->setText("Vinyl");
        Form4->ComboBox32->setText("Metric");
        Form2->ComboBox1->setText("Flyers");
        Form2->ComboBox50->setText("Double");
        Form2->ComboBox22->setText("SRA3 (320x450mm)");
        Form2->ComboBox48->setText("A4 (210x297mm)");
        setMargins("3", "3", "3", "3");
        setCounts({"8", "8", "8", "8"});
        Form1->SlotJustLoaded = true;
        Form2->CurrentSlotNumber = 1;
        costing_test::lockedCopiesInEverySlot();
        zeroRatesWhereEmpty();
    }

    // Left, right, top and bottom, in the units chosen in ComboBox32.
    static void setMargins(const std::string& l, const std::string& r, const std::string& t, const std::string& b) {
        Form2->Edit171->setText(l);
        Form2->Edit172->setText(r);
        Form2->Edit173->setText(t);
        Form2->Edit174->setText(b);
    }
    // The order is sheets out, number out, cuts of stage one, cuts of stage two; counts() returns
    // the same order, so the two vectors can be compared directly.
    static void setCounts(const std::vector<std::string>& v) {
        Form2->ComboBox20->setText(v[0]);
        Form2->ComboBox49->setText(v[1]);
        Form2->ComboBox46->setText(v[2]);
        Form2->ComboBox51->setText(v[3]);
    }
    static std::vector<std::string> counts() {
        return {Form2->ComboBox20->Text(), Form2->ComboBox49->Text(), Form2->ComboBox46->Text(),
                Form2->ComboBox51->Text()};
    }
    // Both conditions are needed for the silent way. Index 0 belongs to slot 1, the current slot
    // set by the constructor.
    static void freshSlot() {
        Form1->SlotJustLoaded = false;
        jobs::slotStore().SlotFreshDefaults[0] = true;
    }
};

// A booklet's A5 page is opened to 296x210 before counting, so 2 fit instead of 4. The metric roll
// is 1000 mm by 50 m: 25 sheets of 2000 mm and 24 x 2 = 48 cuts. The imperial one counts as 1000
// inches by 50 feet: 27 x 5 = 135 sheets of 36x120 inches.
TEST_F(NumberOutTest, WorksOutBothStagesFromTheItemsSizes) {
    const struct {
        const char* what;
        std::string press, description, cutFactor, units, margin, sheet, final;
        std::vector<std::string> counts;  // sheets out, no. out, cuts 1, cuts 2
    } cases[] = {
        {"offset", "GTO", "Flyers", "Double", "Metric", "3", "SRA3 (320x450mm)", "A4 (210x297mm)",
         {"4", "2", "4", "6"}},
        {"single cuts", "GTO", "Flyers", "Single", "Metric", "3", "SRA3 (320x450mm)", "A4 (210x297mm)",
         {"4", "2", "2", "5"}},
        {"any other cut text counts double", "GTO", "Flyers", "", "Metric", "3", "SRA3 (320x450mm)",
         "A4 (210x297mm)", {"4", "2", "4", "6"}},
        {"no bleed", "GTO", "Business Cards", "Double", "Metric", "0", "SRA3 (320x450mm)", "90x51mm",
         {"4", "30", "4", "20"}},
        {"a booklet is printed flat", "GTO", "Booklet", "Double", "Metric", "3", "SRA3 (320x450mm)",
         "A5 (148x210mm)", {"4", "2", "4", "6"}},
        {"imperial bleed", "GTO", "Flyers", "Double", "Imperial", "0.125", "SRA3 (320x450mm)", "A4 (210x297mm)",
         {"4", "2", "4", "6"}},
        {"wide format runs the media roll", "Delta Wide", "Banners", "Double", "Metric", "0", "Media (1000x2000mm)",
         "500x300mm", {"25", "12", "48", "14"}},
        {"imperial media roll", "Delta Wide", "Banners", "Double", "Imperial", "0", "36x120\"", "12x18\"",
         {"135", "20", "62", "22"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form2->ComboBox41->setText(c.press);
        Form2->ComboBox1->setText(c.description);
        Form2->ComboBox50->setText(c.cutFactor);
        Form4->ComboBox32->setText(c.units);
        setMargins(c.margin, c.margin, c.margin, c.margin);
        Form2->ComboBox22->setText(c.sheet);
        Form2->ComboBox48->setText(c.final);
        // Reset for each case, so a count that was not written shows up as 99 and not as the
        // previous case's answer.
        setCounts({"99", "99", "99", "99"});
        costing::nout1(0);
        EXPECT_EQ(counts(), c.counts);
    }
    EXPECT_TRUE(boxTexts().empty());
}

// Answers are used in the order given: yes writes the 4 sheets out, no keeps the old 8 for the
// number out. The cuts 4 and 6 are written without a question, so after a refusal they belong to a
// count that is not shown.
TEST_F(NumberOutTest, AsksBeforeEachCountAndAlwaysWritesTheCuts) {
    host->answer(forms::mrYes);
    host->answer(forms::mrNo);
    costing::nout1(1);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Update No. out of stock sheet to 4?",
                                                    "Update No. out of printed sheet to 2?"}));
    EXPECT_EQ(counts(), (std::vector<std::string>{"4", "8", "4", "6"}));
}

// The argument 1 would normally ask, but this description makes the counts go straight in.
TEST_F(NumberOutTest, EnvelopesAreNeverAsked) {
    Form2->ComboBox1->setText("Fancy Envelopes");
    Form2->nout1(1);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(counts(), (std::vector<std::string>{"4", "2", "4", "6"}));
}

// A failed stage does not stop the other one. B1 does not fit on 640x900, so the first count keeps
// its 8 while its cuts become 0; the second stage still works from 701x994 and gives 3 x 3 = 9
// pieces with 12 cuts.
TEST_F(NumberOutTest, ACountOfZeroIsWarnedAboutAndKeepsItsOldValue) {
    Form2->ComboBox22->setText("B1 (707x1000mm)");
    host->setAutoOk(true);
    costing::nout1(0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Warning: your printing sheet size through the press is greater than the stock size 4"});
    EXPECT_EQ(counts(), (std::vector<std::string>{"8", "9", "0", "12"}));

    // Margins that take the whole printing sheet leave no piece.
    setCounts({"8", "8", "8", "8"});
    Form2->ComboBox22->setText("SRA3 (320x450mm)");
    // 160 + 160 uses up the full 320 mm width, so stage two has nothing to cut from.
    setMargins("160", "160", "3", "3");
    costing::nout1(0);
    EXPECT_EQ(boxTexts().back(),
              "Warning: your final product sheet size is greater than the printed sheet size through the press");
    EXPECT_EQ(counts(), (std::vector<std::string>{"4", "8", "4", "0"}));
}

// The stock "Card" has no size and so yields 0 pieces. For a fresh slot that 0 is written without
// a warning, and even the argument 1 does not ask.
TEST_F(NumberOutTest, AFreshSlotOfANewSheetGetsItsCountsSilentlyZerosIncluded) {
    freshSlot();
    Form2->ComboBox2->setText("Card (no size)");
    costing::nout1(1);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "2", "0", "6"}));

    // Only while no slot was just loaded, and only for a slot number of the sheet.
    Form1->SlotJustLoaded = true;
    host->setAutoOk(true);
    costing::nout1(0);
    EXPECT_EQ(boxTexts().size(), 1u);
    Form1->SlotJustLoaded = false;
    Form2->CurrentSlotNumber = 13;
    costing::nout1(0);
    EXPECT_EQ(boxTexts().size(), 2u);
}

// A printing sheet or product with a zero side stops the whole update, cuts included, because it
// is the piece the sheet is divided by. One zero side is enough, as in 0x450. This differs from a
// stock without a size, which merely yields 0.
TEST_F(NumberOutTest, ASizeThatReadsAsZeroLeavesTheCountsAndSaysWhich) {
    host->setAutoOk(true);
    Form2->ComboBox48->setText("A4");
    costing::nout1(1);
    Form2->ComboBox48->setText("A4 (210x297mm)");
    Form2->ComboBox22->setText("SRA3 (0x450mm)");
    costing::nout1(1);
    EXPECT_EQ(
        boxTexts(),
        (std::vector<std::string>{
            "Warning: your final product size reads as 0, so the No. out has not been updated",
            "Warning: your printing sheet size through the press reads as 0, so the No. out has not been updated"}));
    EXPECT_EQ(counts(), (std::vector<std::string>{"8", "8", "8", "8"}));

    // The fresh slot does not silence this case: the 0x450 sheet is still set, and the zero is not
    // taken as a count.
    freshSlot();
    costing::nout1(0);
    EXPECT_EQ(boxTexts().size(), 2u);
    EXPECT_EQ(counts(), (std::vector<std::string>{"8", "8", "8", "8"}));
}

// The causes are tried in turn: an empty margin, a malformed size, an empty size list, a roll
// length that is no number, and no presses at all. The margin and the product size are put right
// before the next cause, so that they do not hide it.
TEST_F(NumberOutTest, UnreadableMarginsAndMissingListsLeaveTheCountsQuietly) {
    setMargins("", "3", "3", "3");
    costing::nout1(1);
    setMargins("3", "3", "3", "3");
    Form2->ComboBox48->setText("A4 (2.1.0x297mm)");
    costing::nout1(1);
    Form2->ComboBox48->setText("A4 (210x297mm)");
    fill(Form4->ListBox1c, {});
    costing::nout1(1);
    Form2->ComboBox41->setText("Delta Wide");
    fill(Form4->ListBox32c, {"fifty"});
    costing::nout1(1);
    setPresses({});
    fill(Form4->ListBox1c, {});
    costing::nout1(1);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(counts(), (std::vector<std::string>{"8", "8", "8", "8"}));
}

// The comparison works on names written exactly: a size in brackets or a lower case name gives no
// warning, and neither do equal sizes. nout2 leaves all four counts alone.
TEST_F(NumberOutTest, Nout2WarnsOnlyForABareSheetNameSmallerThanTheProduct) {
    const struct {
        std::string sheet, product;
        bool warned;
    } cases[] = {
        {"A3", "SRA3", true},  {"90x51", "A5", true},  {"SRA3", "90x51", false}, {"A4", "A4", false},
        {"A4 (210x297mm)", "SRA3", false}, {"a3", "SRA3", false},
    };
    host->setAutoOk(true);
    for (const auto& c : cases) {
        Form2->ComboBox22->setText(c.sheet);
        Form2->ComboBox48->setText(c.product);
        // Boxes from earlier cases stay in the list, so the growth is checked and not the total.
        const std::size_t before = boxTexts().size();
        Form2->nout2(0);
        EXPECT_EQ(boxTexts().size() - before, c.warned ? 1u : 0u) << c.sheet << " / " << c.product;
    }
    // The closing 5 tells this warning from the one nout1 gives, which ends in 4.
    EXPECT_EQ(boxTexts().front(),
              "Warning: your printing sheet size through the press is greater than the stock size 5");
    EXPECT_EQ(counts(), (std::vector<std::string>{"8", "8", "8", "8"}));
}

}  // namespace
