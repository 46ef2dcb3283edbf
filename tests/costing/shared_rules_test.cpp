/*
 * Pins the rules that the cost rows share: wastage factors, leaves per item, unit conversion,
 * press and setting look-ups, and digital click rates. The first tests pass plain texts and
 * numbers to the functions. Those on SettingsRulesTest fill the settings lists of Form4 first,
 * because the look-ups read those lists when they are called. Warnings arrive as message boxes, so
 * a test that expects one calls setAutoOk(true) before the call that shows it and then reads the
 * collected texts.
 */
#include "costing/shared_rules.h"

#include "costing/press_type.h"
#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "startup/settings_view.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using costing::LeavesRow;
using costing_test::CostingTest;

TEST(WastageFactorTest, CostsRunTheWastageAndShippingWeightsThreePointsMore) {
    // The three points are added to the percentage and not multiplied on top of the factor: 10
    // gives 1 + 13/100 = 1.13, where 1.1 × 1.03 would give 1.133. Shipping therefore carries 3 %
    // even when the wastage is 0.
    const struct {
        std::string wastage;
        long double cost, shipping;
    } cases[] = {{"10", 1.1L, 1.13L}, {"0", 1, 1.03L}, {"2.5", 1.025L, 1.055L}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(static_cast<double>(costing::WastageFactor(c.wastage)), static_cast<double>(c.cost));
        EXPECT_DOUBLE_EQ(static_cast<double>(costing::ShippingWastageFactor(c.wastage)),
                         static_cast<double>(c.shipping));
    }
    // An empty wastage is not read as 0; the text conversion throws and the caller has to deal
    // with it.
    EXPECT_THROW(costing::WastageFactor(""), rtl::EConvertError);
}

