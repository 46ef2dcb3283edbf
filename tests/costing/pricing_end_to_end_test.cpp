#include "costing/job_columns.h"
#include "costing/job_totals.h"
#include "costing/stored_totals.h"
#include "costing/tallies.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file_layout.h"
#include "jobs/new_sheet_fixture.h"
#include "rtl/numbers.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr int kOffset = 1;   // Quote 1
constexpr int kDigital = 2;  // Quote 2
constexpr int kWide = 7;     // Job 1

const char* const kOffsetPress = "Offset Press SRA2 (4 Colour)";
const char* const kDigitalPress = "Digital Colour Press";
const char* const kWidePress = "Wide Format Printer";

long double num(const std::string& text) { return rtl::StrToFloat(text); }

int indexOf(const forms::TStringList& list, const std::string& name) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i] == name) return i;
    ADD_FAILURE() << name << " is not in the default settings";
    return 0;
}

// The value beside a named entry of a settings list.
long double beside(const forms::TStringList& names, const forms::TStringList& values, const std::string& name) {
    return num(values[indexOf(names, name)]);
}

// Field n (from 1) of a "|"-joined settings record.
std::string barField(const std::string& record, int n) {
    std::string::size_type from = 0;
    for (int i = 1; i < n; ++i) from = record.find('|', from) + 1;
    return record.substr(from, record.find('|', from) - from);
}

// A new sheet of the default installation with two quote items and one job item entered into
// their slots as the item editor stores them: an offset flyer, a digital flyer and a
// wide-format poster, each under automatic costing.
class PricingEndToEndTest : public jobs_test::NewSheetTest {
protected:
    PricingEndToEndTest() {
        put(kOffset, {{"ComboBox41", kOffsetPress},
                      {"ComboBox1", "Flyers"},
                      {"ComboBox40", "1000"},
                      {"ComboBox42", "2500"},
                      {"ComboBox43", "5000"},
                      {"Edit26", "5"},
                      {"Edit26b", "4"},
                      {"Edit26c", "3"},
                      {"ComboBox64", "2"},
                      {"ComboBox3", "Film SRA2 (450x640mm)"},
                      {"ComboBox52", "SRA2 (450x640mm) CTP"},
                      {"ComboBox35", "4"},
                      {"ComboBox47", "1"},
                      {"ComboBox5", "Single Sided"},
                      {"ComboBox29", "Sheetwork"},
                      {"Combobox4", "Cyan"},
                      {"Combobox16", "Magenta"},
                      {"Combobox17", "Yellow"},
                      {"Combobox18", "Black"},
                      {"Ink4_15", "24"},
                      {"ComboBox2", "Gloss Art 150gsm SRA3 (320x450mm)"},
                      {"ComboBox22", "SRA3 (320x450mm)"},
                      {"ComboBox48", "A4 (210x297mm)"},
                      {"ComboBox49", "2"},
                      {"Edit158", "8000"},
                      {"ComboBox12", "3"},
                      {"ComboBox61", "Matt 330mm x 3000m"}});
        put(kDigital, {{"ComboBox41", kDigitalPress},
                       {"ComboBox1", "Flyers"},
                       {"ComboBox40", "100"},
                       {"ComboBox42", "400"},
                       {"ComboBox43", "2000"},
                       {"Edit26", "0"},
                       {"Edit26b", "5"},
                       {"Edit26c", "2"},
                       {"ComboBox64", "1"},
                       {"ComboBox5", "Double Sided"},
                       {"ComboBox56", "Color"},
                       {"ComboBox2", "Gloss Art 250gsm SRA3 (320x450mm)"},
                       {"ComboBox22", "SRA3 (320x450mm)"},
                       {"ComboBox48", "A5 (148x210mm)"},
                       {"ComboBox49", "2"}});
        jobs::slotStore().slot(kDigital).SpinEdit1 = 20;
        put(kWide, {{"ComboBox41", kWidePress},
                    {"ComboBox1", "Posters"},
                    {"ComboBox21", "10"},
                    {"Edit26d", "10"},
                    {"ComboBox64", "1"},
                    {"ComboBox70", "Vinyl, 1370mm x 50m"},
                    {"ComboBox71", "Gloss"},
                    {"ComboBox22", "SRA3 (320x450mm)"},
                    {"ComboBox48", "A3 (297x420mm)"}});
        tick(kOffset);
        tick(kDigital);
    }

