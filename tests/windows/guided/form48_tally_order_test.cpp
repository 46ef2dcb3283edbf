#include "costing/tally_order.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "windows/guided/guided_fixture.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

const char* const kOffsetPress = "Offset Press SRA2 (4 Colour)";
const Keys kNumericOrder = {"1",  "2",  "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10",  "11",
                            "12", "13", "13b", "13c", "13d", "13e", "13g", "13h", "13i", "13j", "15"};

Keys repeated(const Keys& keys, int times) {
    Keys all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), keys.begin(), keys.end());
    return all;
}

// A change the user makes in the guided editor, and the rows it must re-price, in order.
struct Case {
    const char* name;
    std::function<void()> change;
    Keys rows;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// The user picks a text in a list field (the handler runs even when the field held it already).
std::function<void()> pick(const char* field, std::function<std::string()> text) {
    return [field, text] {
        auto& c = dynamic_cast<forms::TComboBox&>(*Form48->FindComponent(field));
        c.setText("");
        c.userSetText(text());
    };
}
std::function<void()> pick(const char* field, const std::string& text) {
    return pick(field, [text] { return text; });
}
// The user types into a field and leaves it for "Next".
std::function<void()> leave(const char* field, const std::string& text) {
    return [field, text] {
        auto& c = dynamic_cast<forms::TWinControl&>(*Form48->FindComponent(field));
        forms::atBoundary([&c] { c.SetFocus(); });
        c.setText(text);
        forms::atBoundary([] { Form48->Button1->SetFocus(); });
    };
}
// The first item of the Run Details field's list that is not "N.A.".
std::function<std::string()> firstItem(const char* field) {
    return [field] {
        const auto& items = dynamic_cast<forms::TComboBox&>(*Form2->field(field)).Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items[i] != "N.A.") return items[i];
        return std::string();
    };
}

// A job item open in the guided editor under automatic costing whose settings make twelve of its
// rows warn, each with a text of its own (a removed film, plate, binding, packaging and roll, a
// number out of 0, machine limits of 0): the order of a run of tallies shows in the order of the
// warnings.
class GuidedTallyOrderTest : public guided_test::GuidedTest, public ::testing::WithParamInterface<Case> {
protected:
    GuidedTallyOrderTest() {
        openNew(false);
        host->setAutoOk(true);
        Form48->setCaption(Form2->Caption());
        Form1->GuidedEditorShown = true;
        for (const auto& [name, text] :
             std::vector<std::pair<const char*, const char*>>{{"ComboBox41", kOffsetPress},
                                                              {"ComboBox1", "Flyers"},
                                                              {"ComboBox3", "Gone Film"},
                                                              {"ComboBox52", "Gone Plate"},
                                                              {"ComboBox35", "2"},
                                                              {"ComboBox9", "Gone Packaging"},
                                                              {"ComboBox58", "Gone Binding"},
                                                              {"ComboBox61", "Gone Roll"},
                                                              {"ComboBox12", "2"},
                                                              {"ComboBox26", "Yes"},
                                                              {"ComboBox8", "Yes"},
                                                              {"ComboBox59", "1"},
                                                              {"ComboBox14", "Yes"},
                                                              {"ComboBox11", "Yes"},
                                                              {"ComboBox46", "2"},
                                                              {"ComboBox21", "1000"},
                                                              {"Edit26d", "0"},
                                                              {"ComboBox49", "0"}})
            Form2->field(name)->setText(text);
        Form2->RadioButton7->setChecked(true);
        Form4->ComboBox50->setText("0");  // folds per pass
        Form4->Edit4->setText("0");       // guillotine lift
        Form4->Edit159->setText("0");     // drill height
    }
};

// The change is made once, so that the item holds what it gives; each row priced alone then shows
// its warnings, and the same change made again must show them row by row in the order of its list,
// and no others.
TEST_P(GuidedTallyOrderTest, AChangeRepricesItsRowsInTheListedOrder) {
    const Case& c = GetParam();
    c.change();
    std::map<std::string, std::vector<std::string>> alone;
    for (const std::string& key : kNumericOrder) alone[key] = host->boxTextsDuring([&] { costing::tallyOf(key)("l"); });
    std::vector<std::string> expected;
    Keys warned;
    for (const std::string& key : c.rows) {
        expected.insert(expected.end(), alone[key].begin(), alone[key].end());
        if (!alone[key].empty()) warned.push_back(key);
    }
    ASSERT_FALSE(warned.empty());
    EXPECT_EQ(host->boxTextsDuring(c.change), expected)
        << "rows that warn, in order: " << ::testing::PrintToString(warned);
}