TEST(LeavesPerItemTest, EachRowCountsSheetsPerItemByItsOwnVariant) {
    // The last two values are the originals (3) and the numbering machines (2). They differ so
    // that a row using the wrong one gives a wrong count. Each item below is a copy with a few
    // fields changed, so whatever it does not set still comes from here, such as the docket type
    // that a flyer or pad must ignore.
    const costing::ItemLeaves flyer{"Flyers", "N.A.", "1", "16", "Duplicate CB and CF", "3", "2"};
    costing::ItemLeaves pad = flyer;
    pad.binding = "Padding";
    pad.leavesPerPad = "50";
    // A bound docket book multiplies its pad by the parts of its set: 50 × 3 for a triplicate is
    // 150.
    costing::ItemLeaves docket = pad;
    docket.description = "Docket Books";
    docket.docketType = "Triplicate CB, CBF and CF";
    costing::ItemLeaves looseDocket = docket;
    looseDocket.binding = "N.A.";
    // NCR multiplies by its parts as well: 25 × 4 = 100 for a quad, and 25 × 2 = 50 for the
    // duplicate below.
    costing::ItemLeaves ncr = pad;
    ncr.description = "NCR";
    ncr.leavesPerPad = "25";
    ncr.docketType = "Quad CB, CBF, CBF and CF";
    costing::ItemLeaves ncrDuplicate = ncr;
    ncrDuplicate.docketType = "Duplicate CB and CF";
    // A magazine counts four pages to a leaf, 32 / 4 = 8. It keeps the pad's 50 leaves and its
    // binding, so the result shows that the pages replace the pad and do not multiply it.
    costing::ItemLeaves magazine = pad;
    magazine.description = "Magazine";
    magazine.pages = "32";
    // The cover still has the flyer's 16 pages, which would make 4 leaves if it were counted as a
    // book. The expected 1 shows that it is not.
    costing::ItemLeaves cover = flyer;
    cover.description = "Book Cover";
    costing::ItemLeaves boundCover = pad;
    boundCover.description = "Book Cover";
    boundCover.leavesPerPad = "20";
    costing::ItemLeaves oddDocket = docket;
    oddDocket.docketType = "Single";

    // Several items appear under more than one row because the rows disagree on purpose. The
    // unbound docket book counts 1 for printing, 50 for collating and 150 for numbering; the bound
    // one counts 150 for printing but 50 for paper. Merging two variants would change prices, so a
    // new row needs its own cases here.
    const struct {
        const char* what;
        LeavesRow row;
        costing::ItemLeaves item;
        long double leaves;
    } cases[] = {
        {"single sheet", LeavesRow::Printing, flyer, 1},
        {"pad", LeavesRow::Guillotining, pad, 50},
        {"unbound docket book", LeavesRow::Printing, looseDocket, 1},
        {"bound triplicate docket book", LeavesRow::Printing, docket, 150},
        {"docket type outside the three keeps the pad", LeavesRow::Ink, oddDocket, 50},
        {"magazine replaces the pad", LeavesRow::Drilling, magazine, 8},
        {"quad NCR", LeavesRow::Perforating, ncr, 100},
        {"duplicate NCR", LeavesRow::Creasing, ncrDuplicate, 50},
        {"book cover is one sheet", LeavesRow::Embossing, cover, 1},
        {"bound book cover takes the pad", LeavesRow::DieCutting, boundCover, 20},
        {"numbering: every leaf once per machine", LeavesRow::Numbering, flyer, 2},
        {"numbering: docket step without the binding test", LeavesRow::Numbering, looseDocket, 150},
        {"numbering: books without the machines", LeavesRow::Numbering, magazine, 8},
        {"paper prices docket parts separately", LeavesRow::Paper, docket, 50},
        {"paper counts books", LeavesRow::Paper, magazine, 8},
        {"lamination has no docket step", LeavesRow::Lamination, docket, 50},
        {"collating: docket leaves whatever the binding", LeavesRow::Collating, looseDocket, 50},
        {"collating: pads of other kinds count 1", LeavesRow::Collating, pad, 1},
        {"binding counts items", LeavesRow::Binding, docket, 1},
        {"folding counts passes", LeavesRow::Folding, magazine, 1},
        {"shipping weight starts with the originals", LeavesRow::OutworkShippingWeight, flyer, 3},
        {"shipping weight of a pad leaves the originals out", LeavesRow::OutworkShippingWeight, pad, 50},
        {"shipping weight of a docket book", LeavesRow::OutworkShippingWeight, docket, 150},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(static_cast<double>(costing::LeavesPerItem(c.row, c.item)), static_cast<double>(c.leaves))
            << c.what;
}

TEST(LeavesPerItemTest, AFieldIsReadOnlyWhereTheVariantNeedsIt) {
    // The numeric fields are texts that are converted only when a variant uses them. A single
    // sheet can thus be priced with all of them blank, while a pad needs its leaves and throws
    // without them.
    costing::ItemLeaves item{"Flyers", "N.A.", "", "", "", "", ""};
    EXPECT_EQ(costing::LeavesPerItem(LeavesRow::Printing, item), 1);
    item.binding = "Padding";
    EXPECT_THROW(costing::LeavesPerItem(LeavesRow::Printing, item), rtl::EConvertError);
    EXPECT_THROW(costing::LeavesPerItem(LeavesRow::OutworkShippingWeight, item), rtl::EConvertError);
}

TEST(LeavesPerItemTest, LaminationOfSingleSheetsAndCollatingCountPerNoOut) {
    // The answer is a yes or no for a row and item together. The same flyer is counted per No. out
    // when laminated but not when printed, and padding it or calling it a booklet turns the
    // lamination answer to no.
    const costing::ItemLeaves flyer{"Flyers", "N.A.", "1", "16", "", "1", "1"};
    costing::ItemLeaves pad = flyer;
    pad.binding = "Padding";
    costing::ItemLeaves booklet = flyer;
    booklet.description = "Booklets";
    EXPECT_TRUE(costing::LeavesPerNoOut(LeavesRow::Lamination, flyer));
    EXPECT_FALSE(costing::LeavesPerNoOut(LeavesRow::Lamination, pad));
    EXPECT_FALSE(costing::LeavesPerNoOut(LeavesRow::Lamination, booklet));
    EXPECT_TRUE(costing::LeavesPerNoOut(LeavesRow::Collating, pad));
    EXPECT_FALSE(costing::LeavesPerNoOut(LeavesRow::Printing, flyer));
}

TEST(MeasurementSystemTest, OnlyExactlyMetricIsMetricAndImperialValuesBecomeMillimetres) {
    // The comparison is exact, including case, so any other text, even an empty one, selects the
    // imperial conversions.
    EXPECT_TRUE(costing::isMetric("Metric"));
    EXPECT_FALSE(costing::isMetric("metric"));
    EXPECT_FALSE(costing::isMetric("Imperial"));
    EXPECT_FALSE(costing::isMetric(""));

    // Imperial lengths are inches: 4 × 25.4 = 101.6.
    EXPECT_DOUBLE_EQ(static_cast<double>(costing::lengthMm("4", false)), 101.6);
    EXPECT_DOUBLE_EQ(static_cast<double>(costing::lengthMm("100", true)), 100);
    EXPECT_DOUBLE_EQ(static_cast<double>(costing::lengthMm("12", false)), 304.8);
    // Roll lengths use the larger unit of each system, feet or metres: 100 × 304.8 = 30480 and 50
    // × 1000 = 50000.
    EXPECT_DOUBLE_EQ(static_cast<double>(costing::rollLengthMm("100", false)), 30480);
    EXPECT_DOUBLE_EQ(static_cast<double>(costing::rollLengthMm("50", true)), 50000);
    // Media rolls come out in whole millimetres: 36 × 25.4 = 914.4 becomes 914, and 164 × 304.8 =
    // 49987.2 becomes 49987.
    EXPECT_EQ(costing::mediaRollWidthMm("36", false), 914);
    EXPECT_EQ(costing::mediaRollLengthMm("164", false), 49987);
    EXPECT_EQ(costing::bleedPairMm("0.125", "0.125", false), 6);
    // The two bleeds are added before the fraction goes: 1.5 + 1.6 = 3.1 gives 3. Making each
    // whole first would give 2 or 4.
    EXPECT_EQ(costing::bleedPairMm("1.5", "1.6", true), 3);
    // Here the millimetres go back to the unit of the roll length, metres or feet: 300 / 1000 =
    // 0.3 and 300 / 304.8 = 0.984.
    EXPECT_DOUBLE_EQ(static_cast<double>(costing::mediaLengthUsed(300, true)), 0.3);
    EXPECT_DOUBLE_EQ(static_cast<double>(costing::mediaLengthUsed(300, false)), 0.984251968503);
    EXPECT_DOUBLE_EQ(static_cast<double>(costing::inkCoverage("100", false)), 20.4816);
}

// The base class supplies the list-filling helpers, the host and the collected box texts that the
// tests below rely on.
class SettingsRulesTest : public CostingTest {};

TEST_F(SettingsRulesTest, SheetThicknessComesFromTheStocksWeight) {
    // The two lists run in step, so a stock's weight stands at the index of its name. The
    // thickness is the weight × 1.5 / 1000: 80 gives 0.12 and 300 gives 0.45.
    fill(Form4->ListBox1, {"Bond 80gsm A4", "Card 300gsm SRA3"});
    fill(Form4->ListBox1e, {"80", "300"});
    EXPECT_DOUBLE_EQ(static_cast<double>(*costing::SheetThickness("Bond 80gsm A4")), 0.12);
    EXPECT_DOUBLE_EQ(static_cast<double>(*costing::SheetThickness("Card 300gsm SRA3") * 1000), 450);
    // An unknown stock gives an empty optional, so callers must test the result before
    // dereferencing it.
    EXPECT_FALSE(costing::SheetThickness("Gone").has_value());
}

TEST_F(SettingsRulesTest, PressesAreFoundWithColourReadAsColorExceptAmongTheChoices) {
    setPresses({{"1 Colour GTO"}, {"Digital"}, {"1 Color GTO"}});
    // Entries 0 and 2 are equal once "Colour" is read as "Color", and the later one wins.
    // pressChoice below compares the exact text and so gives 0.
    EXPECT_EQ(costing::findPress("1 Colour GTO"), 2);
    EXPECT_EQ(costing::findPress("Digital"), 1);
    EXPECT_EQ(costing::findPress("Offset"), -1);
    EXPECT_EQ(costing::pressChoice("1 Colour GTO"), 0);
    EXPECT_EQ(costing::pressChoice("1 colour GTO"), -1);
    EXPECT_EQ(costing::PressType(1), "Mechanical Press");
    // An index past the last press gives an empty type and does not throw.
    EXPECT_EQ(costing::PressType(3), "");

    // The list as it reads at each look-up, however it changed since the last one.
    Form4->ListBox6->Items().setStrings(2, "2 Colour GTO");
    EXPECT_EQ(costing::findPress("1 Colour GTO"), 0);
    EXPECT_EQ(costing::findPress("2 Color GTO"), 2);
    // Deleting an entry moves the later ones down, here from 2 to 1, so a press index must not be
    // kept across a change of the list.
    Form4->ListBox6->Items().Delete(0);
    EXPECT_EQ(costing::findPress("1 Colour GTO"), -1);
    EXPECT_EQ(costing::findPress("2 Color GTO"), 1);
}

// Each price states how it finds its press and what it takes when none is equal; the choices
// compare exact names, first or last, where the press list reads "Colour" as "Color".
TEST_F(SettingsRulesTest, OnePressLookupKeepsEachPricesMatchAndFallback) {
    setPresses({{"1 Colour GTO"}, {"Digital"}, {"1 Colour GTO"}, {"Offset"}});
    using costing::NoPressEqual;
    using costing::PressMatch;
    // The repeated name at 0 and 2 separates first from last match. The fallback counts only when
    // nothing matches: "Offset" still gives 3 with FirstPress. With FirstPress a result of 0 can
    // mean either a match or a missing press, so a caller that must tell them apart needs
    // NotFound.
    const struct {
        std::string press;
        PressMatch match;
        NoPressEqual fallback;
        int found;
    } cases[] = {
        {"1 Color GTO", PressMatch::Spelled, NoPressEqual::NotFound, 2},
        {"1 Color GTO", PressMatch::ChoiceLast, NoPressEqual::NotFound, -1},
        {"1 Color GTO", PressMatch::ChoiceLast, NoPressEqual::FirstPress, 0},
        {"1 Colour GTO", PressMatch::ChoiceLast, NoPressEqual::NotFound, 2},
        {"1 Colour GTO", PressMatch::ChoiceFirst, NoPressEqual::NotFound, 0},
        {"Offset", PressMatch::ChoiceFirst, NoPressEqual::FirstPress, 3},
        {"Gone", PressMatch::Spelled, NoPressEqual::NotFound, -1},
        {"Gone", PressMatch::Spelled, NoPressEqual::FirstPress, 0},
        {"Gone", PressMatch::ChoiceFirst, NoPressEqual::FirstPress, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        EXPECT_EQ(costing::findPress(c.press, c.fallback, c.match), c.found);
    }
    // The item's press: its exact choice first, then the spelled list; "Gone" is told about.
    host->setAutoOk(true);
    EXPECT_EQ(costing::itemPress("1 Color GTO", true), 2);
    EXPECT_EQ(costing::itemPress("Gone", true), -1);
    // The count covers both calls, so finding a press by its other spelling shows no box.
    EXPECT_EQ(boxTexts().size(), 1u);
}

// The view names the press list's columns; every text is the control's own, read when asked.
TEST_F(SettingsRulesTest, TheSettingsViewReadsAPressesColumnsByName) {
    // The values after the name are the kind, impressions per hour, modes and make-ready, then the
    // four click-rate records.
    setPresses({{"Offset"},
                {"Digi", "Digital Printing", "1200", "No|", "7.50", "1|2|3|4|100|", "5|6|7|8|250|", "9|10|11|12|500|",
                 "13|14|15|16|0|"}});
    const startup::Press digi = startup::settings().press(startup::settings().findPress("Digi"));
    EXPECT_EQ(digi.index(), 1);
    EXPECT_EQ(digi.name(), "Digi");
    EXPECT_EQ(digi.kind(), "Digital Printing");
    EXPECT_EQ(digi.impressionsPerHour(), "1200");
    EXPECT_EQ(digi.modes(), "No|");
    EXPECT_EQ(digi.makeReady(), "7.50");
    EXPECT_EQ(digi.clickRates(),
              (std::array<std::string, 4>{"1|2|3|4|100|", "5|6|7|8|250|", "9|10|11|12|500|", "13|14|15|16|0|"}));
    Form4->ListBox6e->Items().setStrings(1, "Wide Format Printing");
    EXPECT_EQ(digi.kind(), "Wide Format Printing");
    // Two presses are listed, so index 2 is one past the end. The view throws there, unlike
    // costing::PressType, which gives an empty text.
    EXPECT_THROW(startup::settings().press(2).name(), rtl::EListError);
}

TEST_F(SettingsRulesTest, ClickRateTiersFollowTheRunThresholds) {
    setPresses({{"Digi", "Digital Printing", "", "", "", "1|2|3|4|100|", "5|6|7|8|250|", "9|10|11|12|500|",
                 "13|14|15|16|0|"}});
    // A threshold is the last sheet count of its tier: 100 stays in tier 0 and 100.5 already takes
    // tier 1. The fifth fields of the first three records supply the limits 100, 250 and 500.
    const struct {
        long double sheets;
        int tier;
    } cases[] = {{100, 0}, {100.5L, 1}, {250, 1}, {500, 2}, {501, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.sheets));
        EXPECT_EQ(costing::clickTier(c.sheets, costing::clickRates(0)), c.tier);
        // The sixteen rates are numbered 1 to 16 so that each result names the record and tier it
        // came from. At 5 and 100 % coverage the rate is the listed one, with nothing mixed in
        // from the other record.
        EXPECT_EQ(costing::ClickRateTier("Digi", c.sheets, "Black & White", 5), 1 + c.tier);
        EXPECT_EQ(costing::ClickRateTier("Digi", c.sheets, "Color", 5), 5 + c.tier);
        EXPECT_EQ(costing::ClickRateTier("Digi", c.sheets, "Black & White", 100), 9 + c.tier);
        EXPECT_EQ(costing::ClickRateTier("Digi", c.sheets, "Color", 100), 13 + c.tier);
    }
}

TEST_F(SettingsRulesTest, MissingRatesAndThresholdsTakeTheirDefaults) {
    // A missing or empty rate takes the first rate of its own record, not the one before it:
    // "0.24|0.20" gives 0.20 for the second tier and 0.24 again for the third. Thresholds that are
    // not given become 100, 250 and 500.
    setPresses({{"Digi", "Digital Printing", "", "", "", "0.05", "0.10||", "0.24|0.20", "0.50"}});
    const costing::ClickRates rates = costing::clickRates(0);
    EXPECT_EQ(rates.thresholds, (std::array<int, 3>{100, 250, 500}));
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(rates.blackWhite5[static_cast<std::size_t>(t)], 0.05L);
        EXPECT_EQ(rates.colour5[static_cast<std::size_t>(t)], 0.10L);
    }
    EXPECT_EQ(rates.blackWhite100[1], 0.20L);
    EXPECT_EQ(rates.blackWhite100[2], 0.24L);
}