    static jobs::ItemSlot& slot(int s) { return jobs::slotStore().slot(s); }
    static void put(int s, const Fields& fields) {
        for (const auto& [field, text] : fields) slot(s).setText(field, text);
        slot(s).setFlag(jobs::isQuoteSlot(s) ? "RadioButton1" : "RadioButton7", true);
    }
    static std::string cell(int s, char column, const std::string& row) {
        return slot(s).text(std::string("Edit_") + column + row);
    }

    // Every stored slot re-priced, then the slots' totals and the job window's, as the OK of the
    // settings windows does.
    static void reprice() {
        costing::etall();
        costing::estr_ext();
        costing::est_tally();
    }

    // What pricing decides: every slot (its cost cells and prices among its fields) and every
    // money field of the job window.
    struct Priced {
        std::array<jobs::ItemSlot, jobs::kSlotCount> slots;
        std::vector<std::string> window;
        bool operator==(const Priced&) const = default;
    };
    static Priced priced() {
        Priced p{jobs::slotStore().Slots, {}};
        // A quote slot has no job column and a job slot no quote columns: no row prices those
        // cells, and the job file stores them as money however blank the new sheet left them.
        for (int s = 1; s <= jobs::kSlotCount; ++s)
            for (const std::string& name : jobs::ItemSlot::fieldNames())
                if (isOtherKindsCell(s, name)) p.slots[static_cast<std::size_t>(s - 1)].setText(name, "");
        for (const jobs::HeaderLine& line : jobs::headerLayout())
            if (line.kind == jobs::HeaderLineKind::Money) {
                const auto* control = dynamic_cast<forms::TControl*>(Form1b->FindComponent(line.control));
                p.window.push_back(line.control + "=" + control->Text());
            }
        return p;
    }
    static bool isOtherKindsCell(int s, const std::string& name) {
        if (name.rfind("Edit_", 0) != 0) return false;
        const bool jobCell = name.rfind("Edit_c", 0) == 0;
        return jobs::isQuoteSlot(s) == jobCell;
    }
    static void expectSame(const Priced& a, const Priced& b, const std::string& when) {
        EXPECT_EQ(slotDifferences(a.slots, b.slots), std::vector<std::string>{}) << when;
        EXPECT_EQ(a.window, b.window) << when;
    }
    void saveAndReopen() {
        saveTo(jobPath());
        ASSERT_TRUE(open(jobPath()));
    }
};

TEST_F(PricingEndToEndTest, SaveOpenAndRepriceKeepEveryTotal) {
    reprice();
    const Priced first = priced();
    EXPECT_NE(costing::jobColumn(0).total->Text(), "0.00");
    EXPECT_NE(costing::jobColumn(costing::kJobColumn).total->Text(), "0.00");
    for (int cycle = 1; cycle <= 3; ++cycle) {
        saveAndReopen();
        expectSame(first, priced(), "opened, cycle " + std::to_string(cycle));
        reprice();
        expectSame(first, priced(), "re-priced, cycle " + std::to_string(cycle));
    }
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{});
}

