/*
 * Checks the ordering of the lists in the settings window. Two comparisons, one for text and one
 * for numbers held as text, decide which entry goes first, and sortSettingsList applies one of
 * them to a list box. Lists that belong to it, such as prices, are passed along and get the same
 * rearrangement, so row n of each still describes the same item.
 */
#include "startup/settings_file_sort.h"

#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "startup_fixture.h"
#include "windows/settings/form4.h"

#include <string>
#include <vector>

namespace {

using startup::SortOrder;

struct CollationCase {
    std::string a, b;
    int expected;  // -1: a first, 0: tie, 1: b first
};

TEST(SettingsCollation, FoldsWindows1252LettersAndComparesBytes) {
    // Folding is not one fixed shift: é and É lie 32 apart, š and Š 16, ÿ and Ÿ 96. The "Stra\xDF"
    // literal is split because a following "e" would be read as another hex digit of the escape.
    const CollationCase cases[] = {
        {"apple", "APPLE", 0},
        {"B", "c", -1},
        {"b", "C", -1},
        {"Zebra", "apple", 1},
        {"\xE9t\xE9", "\xC9T\xC9", 0},  // été / ÉTÉ
        {"\xC9", "Z", 1},               // É after every ASCII letter
        {"\x9A", "\x8A", 0},            // š / Š
        {"\xFF", "\x9F", 0},            // ÿ / Ÿ
        {"Stra\xDF"
         "e",
         "STRASSE", 1},  // ß keeps its own byte
        {"Card", "Cards", -1},
        {"10", "9", -1},
        {"", "a", -1},
    };
    for (const CollationCase& c : cases) {
        SCOPED_TRACE(c.a + " | " + c.b);
        // Asking in both directions tells a tie from an order: for "apple" and "APPLE" neither may
        // be less than the other.
        EXPECT_EQ(startup::settingsTextLess(c.a, c.b), c.expected < 0);
        EXPECT_EQ(startup::settingsTextLess(c.b, c.a), c.expected > 0);
    }
}

TEST(SettingsCollation, NumberOrderPadsToSevenCharacters) {
    EXPECT_TRUE(startup::settingsNumberLess("25", "100"));
    EXPECT_TRUE(startup::settingsNumberLess("100", "1000"));
    // Padding on the left brings 999999 to seven characters, so its first digit lines up with the
    // second digit of 1000000 and the longer number sorts later.
    EXPECT_TRUE(startup::settingsNumberLess("999999", "1000000"));
    EXPECT_FALSE(startup::settingsNumberLess("1000", "1000"));
    // Past seven characters the text decides, as the padding no longer lines the digits up.
    EXPECT_TRUE(startup::settingsNumberLess("10000000", "9000000"));
}

class SettingsSortTest : public startup_test::StartupTest {
protected:
    static std::vector<std::string> items(const forms::TListBox* l) { return l->Items().items(); }
    static void fill(forms::TListBox* l, const std::vector<std::string>& v) { l->Items().Assign(v); }
};

TEST_F(SettingsSortTest, TextOrderMovesTheColumnsWithTheirNames) {
    fill(Form4->ListBox3, {"b", "  A ", "c"});
    fill(Form4->ListBox3a, {"2.00", "1.00", "3.00"});
    // "  A " comes back as "A", so names are stored trimmed, and its price 1.00 moves from the
    // second row to the first with it.
    startup::sortSettingsList(*Form4->ListBox3, {Form4->ListBox3a}, SortOrder::Text);
    EXPECT_EQ(items(Form4->ListBox3), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(items(Form4->ListBox3a), (std::vector<std::string>{"1.00", "2.00", "3.00"}));
}

TEST_F(SettingsSortTest, NumberAndTextOrdersOfNumbers) {
    fill(Form4->ListBox9, {"100", "25", "1000"});
    // As text the result would be 100, 1000, 25. The empty braces mean that no other list moves
    // along.
    startup::sortSettingsList(*Form4->ListBox9, {}, SortOrder::Number);
    EXPECT_EQ(items(Form4->ListBox9), (std::vector<std::string>{"25", "100", "1000"}));

    fill(Form4->ListBox11, {"2", "10", "1"});
    startup::sortSettingsList(*Form4->ListBox11, {}, SortOrder::Text);
    EXPECT_EQ(items(Form4->ListBox11), (std::vector<std::string>{"1", "10", "2"}));
}

TEST_F(SettingsSortTest, EqualNamesKeepTheirOrderAndFixedRowsStay) {
    fill(Form4->ListBox20, {"N.A.", "cyan", "Black", "Cyan"});
    fill(Form4->ListBox20a, {"0.00", "1.00", "2.00", "3.00"});
    // The last argument holds the first row in place; sorted with the rest, "N.A." would end up
    // last. "cyan" and "Cyan" tie, so they keep their order, and the prices 1.00 and 3.00 show
    // which is which.
    startup::sortSettingsList(*Form4->ListBox20, {Form4->ListBox20a}, SortOrder::Text, 1);
    EXPECT_EQ(items(Form4->ListBox20), (std::vector<std::string>{"N.A.", "Black", "cyan", "Cyan"}));
    EXPECT_EQ(items(Form4->ListBox20a), (std::vector<std::string>{"0.00", "2.00", "1.00", "3.00"}));
}

TEST_F(SettingsSortTest, AColumnOutOfStepIsRefusedBeforeAnythingMoves) {
    fill(Form4->ListBox3, {"b", "a"});
    fill(Form4->ListBox3a, {"1.00"});
    // Two names against one price cannot be paired. The check has to come before the first move,
    // or the exception would leave the list half sorted.
    EXPECT_THROW(startup::sortSettingsList(*Form4->ListBox3, {Form4->ListBox3a}, SortOrder::Text), rtl::EListError);
    EXPECT_EQ(items(Form4->ListBox3), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
