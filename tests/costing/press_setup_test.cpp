/*
 * Exercises two calculations that depend on the chosen press. e_tally_3_c turns a PressSetupInputs
 * into a cost text: the originals times the sum of the plates at the press's make-ready price and
 * the mixing prices of the named inks on the sides that count. pressSetupFromRunDetails fills the
 * same structure from Form2. set_imp instead goes through the stored slots and writes into each
 * the slower of its press and stock speeds. Prices and speeds come from the settings windows, so
 * the fixtures fill those before a test calculates anything.
 */
#include "costing/press_setup.h"

#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using costing_test::CostingTest;

// Easy mix 3.00 and hard mix 7.00 per ink; the first press makes ready at 2.00, "GTO" at 5.00.
class PressSetupTest : public CostingTest {
protected:
    PressSetupTest() {
        // The first press is cheaper than the one the items use, which makes a fallback to the
        // first row visible: 2 originals x 3 plates cost 12.00 at 2.00 but 30.00 at 5.00.
        Press first{"Alpha Offset"};
        first.makeReady = "2.00";
        setPresses({first, {"1 Colour GTO"}});
        Form9->Edit24->setText("3.00");
        Form9->Edit10->setText("7.00");
    }

    // Costs 2 x (2 + 1) x 5.00 = 30.00. Every ink is "N.A.", so a case that keeps the press,
    // plates and originals can exceed 30.00 just through the inks it adds.
    static costing::PressSetupInputs item() {
        costing::PressSetupInputs in;
        in.originals = "2";
        in.press = "1 Colour GTO";
        in.newPlates = "2";
        in.existingPlates = "1";
        in.sides = "Single Sided";
        in.printingMethod = "Sheetwork";
        in.inkNames.fill("N.A.");
        in.inkMethods.fill("10");
        return in;
    }
    // The inputs come in by value, so the caller's copy stays as it was. Rows count from 1, and
    // giving the ink a name is what makes its method count.
    static costing::PressSetupInputs withInks(costing::PressSetupInputs in,
                                              std::vector<std::pair<int, std::string>> inks) {
        for (const auto& [row, method] : inks) {
            in.inkNames[static_cast<std::size_t>(row - 1)] = "Ink " + std::to_string(row);
            in.inkMethods[static_cast<std::size_t>(row - 1)] = method;
        }
        return in;
    }
};