TEST_F(PricingEndToEndTest, RowsOfTheReopenedSheetFollowTheirFormulasWithTheDefaultSettings) {
    reprice();
    saveAndReopen();
    reprice();
    const std::string columns = "efg";

    // Offset flyer in four colours on one side, 2 originals on 4 new plates and 1 existing plate,
    // 8000 impressions an hour; runs of 1000, 2500 and 5000 with 5, 4 and 3 % wastage, 2 out of an
    // SRA3 sheet, folded 3 times.
    const long double film = beside(Form2->ComboBox3->Items(), Form4->ListBox25c->Items(), "Film SRA2 (450x640mm)");
    const long double plate = beside(Form2->ComboBox52->Items(), Form4->ListBox26b->Items(), "SRA2 (450x640mm) CTP");
    const long double existingPlate = num(Form9->Edit26->Text());
    const long double makeReady = beside(Form2->ComboBox41->Items(), Form4->ListBox6h->Items(), kOffsetPress);
    const int offset = indexOf(Form4->ListBox6->Items(), kOffsetPress);
    const long double hourlyRate = num(Form4->ListBox6b->Items()[offset]);
    const long double colourUnits = num(Form4->ListBox6c->Items()[offset]);
    ASSERT_EQ(barField(Form4->ListBox6d->Items()[offset], 1), "Yes");  // perfecting
    const long double foldPasses = std::ceil(3.0L / rtl::StrToInt(Form4->ComboBox50->Text()));
    const int roll = indexOf(Form4->ListBox30->Items(), "Matt 330mm x 3000m");
    const long double rollWidth = num(Form4->ListBox30a->Items()[roll]);
    const long double rollLength = num(Form4->ListBox30c->Items()[roll]) * 1000;
    const long double rollCost = num(Form4->ListBox30d->Items()[roll]);
    ASSERT_EQ(Form4->ComboBox32->Text(), "Metric");
    ASSERT_GT(450, rollWidth);  // the SRA3 sheet runs along its 450 mm side
    const std::pair<long double, long double> offsetRuns[] = {{1000, 5}, {2500, 4}, {5000, 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        const char c = columns[i];
        const auto [quantity, wastage] = offsetRuns[i];
        const long double wastageFactor = 1 + wastage / 100;
        SCOPED_TRACE(std::string("offset column ") + c);
        EXPECT_EQ(cell(kOffset, c, "1"), rtl::MoneyText(film * 2 * 4));
        EXPECT_EQ(cell(kOffset, c, "2"), rtl::MoneyText(plate * 4 * 2 + 1 * 2 * existingPlate));
        // Cyan, magenta and yellow are mixed easily (the sheet's default code 14), black hard (24).
        EXPECT_EQ(cell(kOffset, c, "3"), rtl::MoneyText(2 * ((4 + 1) * makeReady + 3 * num(Form9->Edit24->Text()) +
                                                             1 * num(Form9->Edit10->Text()))));
        const long double printedSheets = num(rtl::MoneyText(quantity * wastageFactor * 1 * 2));
        EXPECT_EQ(cell(kOffset, c, "6"),
                  rtl::MoneyText(printedSheets * hourlyRate / (8000 * 2) * std::ceil((4 + 0) / colourUnits)));
        const long double foldUnits = num(rtl::MoneyText(quantity * wastageFactor * foldPasses * 2));
        EXPECT_EQ(cell(kOffset, c, "12"),
                  rtl::MoneyText(num(Form9->Edit21->Text()) + foldUnits / 1000 * num(Form9->Edit22->Text())));
        // The laminator's working values are doubles.
        const double filmMm = static_cast<double>(quantity * 450 * (wastageFactor / 2 * 2));
        const double rolls = filmMm / static_cast<double>(rollLength);
        EXPECT_EQ(cell(kOffset, c, "15"), rtl::MoneyText(num(Form9->Edit3->Text()) + rolls * rollCost * 2 +
                                                         num(Form9->Edit2->Text()) * std::trunc(rolls)));
    }

    // Digital flyer in colour at 20 % coverage, double sided, 2 out, no film and no plates; runs of
    // 100, 400 and 2000 with 0, 5 and 2 % wastage fall in click tiers 1, 2 and 4.
    const int digital = indexOf(Form4->ListBox6->Items(), kDigitalPress);
    const std::string colour5 = Form4->ListBox6g->Items()[digital];
    const std::string colour100 = Form4->ListBox6j->Items()[digital];
    const int thresholds[] = {rtl::StrToInt(barField(Form4->ListBox6f->Items()[digital], 5)),
                              rtl::StrToInt(barField(colour5, 5)),
                              rtl::StrToInt(barField(Form4->ListBox6i->Items()[digital], 5))};
    const std::pair<long double, long double> digitalRuns[] = {{100, 0}, {400, 5}, {2000, 2}};
    const int expectedTier[] = {1, 2, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        const char c = columns[i];
        SCOPED_TRACE(std::string("digital column ") + c);
        const long double sheets = num(rtl::MoneyText(digitalRuns[i].first * 1 * (1 + digitalRuns[i].second / 100)));
        const long double printed = sheets / 2;
        int tier = 1;
        for (int t : thresholds)
            if (printed > t) ++tier;
        ASSERT_EQ(tier, expectedTier[i]);
        const long double rate5 = num(barField(colour5, tier));
        const long double rate100 = num(barField(colour100, tier));
        const long double clickRate = rate5 + (rate100 - rate5) * (20 - 5) / 95;
        EXPECT_EQ(cell(kDigital, c, "6"), rtl::MoneyText(sheets * 2 * clickRate / 2));
        EXPECT_EQ(cell(kDigital, c, "1"), "0.00");
        EXPECT_EQ(cell(kDigital, c, "2"), "0.00");
    }

    // Wide-format job: 10 A3 posters with 10 % wastage in "Gloss" on vinyl; on the 320 mm media an
    // A3 poster takes its 420 mm side of the roll.
    const std::string modes = Form4->ListBox6d->Items()[indexOf(Form4->ListBox6->Items(), kWidePress)];
    ASSERT_EQ(barField(modes, 6), "Gloss");
    ASSERT_EQ(barField(modes, 7), "Square Metre");
    const long double modeSetUp = num(barField(modes, 3));
    const long double perSquareMetre = num(barField(modes, 8));
    EXPECT_EQ(cell(kWide, 'c', "6"), rtl::MoneyText(modeSetUp + perSquareMetre * 10 * 1 * 297 * 420 * 1.1L / 1000000));
    const int vinyl = indexOf(Form4->ListBox32->Items(), "Vinyl, 1370mm x 50m");
    const long double mediaRoll = num(Form4->ListBox32d->Items()[vinyl]);
    const long double mediaLength = num(Form4->ListBox32c->Items()[vinyl]);
    EXPECT_EQ(cell(kWide, 'c', "5"), rtl::MoneyText(mediaRoll * 0.42L * 1.1L * 10 * 1 / mediaLength));
    EXPECT_EQ(cell(kWide, 'c', "1"), "0.00");
    EXPECT_EQ(cell(kWide, 'c', "2"), "0.00");

    // Each item's total is its rows with its mark-up, and a run's Printing Total adds the totals
    // of the items included in it.
    const char* const componentRows[] = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",
                                         "9",   "10",  "11",  "12",  "13",  "13a", "13b", "13c",
                                         "13d", "13e", "13g", "13h", "13i", "13j", "15"};
    const auto itemTotal = [&](int s, char c) {
        long double sum = 0;
        for (const char* row : componentRows) sum += num(cell(s, c, row));
        return rtl::MoneyText(sum * (1 + num(cell(s, c, "14m")) / 100));
    };
    for (int column = 0; column < 3; ++column) {
        const char c = columns[static_cast<std::size_t>(column)];
        EXPECT_EQ(cell(kOffset, c, "14"), itemTotal(kOffset, c));
        EXPECT_EQ(cell(kDigital, c, "14"), itemTotal(kDigital, c));
        EXPECT_EQ(costing::jobColumn(column).printingTotal->Text(),
                  rtl::MoneyText(num(cell(kOffset, c, "14")) + num(cell(kDigital, c, "14"))));
    }
    EXPECT_EQ(cell(kWide, 'c', "14"), itemTotal(kWide, 'c'));
    EXPECT_EQ(costing::jobColumn(costing::kJobColumn).printingTotal->Text(), cell(kWide, 'c', "14"));
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{});
}

