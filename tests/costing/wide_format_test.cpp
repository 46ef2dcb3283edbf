/*
 * Prices wide format printing and roll media from text values and compares the money text that
 * comes back. The fixture loads two presses and a small media table before each test, so a test
 * may alter one entry freely. An item's length along the roll decides both the linear printing
 * price and the share of a roll used. Pricing also acts outside its result: it refills the mode
 * lists of Form1a and may show a warning box, so some tests look at those after the call.
 */
#include "costing/wide_format.h"

#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "windows/main/form1a.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using costing_test::CostingTest;

// A 500x300 item on a 1000 mm roll puts its 500 across and uses 300 of length; on a 400 mm roll it
// has to turn and uses 500. An exact fit counts as fitting, media without a size gives the long
// side, and an item without a size gives 0.
TEST(ItemLengthTest, AnItemLiesAcrossTheMediaWhenItsLongSideFits) {
    const struct {
        std::string media, final;
        int length;
    } cases[] = {
        {"Roll (1000x50000mm)", "500x300mm", 300}, {"Roll (400x50000mm)", "500x300mm", 500},
        {"Roll (500x50000mm)", "300x500mm", 300},  {"Roll", "500x300mm", 500},
        {"Roll (1000x50000mm)", "Poster", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(costing::itemLength(c.media, c.final), c.length) << c.media << " " << c.final;
}

// "Delta Wide" sets up at 25.00 and has three named modes; the first press "Beta Wide" has none.
class WideFormatTest : public CostingTest {
protected:
    WideFormatTest() {
        Press none{"Beta Wide", "Wide Format Printing"};
        none.modes = "No|0.00|10.00|1600.00|";
        Press roland{"Delta Wide", "Wide Format Printing"};
        // The third field is the set-up charge. From the sixth field on, the modes follow in
        // threes: name, costing method, price.
        roland.modes =
            "Yes|8.00|25.00|1600.00|Banner|Banner|Linear Metre|10.00|Poster|Square Metre|5.00|"
            "Photo|Square Foot|1.00|Cheap|Linear Foot|3.048|Odd|Per Sheet|9.00";
        setPresses({none, roland});
        // The three lists are matched by index, so Vinyl is a roll of length 50 at 120.00.
        fill(Form4->ListBox32, {"Paper", "Vinyl"});
        fill(Form4->ListBox32c, {"100", "50"});
        fill(Form4->ListBox32d, {"60.00", "120.00"});
        Form4->ComboBox32->setText("Metric");
    }
};

TEST_F(WideFormatTest, PrintingIsPricedByTheModesCostingMethodPlusTheSetUp) {
    const struct {
        const char* what;
        std::string originals, quantity, wastage, mode, final;
        std::string cost;
    } cases[] = {
        {"linear metre", "1", "100", "0", "Banner", "500x300mm", "325.00"},
        {"wastage applies to the amount only", "1", "100", "10", "Banner", "500x300mm", "355.00"},
        {"square metre", "2", "10", "0", "Poster", "1000x500mm", "75.00"},
        {"square foot of whole millimetres", "1", "1", "0", "Photo", "12x12\"", "25.99"},
        {"linear foot", "1", "10", "0", "Cheap", "1000x1000mm", "125.00"},
        {"a method outside the four", "1", "100", "0", "Odd", "500x300mm", "25.00"},
        {"a deleted mode prices as the first", "1", "100", "0", "Gone", "500x300mm", "325.00"},
        {"please select", "1", "100", "0", "Please Select...", "500x300mm", "0.00"},
        {"a final size of 0", "1", "100", "0", "Poster", "Poster", "25.00"},
    };
    // Banner: 100 items of 0.3 m make 30 m, at 10.00 each 300.00, plus 25.00 set-up. The 12 inch
    // square is cut from 304.8 to 304 mm a side, 0.9948 square feet, hence 0.99 and not 1.00.
    for (const auto& c : cases)
        EXPECT_EQ(costing::e_tally_6_e(c.originals, "Delta Wide", c.quantity, c.wastage, c.mode, "Roll (1000x50000mm)",
                                       c.final),
                  c.cost)
            << c.what;
}

TEST_F(WideFormatTest, ModesWithoutANameAreSkippedAndTheModeListsRefilled) {
    std::vector<costing::PrintMode> modes =
        costing::printModes("No|1|2|3|One|One|Linear Metre|4.00||||Three|Square Metre|6.00");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[1].name, "Three");
    EXPECT_EQ(modes[1].cost, "6.00");

    setPresses({{"Delta Wide", "Wide Format Printing", "",
                 "No|1|2.00|3|One|One|Linear Metre|4.00||Square Foot|9.00|Three|Square Metre|6.00"}});
    // One square metre at 6.00 plus the set-up of 2.00.
    EXPECT_EQ(costing::e_tally_6_e("1", "Delta Wide", "1", "0", "Three", "Roll (1000x5000mm)", "1000x1000mm"), "8.00");
    EXPECT_EQ(Form1a->ListBox2->Items().items(), (std::vector<std::string>{"One", "Three"}));
    EXPECT_EQ(Form1a->ListBox3->Items().items(), (std::vector<std::string>{"Linear Metre", "Square Metre"}));
    EXPECT_EQ(Form1a->ListBox4->Items().items(), (std::vector<std::string>{"4.00", "6.00"}));
    EXPECT_EQ(Form1a->ListBox5->Items().items(),
              (std::vector<std::string>{"One, 4.00 per Linear Metre", "Three, 6.00 per Square Metre"}));
}

TEST_F(WideFormatTest, APressWithoutModesAndAnUnknownPressPriceNothing) {
    EXPECT_EQ(costing::e_tally_6_e("1", "Beta Wide", "100", "0", "Banner", "Roll (1000x50000mm)", "500x300mm"), "0.00");
    EXPECT_EQ(costing::e_tally_6_e("1", "Gone", "100", "0", "Banner", "Roll (1000x50000mm)", "500x300mm"), "0.00");
    EXPECT_TRUE(Form1a->ListBox2->Items().items().empty());
    // The quantity is converted even though no mode is selected, so empty text throws instead of
    // pricing 0.00.
    EXPECT_THROW(costing::e_tally_6_e("1", "Delta Wide", "", "0", "Please Select...", "", ""), rtl::EConvertError);
}

TEST_F(WideFormatTest, MediaIsTheShareOfARollTheItemsTake) {
    const struct {
        const char* what;
        std::string units, media, rollLength, wastage;
        std::string cost;
    } cases[] = {
        {"metric", "Metric", "Vinyl", "50", "10", "79.20"},
        {"imperial roll in feet", "Imperial", "Vinyl", "164", "10", "79.22"},
        {"an unknown media is the first", "Metric", "Gone", "50", "0", "18.00"},
    };
    for (const auto& c : cases) {
        // The items take 30 m, or 33 m with wastage, and 33/50 of 120.00 is 79.20. A roll of 164
        // feet is 49.987 m, which gives 79.22.
        Form4->ComboBox32->setText(c.units);
        Form4->ListBox32c->Items().setStrings(1, c.rollLength);
        EXPECT_EQ(costing::e_tally_5_d("1", c.media, "100", "Roll (1000x50000mm)", c.wastage, "500x300mm"), c.cost)
            << c.what;
    }
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(WideFormatTest, ARollLengthOfZeroCostsNothingAndIsTold) {
    Form4->ListBox32c->Items().setStrings(1, "0.00");
    // The warning box needs an answer, or the host would fail the test.
    host->setAutoOk(true);
    EXPECT_EQ(costing::e_tally_5_d("1", "Vinyl", "100", "Roll (1000x50000mm)", "10", "500x300mm"), "0.00");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Warning: the Roll Length of the media \"Vinyl\" is 0, so the Paper/Media cost is 0.00"});
}

}  // namespace