TEST_F(SettingsRulesTest, CoverageMovesTheRateBetweenItsFiveAndHundredPercentRates) {
    setPresses({{"Digi", "Digital Printing", "", "", "", "0.05", "0.10", "0.24", "0.50"}});
    // The rate follows a straight line through the two listed points: at 24 % it is 0.05 + 0.19 ×
    // 19 / 95 = 0.088. The line is not cut off below 5 %, so 0 % gives 0.05 − 0.19 × 5 / 95 =
    // 0.04.
    const struct {
        int coverage;
        double rate;
    } cases[] = {{5, 0.05}, {24, 0.088}, {100, 0.24}, {0, 0.04}, {50, 0.05 + 0.19 * 45 / 95}};
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(costing::ClickRateTier("Digi", 10, "Black & White", c.coverage)), c.rate,
                    1e-12)
            << c.coverage;
    // A press spelt "Colour" in the item is the listed "Color" press; an unknown press is the first.
    setPresses({{"Other", "Digital Printing", "", "", "", "1", "1", "1", "1"},
                {"Colour Digi", "Digital Printing", "", "", "", "0.05", "0.10", "0.24", "0.50"}});
    // The first press charges 1 throughout, so a look-up that wrongly fell back to it would show
    // here.
    EXPECT_EQ(costing::ClickRateTier("Color Digi", 10, "Color", 5), 0.10L);
    EXPECT_EQ(costing::ClickRateTier("Gone", 10, "Color", 5), 1);
}