// The rows in the order of the two recalculation drivers.
using Tally = void (*)(const std::string&);
struct Row {
    const char* key;
    Tally tally;
};
const Row kNumericOrder[] = {
    {"1", costing::e_tally_1},     {"2", costing::e_tally_2},     {"3", costing::e_tally_3},
    {"4", costing::e_tally_4},     {"5", costing::e_tally_5},     {"6", costing::e_tally_6},
    {"7", costing::e_tally_7},     {"8", costing::e_tally_8},     {"9", costing::e_tally_9},
    {"10", costing::e_tally_10},   {"11", costing::e_tally_11},   {"12", costing::e_tally_12},
    {"13", costing::e_tally_13},   {"13b", costing::e_tally_13b}, {"13c", costing::e_tally_13c},
    {"13d", costing::e_tally_13d}, {"13e", costing::e_tally_13e}, {"13g", costing::e_tally_13g},
    {"13h", costing::e_tally_13h}, {"13i", costing::e_tally_13i}, {"13j", costing::e_tally_13j},
    {"15", costing::e_tally_15}};
const std::vector<std::string> kRowOrder = {"13g", "1",   "2", "5",  "9",  "3",  "6",   "13b", "7",   "11",  "13e",
                                            "8",   "13i", "4", "12", "10", "13", "13c", "15",  "13d", "13j", "13h"};

