/*
 * Checks the text forms in which press options and click rates are stored as fields parted by
 * bars. Splitting yields a fixed number of fields whatever the text holds, and the option and tier
 * readers give missing fields their meaning. Several cases go through both directions to show that
 * stored text survives unchanged.
 */
#include "startup/press_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using startup::ClickRateTier;
using startup::PressOptionsPack;
using startup::PrintingMode;
using Fields = std::vector<std::string>;

TEST(PressOptionsTest, APackedTextSplitsUpToEachBarAndPastItsEndIntoEmptyFields) {
    const struct {
        const char* text;
        std::size_t count;
        Fields fields;
    } cases[] = {
        {"", 3, {"", "", ""}},
        {"a", 3, {"a", "", ""}},
        {"a|b|", 3, {"a", "b", ""}},
        {"a||c", 3, {"a", "", "c"}},
        {"|", 2, {"", ""}},
        {"a|b|c|d", 2, {"a", "b"}},
        {"0.05|0.04|0.03|0.02|100|", 5, {"0.05", "0.04", "0.03", "0.02", "100"}},
    };
    // The result has exactly count fields: a with count 3 is padded with two empty ones, and
    // a|b|c|d with count 2 loses c and d. A final bar closes its field and does not start another.
    for (const auto& c : cases) EXPECT_EQ(startup::splitPacked(c.text, c.count), c.fields) << c.text;
}

TEST(PressOptionsTest, OptionsWithoutModesEndAfterTheDefaultAndModesFollowAsTriples) {
    // The default mode is empty here, so the text ends in the bar after the fourth field.
    EXPECT_EQ(startup::packPressOptions({"No", "0.00", "0.00", "0.00", "", {}}), "No|0.00|0.00|0.00|");
    const PressOptionsPack wide{
        "Yes", "0.00", "10.00", "1600.00", "Gloss, 12.50 per Square Metre", {{"Gloss", "Square Metre", "12.50"}}};
    const std::string text = "Yes|0.00|10.00|1600.00|Gloss, 12.50 per Square Metre|Gloss|Square Metre|12.50";
    EXPECT_EQ(startup::packPressOptions(wide), text);
    EXPECT_EQ(startup::unpackPressOptions(text), wide);
    EXPECT_EQ(startup::packPressOptions(startup::unpackPressOptions(text)), text) << "pack, unpack, pack";
    EXPECT_EQ(startup::modeLine(wide.modes[0]), "Gloss, 12.50 per Square Metre");
}

TEST(PressOptionsTest, AShortPackReadsEmptyFieldsAndListsOnlyNamedModes) {
    // Nine fields, as an older settings file holds them: the second mode has no name.
    const PressOptionsPack pack =
        startup::unpackPressOptions("Yes|1.00|2.00|3.00|Matt, 5.00 per Linear Foot|Matt|Linear Foot|5.00|");
    EXPECT_EQ(pack.defaultMode, "Matt, 5.00 per Linear Foot");
    ASSERT_EQ(pack.modes.size(), 1U);
    EXPECT_EQ(pack.modes[0], (PrintingMode{"Matt", "Linear Foot", "5.00"}));

    // An empty text still gives the five leading fields, all empty, and no modes.
    const PressOptionsPack empty = startup::unpackPressOptions("");
    EXPECT_EQ(empty, (PressOptionsPack{"", "", "", "", "", {}}));
}

TEST(PressOptionsTest, AtMostTwelveModesArePackedAndRead) {
    PressOptionsPack pack{"Yes", "0.00", "0.00", "0.00", "M1, 1.00 per Square Foot", {}};
    // Thirteen modes go in and M13 is lost on the round trip, with no error raised.
    for (int m = 1; m <= 13; ++m) pack.modes.push_back({"M" + std::to_string(m), "Square Foot", "1.00"});
    const PressOptionsPack read = startup::unpackPressOptions(startup::packPressOptions(pack));
    ASSERT_EQ(read.modes.size(), 12U);
    EXPECT_EQ(read.modes.back().name, "M12");
}

TEST(PressOptionsTest, AClickRateColumnFillsMissingRatesFromTheFirstAndAMissingLimitFromItsDefault) {
    const struct {
        const char* text;
        ClickRateTier tier;
    } cases[] = {
        {"0.0500|0.0400|0.0300|0.0200|100|", {{"0.0500", "0.0400", "0.0300", "0.0200"}, "100"}},
        {"0.02", {{"0.02", "0.02", "0.02", "0.02"}, "250"}},
        {"0.02|||0.01|", {{"0.02", "0.02", "0.02", "0.01"}, "250"}},
        {"", {{"", "", "", ""}, "250"}},
    };
    // In 0.02|||0.01| the second and third rates are empty and take the first, 0.02, while the
    // fourth keeps 0.01. An empty first rate leaves the others empty too, and only the limit is
    // filled, with 250.
    for (const auto& c : cases) EXPECT_EQ(startup::splitClickRateTier(c.text, "250"), c.tier) << c.text;
    EXPECT_EQ(startup::joinClickRateTier({{"0.0000", "0.0000", "0.0000", "0.0000"}, "0"}),
              "0.0000|0.0000|0.0000|0.0000|0|");
    const std::string stored = "0.4500|0.4000|0.3500|0.3000|250|";
    // The default limit passed in is 100, but the stored 250 must win, otherwise the joined text
    // would differ.
    EXPECT_EQ(startup::joinClickRateTier(startup::splitClickRateTier(stored, "100")), stored);
}

}  // namespace