TEST_F(SettingsRulesTest, ARunIsPricedPerPrintedSheetAndANoOutOfZeroIsToldAndCostsNothing) {
    // Only the limit of 100 is given, so 250 and 500 are the defaults. Both runs below land
    // exactly on one of those and must stay in the lower tier.
    setPresses({{"Digi", "Digital Printing", "", "", "", "0.10|0.08|0.06|0.04|100|", "0.20", "0.30", "0.40"}});
    costing::DigitalRun run{"500", "0", "1", "2", "Flyers", "Double Sided", "Black & White", 5, 1};
    // 500 item sheets, 250 printed sheets: tier 2 at 0.08, both sides.
    EXPECT_EQ(costing::clickRunCost("Digi", run), "40.00");
    // Envelopes come one to a printed sheet: 500 printed sheets, tier 3 at 0.06.
    run.description = "Envelopes";
    // 500 sheets × 2 sides × 0.06 = 60.00; the No. out of 2 is still set but does not divide
    // envelopes.
    EXPECT_EQ(costing::clickRunCost("Digi", run), "60.00");
    EXPECT_TRUE(boxTexts().empty());

    // The description goes back to flyers so that the No. out is used as a divisor again.
    run.description = "Flyers";
    run.noOut = "0";
    host->setAutoOk(true);
    EXPECT_EQ(costing::clickRunCost("Digi", run), "0.00");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Warning: the No. out of Printed Sheet is 0, so the Printing cost is 0.00"});
}

TEST_F(SettingsRulesTest, ASettingIsFoundByItsWholeNameAndARemovedOneIsNamedToTheUser) {
    forms::TStringList list;
    // The repeated "Art 80" shows what the last argument does: false takes the first match, true
    // the last. Case and trailing spaces count, so "Art 90" and "Bond " find nothing.
    list.Assign(std::vector<std::string>{"Art 80", "Bond", "Art 80", "art 90"});
    EXPECT_EQ(costing::findSetting(list, "Art 80", false), 0);
    EXPECT_EQ(costing::findSetting(list, "Art 80", true), 2);
    EXPECT_EQ(costing::findSetting(list, "Art 90", true), std::nullopt);
    EXPECT_EQ(costing::findSetting(list, "Bond ", false), std::nullopt);

    host->setAutoOk(true);
    costing::warnRemovedSetting("Clear 20", "film");
    // An empty kind leaves out its word together with the space before it.
    costing::warnRemovedSetting("Gloss 320", "");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "Please note the Clear 20 film has been removed from the settings. Please add this "
                              "again so the cost can be calculated",
                              "Please note the Gloss 320 has been removed from the settings. Please add this again "
                              "so the cost can be calculated"}));
}

}  // namespace