// Job 1 is the offset item with settings that have gone or cannot divide, so that rows of every
// part of the cost page warn about it.
class DriverOrderTest : public PricingEndToEndTest {
protected:
    DriverOrderTest() {
        put(kWide, {{"ComboBox41", kOffsetPress},
                    {"ComboBox1", "Flyers"},
                    {"ComboBox3", "Gone Film"},
                    {"ComboBox52", "Gone Plate"},
                    {"ComboBox35", "2"},
                    {"ComboBox9", "Gone Packaging"},
                    {"ComboBox58", "Gone Binding"},
                    {"ComboBox61", "Gone Roll"},
                    {"ComboBox65", "Gone Process"},
                    {"ComboBox12", "2"},
                    {"ComboBox26", "Yes"},
                    {"ComboBox8", "Yes"},
                    {"ComboBox59", "1"},
                    {"ComboBox14", "Yes"},
                    {"ComboBox11", "Yes"},
                    {"ComboBox46", "2"},
                    {"ComboBox21", "1000"},
                    {"Edit26d", "0"},
                    {"ComboBox49", "0"}});
        Form4->ComboBox50->setText("0");  // folds per pass
        Form4->Edit4->setText("0");       // guillotine lift
        Form4->Edit159->setText("0");     // drill height
    }

    // Each row priced on its own gives its warnings; the driver must show them row by row in
    // `order`. The rows that warned, in the order of the driver's warnings, are compared first for a
    // readable failure.
    void expectOrder(const std::string& mode, const std::vector<std::string>& order,
                     const std::function<void()>& driver) {
        std::map<std::string, std::vector<std::string>> alone;
        std::map<std::string, std::string> rowOfText;
        for (const Row& row : kNumericOrder) {
            alone[row.key] = host->boxTextsDuring([&] { row.tally(mode); });
            for (const std::string& text : alone[row.key]) {
                const auto [at, added] = rowOfText.emplace(text, row.key);
                EXPECT_TRUE(added || at->second == row.key) << at->second << " and " << row.key << ": " << text;
            }
        }
        std::vector<std::string> warningRows, expected;
        for (const std::string& key : order) {
            if (alone[key].empty()) continue;
            warningRows.push_back(key);
            expected.insert(expected.end(), alone[key].begin(), alone[key].end());
        }
        ASSERT_GE(warningRows.size(), 10u) << mode << ": " << ::testing::PrintToString(warningRows);

        const std::vector<std::string> shown = host->boxTextsDuring(driver);
        std::vector<std::string> shownRows;
        for (const std::string& text : shown) {
            const std::string key = rowOfText.count(text) ? rowOfText[text] : "?";
            if (shownRows.empty() || shownRows.back() != key) shownRows.push_back(key);
        }
        EXPECT_EQ(shownRows, warningRows) << mode;
        EXPECT_EQ(shown, expected) << mode;
    }
};

TEST_F(DriverOrderTest, EditorDriverWarnsInTheCostPageOrder) {
    // Job 1 open in the Run Details window, under automatic costing: every row prices it from the
    // window and tells about it.
    for (const std::string& name : jobs::ItemSlot::fieldNames())
        if (forms::TControl* control = Form2->field(name)) control->setText(slot(kWide).text(name));
    Form2->SpinEdit1->setValue(slot(kWide).SpinEdit1);
    Form2->setCaption(jobs::SlotTitle(kWide));
    Form2->RadioButton7->setChecked(true);
    Form1->RunEditorShown = true;
    expectOrder("l", kRowOrder, costing::est_tallytot2);
}

TEST_F(DriverOrderTest, SheetDriverWarnsInKeyOrder) {
    std::vector<std::string> numericOrder;
    for (const Row& row : kNumericOrder) numericOrder.push_back(row.key);
    expectOrder("g", numericOrder, costing::etall);
}

}  // namespace