TEST_F(PressSetupTest, PlatesMakeReadyAndMixedInksPerOriginal) {
    // One easy ink goes on each side, row 1 on side 1 and row 7 on side 2. Counting one side gives
    // 2 x (15.00 + 3.00) = 36.00, counting both 2 x (15.00 + 6.00) = 42.00.
    auto doubleSided = [](std::string method) {
        costing::PressSetupInputs in = item();
        in.sides = "Double Sided";
        in.printingMethod = std::move(method);
        return withInks(in, {{1, "11"}, {7, "12"}});
    };
    auto named = [](costing::PressSetupInputs in) {
        in.press = "Gone";
        return in;
    };
    costing::PressSetupInputs noOriginals = item();
    noOriginals.originals = "0";
    // "11" and "14" are charged as easy and "24" as hard: 2 x (5 x 5.00 + 3.00 + 3.00 + 7.00) =
    // 76.00.
    costing::PressSetupInputs fourPlates = withInks(item(), {{1, "11"}, {2, "14"}, {3, "24"}});
    fourPlates.newPlates = "4";
    costing::PressSetupInputs unnamedMix = item();
    unnamedMix.inkMethods[0] = "12";
    costing::PressSetupInputs spelt = item();
    spelt.press = "1 Color GTO";
    // Both inks lie on side 2 and would add 2 x (3.00 + 7.00) if "Work and Turn" counted here.
    // "Single Sided" outranks the printing method.
    costing::PressSetupInputs singleSided = withInks(item(), {{7, "11"}, {12, "21"}});
    singleSided.printingMethod = "Work and Turn";

    const struct {
        const char* what;
        costing::PressSetupInputs in;
        std::string cost;
    } cases[] = {
        {"plates only", item(), "30.00"},
        {"easy and hard mixes", fourPlates, "76.00"},
        {"an ink without a name mixes nothing", unnamedMix, "30.00"},
        {"average-cost and plain inks mix nothing", withInks(item(), {{1, "15"}, {2, "25"}, {3, "4"}}), "30.00"},
        {"sheetwork counts side 1 only", doubleSided("Sheetwork"), "36.00"},
        {"work and turn counts both sides", doubleSided("Work and Turn"), "42.00"},
        {"work and tumble counts both sides", doubleSided("Work and Tumble"), "42.00"},
        {"single sided ignores side 2", singleSided, "30.00"},
        {"no originals", noOriginals, "0.00"},
        {"an unknown press makes ready as the first", named(item()), "12.00"},
        {"the press name is compared exactly", spelt, "12.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(costing::e_tally_3_c(c.in), c.cost) << c.what;
}

TEST_F(PressSetupTest, NumbersAreReadStrictlyButOnlyForNamedInks) {
    costing::PressSetupInputs in = item();
    // Text that is no number passes while the ink has no name, because its method is not read.
    // Naming the same ink below makes it throw.
    in.inkMethods[0] = "x";
    EXPECT_EQ(costing::e_tally_3_c(in), "30.00");
    in.inkNames[0] = "Black";
    EXPECT_THROW(costing::e_tally_3_c(in), rtl::EConvertError);
    in = item();
    in.originals = "1.5";
    EXPECT_THROW(costing::e_tally_3_c(in), rtl::EConvertError);
    in = item();
    // An empty count is an error here and not zero, unlike an empty speed in set_imp.
    in.existingPlates = "";
    EXPECT_THROW(costing::e_tally_3_c(in), rtl::EConvertError);
}

TEST_F(PressSetupTest, TheRunDetailsWindowGivesItsInksInRowOrder) {
    Form2->ComboBox64->setText("1");
    Form2->ComboBox41->setText("1 Colour GTO");
    Form2->ComboBox35->setText("1");
    Form2->ComboBox47->setText("0");
    Form2->ComboBox5->setText("Double Sided");
    Form2->ComboBox29->setText("Work and Turn");
    for (int row = 1; row <= 12; ++row) {
        // Row 12 alone has a name, so the cost is 1 x (1 x 5.00 + 7.00) = 12.00. Losing the last
        // row on the way from the window would leave 5.00.
        setField(costing::inkNameFields()[static_cast<std::size_t>(row - 1)], row == 12 ? "Red" : "N.A.");
        Form2->inkCell(row, 15)->setText("21");
    }
    EXPECT_EQ(costing::e_tally_3_c(costing::pressSetupFromRunDetails()), "12.00");
}

// Every slot holds a "1 Color GTO" press and the stock "Silk"; the press list spells it "Colour".
class DefaultImpressionsTest : public CostingTest {
protected:
    // The press, stock and envelope size that the slots use are all in the second row, at 8000,
    // 5000 and 2000. The first rows are faster, so a wrong row changes the result.
    DefaultImpressionsTest() {
        Press first{"Alpha Offset"};
        first.speed = "12000";
        Press gto{"1 Colour GTO"};
        gto.speed = "8000";
        setPresses({first, gto});
        fill(Form4->ListBox1, {"Bond", "Silk"});
        fill(Form4->ListBox1d, {"9000", "5000"});
        fill(Form4->ListBox12, {"DL", "C5"});
        fill(Form4->ListBox12e, {"3000", "2000"});
        setEverySlot("ComboBox41", "1 Color GTO");
        setEverySlot("ComboBox1", "Flyers");
        setEverySlot("ComboBox2", "Silk");
        setEverySlot("ComboBox28", "C5");
    }
    static void setEverySlot(const std::string& field, const std::string& text) {
        for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::slotStore().slot(s).setText(field, text);
    }
    static std::vector<std::string> impressions() {
        std::vector<std::string> v;
        for (int s = 1; s <= jobs::kSlotCount; ++s) v.push_back(jobs::slotStore().slot(s).text("Edit158"));
        return v;
    }
    // The 12 has to equal jobs::kSlotCount, the length of what impressions() returns, or the
    // vectors compare unequal whatever they hold.
    static std::vector<std::string> all(const std::string& text) { return std::vector<std::string>(12, text); }
};

TEST_F(DefaultImpressionsTest, TheSlowerOfPressAndStockGoesIntoEverySlot) {
    // On a tie the stock's text is copied as typed, "5000.00" and not "5000". "Fancy Envelopes"
    // brings in the envelope size: "C5" gives 2000, below both other speeds. The unknown stock is
    // read as "Bond" at 9000, which leaves the press the slower at 8000.
    const struct {
        const char* what;
        std::string description, stock, pressSpeed, stockSpeed;
        std::string expected;
    } cases[] = {
        {"the stock is slower", "Flyers", "Silk", "8000", "5000", "5000"},
        {"the press is slower", "Flyers", "Silk", "4000", "5000", "4000"},
        {"a tie takes the stock's own text", "Flyers", "Silk", "5000", "5000.00", "5000.00"},
        {"an empty speed counts as 0", "Flyers", "Silk", "", "5000", "0"},
        {"envelopes take the envelope's speed", "Fancy Envelopes", "Silk", "8000", "5000", "2000"},
        {"an unknown stock is the first", "Flyers", "Gone", "8000", "5000", "8000"},
    };
    for (const auto& c : cases) {
        setEverySlot("ComboBox1", c.description);
        setEverySlot("ComboBox2", c.stock);
        Form4->ListBox6a->Items().setStrings(1, c.pressSpeed);
        Form4->ListBox1d->Items().setStrings(1, c.stockSpeed);
        costing::set_imp();
        EXPECT_EQ(impressions(), all(c.expected)) << c.what;
    }
}

// The window may show another sheet's item, or a printer whose speed is 0: each slot's own
// press and stock count.
TEST_F(DefaultImpressionsTest, EachSlotTakesTheSpeedOfItsOwnPressAndStock) {
    // The window's pair would give 9000, the slower of 12000 and 9000. That figure must appear in
    // slot 3 alone, whose own fields name the same pair.
    Form2->ComboBox41->setText("Alpha Offset");
    Form2->ComboBox2->setText("Bond");
    jobs::slotStore().slot(3).setText("ComboBox41", "Alpha Offset");
    jobs::slotStore().slot(3).setText("ComboBox2", "Bond");
    costing::set_imp();
    std::vector<std::string> expected = all("5000");
    expected[2] = "9000";
    EXPECT_EQ(impressions(), expected);
}

TEST_F(DefaultImpressionsTest, ASpeedThatIsNoNumberWritesNothing) {
    // All twelve slots use this row, so the first one calculated already throws and every field
    // keeps its empty starting text.
    Form4->ListBox1d->Items().setStrings(1, "fast");
    EXPECT_THROW(costing::set_imp(), rtl::EConvertError);
    EXPECT_EQ(impressions(), all(""));
}

}  // namespace