const Keys kBindingRows = {"5", "6", "13b", "7", "8", "9", "13i", "10", "12", "13", "13d", "13c", "13e"};
const Keys kLeavesRows = {"5", "6", "13b", "7", "8", "9", "13i", "10", "12", "13", "13d", "13e", "13c"};

INSTANTIATE_TEST_SUITE_P(
    Changes, GuidedTallyOrderTest,
    ::testing::Values(Case{"Binding", pick("ComboBox58", firstItem("ComboBox58")), kBindingRows},
                      Case{"LeavesPerPad", pick("ComboBox25", "2"), kLeavesRows},
                      Case{"Collating", pick("ComboBox30", firstItem("ComboBox30")), {"10", "12", "13", "8", "5"}},
                      Case{"Perforate", pick("ComboBox14", "Yes"), {"8", "11"}},
                      Case{"Numbered", pick("ComboBox8", "Yes"), {"7"}}, Case{"Folds", pick("ComboBox12", "2"), {"12"}},
                      Case{"Crease", pick("ComboBox11", "Yes"), {"13e"}},
                      Case{"NewPlates", pick("ComboBox35", "2"), {"1", "2", "3", "4"}},
                      Case{"ExistingPlates", pick("ComboBox47", "1"), {"2", "3", "4"}},
                      Case{"JobQuantity", pick("ComboBox21", "1000"), kNumericOrder},
                      // Leaving one wastage field re-prices the item once for each of the four.
                      Case{"Wastage", leave("Edit26d", "0"), repeated(kNumericOrder, 4)},
                      Case{"Originals", leave("ComboBox64", "1"), kNumericOrder}),
    [](const auto& info) { return std::string(info.param.name); });

// The film row of the item open in the guided editor, re-priced live when the user types the
// number of new plates: one film per new plate for each original, at the film's cost from the
// settings, on a mechanical press only. The figure is written into every column of the open item
// on both editors under automatic costing; the stored slot keeps its own (stored film costs are
// written only by a full re-pricing of the sheet).
struct FilmCase {
    bool quote;
    const char* press;
    friend void PrintTo(const FilmCase& c, std::ostream* os) {
        *os << c.press << " " << c.filmCost << " x " << c.originals << " x " << c.newPlates;
    }
    const char* filmCost;
    const char* originals;
    const char* newPlates;
    const char* expected;
};

class GuidedFilmRowTest : public guided_test::GuidedTest, public ::testing::WithParamInterface<FilmCase> {};

TEST_P(GuidedFilmRowTest, NewPlatesTypedRepriceTheFilmRowFromTheEditor) {
    const FilmCase& c = GetParam();
    openNew(c.quote);
    host->setAutoOk(true);
    Form48->setCaption(Form2->Caption());
    Form1->GuidedEditorShown = true;
    const std::string film = firstItem("ComboBox3")();
    Form4->ListBox25c->Items().setStrings(Form2->ComboBox3->Items().IndexOfExact(film), c.filmCost);
    for (const auto& [name, text] :
         std::vector<std::pair<std::string, std::string>>{{"ComboBox41", c.press},
                                                          {"ComboBox3", film},
                                                          {"ComboBox64", c.originals},
                                                          // A column of quantity "0" is zeroed by the column totals.
                                                          {"ComboBox40", "1000"},
                                                          {"ComboBox42", "2000"},
                                                          {"ComboBox43", "5000"},
                                                          {"ComboBox21", "1000"}})
        Form48->setBoth(name, text);
    const int slot = jobs::SlotNumber(c.quote, 1);
    const std::vector<std::string> cells =
        c.quote ? std::vector<std::string>{"Edit_e1", "Edit_f1", "Edit_g1"} : std::vector<std::string>{"Edit_c1"};
    for (const std::string& cell : cells) jobs::slotStore().slot(slot).setText(cell, "55.55");

    pick("ComboBox35", c.newPlates)();
    for (const std::string& cell : cells) {
        EXPECT_EQ(Form2->field(cell)->Text(), c.expected) << cell;
        EXPECT_EQ(dynamic_cast<forms::TControl&>(*Form48->FindComponent(cell)).Text(), c.expected) << cell;
        EXPECT_EQ(jobs::slotStore().slot(slot).text(cell), "55.55") << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, GuidedFilmRowTest,
                         ::testing::Values(FilmCase{true, kOffsetPress, "12.50", "2", "4", "100.00"},
                                           FilmCase{false, kOffsetPress, "12.50", "2", "4", "100.00"},
                                           FilmCase{true, kOffsetPress, "7.125", "3", "2", "42.75"},
                                           FilmCase{true, kOffsetPress, "0.333", "3", "1", "1.00"},
                                           FilmCase{true, kOffsetPress, "12.50", "2", "0", "0.00"},
                                           FilmCase{true, "Digital Colour Press", "12.50", "2", "4", "0.00"}));

}  // namespace
