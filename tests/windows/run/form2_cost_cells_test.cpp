#include "costing/editor_totals.h"
#include "costing/item_cells.h"
#include "forms/application.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using costing::CostCells;
using jobs::slotStore;

constexpr int kQuote1 = 1;
constexpr int kJob2 = 8;
const char* const kQuoteNote =
    "Please note the costs for this quote have not been updated as these are set to manual costing, and changes "
    "are not automatically carried through";
const char* const kJobNote =
    "Please note the costs for this job have not been updated as these are set to manual costing, and changes are "
    "not automatically carried through";

// A new sheet whose Quote 1 runs 1000 and 2000 copies and no third run, and whose Job 2 runs 500:
// both on manual costing, every run with one cost (Paper/Media 200.00) and no mark-up. Quote 1 is
// open in the Run Details window.
class CostCellsTest : public jobs_test::JobsTest {
protected:
    CostCellsTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        priceAt200(kQuote1, {{"ComboBox40", "1000"}, {"ComboBox42", "2000"}, {"ComboBox43", "0"}});
        priceAt200(kJob2, {{"ComboBox21", "500"}});
        jobs::loadSlot(kQuote1);
    }

    static void priceAt200(int slotNumber, const std::vector<std::pair<const char*, const char*>>& quantities) {
        jobs::ItemSlot& slot = slotStore().slot(slotNumber);
        for (const auto& [field, quantity] : quantities) slot.setText(field, quantity);
        for (std::string_view key : CostCells::kRowKeys)
            for (char column : CostCells::kColumns)
                if (key != "20") slot.setText(CostCells::cellName(column, key), key == "5" ? "200.00" : "0.00");
        const bool quote = jobs::isQuoteSlot(slotNumber);
        slot.setFlag(quote ? "RadioButton1" : "RadioButton7", false);
        slot.setFlag(quote ? "RadioButton2" : "RadioButton8", true);
    }

    static forms::TEdit* cell(char column, std::string_view key) { return Form2->costCell(column, key); }
    static void store(int slotNumber, char column, std::string_view key, const std::string& text) {
        slotStore().slot(slotNumber).setText(CostCells::cellName(column, key), text);
    }

    // The user types into the cell and moves on to the "Refresh" button.
    static void leave(forms::TEdit* typedCell, const std::string& typed) {
        typedCell->SetFocus();
        typedCell->userSetText(typed);
        forms::atBoundary([] { Form2->Button15->SetFocus(); });
    }

    std::vector<std::string> boxesSince(std::size_t before) const {
        std::vector<std::string> texts;
        for (std::size_t i = before; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
};

// The stored text comes back from the slot as the store holds it when the cell is left.
TEST_F(CostCellsTest, ATypedNumberBecomesMoneyAndRetotalsItsColumnAndAnythingElseIsRefused) {
    struct Case {
        const char* typed;
        const char* shown;      // the cell after the check
        const char* costPrice;  // Edit_e20, also Edit_e14 with no mark-up
    };
    const Case cases[] = {
        {"12", "12.00", "212.00"},
        {" 12", "12.00", "212.00"},
        {"-3.5", "-3.50", "196.50"},
        {"1e3", "1000.00", "1200.00"},
        {"123456.789", "123456.80", "123656.80"},
        {"123456789", "1.234568E+08", "1.23457E+08"},
        {"12 ", "7.00", "200.00"},
        {"1,000", "7.00", "200.00"},
        {"$12", "7.00", "200.00"},
        {"", "7.00", "200.00"},
        // Past the float range: refused like any other text, never a conversion error.
        {"1e5000", "7.00", "200.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        cell('e', "13a")->setText("0.00");
        costing::estr1();
        store(kQuote1, 'e', "13a", "7.00");
        const std::size_t before = host->boxes().size();
        leave(Form2->Edit_e13a, c.typed);
        EXPECT_EQ(Form2->Edit_e13a->Text(), c.shown);
        EXPECT_EQ(Form2->Edit_e20->Text(), c.costPrice);
        EXPECT_EQ(Form2->Edit_e14->Text(), c.costPrice);
        EXPECT_EQ(Form48->Edit_e14->Text(), c.costPrice);
        EXPECT_EQ(Form2->ActiveControl(), Form2->Button15);
        if (std::string(c.shown) == "7.00") {
            ASSERT_EQ(boxesSince(before), std::vector<std::string>{"Invalid Input"});
            EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
            EXPECT_EQ(host->boxes().back().request.buttons, forms::mbOK);
        } else {
            EXPECT_TRUE(boxesSince(before).empty());
        }
    }
}

// Every run column totals itself, a quote column restores from the quote slot and the job column
// from the job slot; a column of quantity "0" is zeroed by its total, the typed value with it.
// The Lamination cells check themselves like the others, and no cell's exit touches another cell:
// the Binding cells keep an untidy "0".
TEST_F(CostCellsTest, EachCellChecksItselfRetotalsItsColumnAndRestoresFromItsSlot) {
    struct Case {
        int slot;
        char column;
        const char* row;
        const char* typed;
        const char* shown;
        const char* costPrice;  // Edit_<column>20; nullptr: not re-totalled
    };
    const Case cases[] = {
        {kQuote1, 'f', "13d", "5", "5.00", "205.00"},  {kQuote1, 'f', "13i", "x", "7.00", nullptr},
        {kQuote1, 'g', "13j", "5", "0.00", "0.00"},    {kQuote1, 'e', "13g", "2.5", "2.50", "202.50"},
        {kQuote1, 'e', "15", "12", "12.00", "212.00"}, {kQuote1, 'e', "15", "x", "7.00", nullptr},
        {kQuote1, 'f', "15", "x", "7.00", nullptr},    {kQuote1, 'g', "15", "x", "7.00", nullptr},
        {kQuote1, 'g', "15", "1", "0.00", "0.00"},     {kJob2, 'c', "13h", "5", "5.00", "205.00"},
        {kJob2, 'c', "13b", "x", "7.00", nullptr},     {kJob2, 'c', "15", "12", "12.00", "212.00"},
        {kJob2, 'c', "15", "x", "7.00", nullptr},      {kJob2, 'c', "13e", "-5", "-5.00", "195.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CostCells::cellName(c.column, c.row) + " typed \"" + c.typed + "\"");
        if (Form2->CurrentSlotNumber != c.slot) jobs::loadSlot(c.slot);
        forms::TEdit* typedCell = cell(c.column, c.row);
        for (char column : CostCells::kColumns) cell(column, "13c")->setText("0");
        cell(c.column, "20")->setText("planted");
        store(c.slot, c.column, c.row, "7.00");
        leave(typedCell, c.typed);
        EXPECT_EQ(typedCell->Text(), c.shown);
        EXPECT_EQ(cell(c.column, "20")->Text(), c.costPrice ? c.costPrice : "planted");
        for (char column : CostCells::kColumns) {
            // The total of the column of quantity "0" zeroes every cost of it.
            const bool zeroed = column == 'g' && c.column == 'g' && c.costPrice;
            EXPECT_EQ(cell(column, "13c")->Text(), zeroed ? "0.00" : "0") << column;
        }
        store(c.slot, c.column, c.row, "0.00");
        typedCell->setText("0.00");
    }
}

// A refusal puts back what the slot holds, not what the cell last accepted, and leaves the totals
// of the accepted text.
TEST_F(CostCellsTest, ARefusalAfterAnAcceptedChangeRestoresTheStoredTextAndKeepsTheTotals) {
    store(kQuote1, 'e', "13a", "7.00");
    leave(Form2->Edit_e13a, "12");
    leave(Form2->Edit_e13a, "twelve");
    EXPECT_EQ(Form2->Edit_e13a->Text(), "7.00");
    EXPECT_EQ(Form2->Edit_e20->Text(), "212.00");
    EXPECT_EQ(Form2->Edit_e14->Text(), "212.00");
    EXPECT_EQ(Form2->Edit9->Text(), "212.00");
}

// A window whose caption names no slot of the column's kind has nothing to put back.
TEST_F(CostCellsTest, ARefusedCellKeepsItsTextWhenTheCaptionNamesNoSlotOfItsKind) {
    store(kQuote1, 'c', "13a", "7.00");
    store(kJob2, 'e', "13a", "7.00");
    for (const char* caption : {"Quote Details - Job 1", "Job Sheet Details - Job 2", "Run Details"}) {
        SCOPED_TRACE(caption);
        Form2->setCaption(caption);
        forms::TEdit* other = std::string(caption).starts_with("Quote") ? Form2->Edit_c13a : Form2->Edit_e13a;
        leave(other, "x");
        EXPECT_EQ(other->Text(), "x");
    }
}

TEST_F(CostCellsTest, TheMarkupIsAPercentageOnTheCostPriceAndARefusedJobMarkupComesBackFromTheJobSlot) {
    leave(Form2->Edit_e14m, "10");
    EXPECT_EQ(Form2->Edit_e14m->Text(), "10.00");
    EXPECT_EQ(Form2->Edit_e20->Text(), "200.00");
    EXPECT_EQ(Form2->Edit_e14->Text(), "220.00");

    store(kJob2, 'c', "14m", "15.00");
    jobs::loadSlot(kJob2);
    store(kQuote1, 'c', "14m", "99.00");
    leave(Form2->Edit_c14m, "10%");
    EXPECT_EQ(Form2->Edit_c14m->Text(), "15.00");
    leave(Form2->Edit_c14m, "10");
    EXPECT_EQ(Form2->Edit_c14->Text(), "220.00");
}

// Manual costing opens every cell but the cost price and keeps what they hold; automatic costing
// locks all but the additional costs and the mark-up and re-prices the item over the typed
// component costs.
TEST_F(CostCellsTest, TheCostingChoiceDecidesWhichCellsTakeTypingAndWhatSurvivesARepricing) {
    Form1->RunEditorShown = true;
    const auto typable = [] {
        std::vector<std::string> rows;
        for (std::string_view key : CostCells::kRowKeys)
            if (Form2->costCell('e', key)->Enabled()) rows.emplace_back(key);
        return rows;
    };
    std::vector<std::string> allButCostPrice(CostCells::rowKeys());
    std::erase(allButCostPrice, "20");
    EXPECT_EQ(typable(), allButCostPrice);
    leave(Form2->Edit_e13b, "55");
    leave(Form2->Edit_e13a, "7");
    leave(Form2->Edit_e14m, "10");
    EXPECT_EQ(Form2->Edit_e13b->Text(), "55.00");
    EXPECT_EQ(Form2->Edit_e5->Text(), "200.00");
    EXPECT_EQ(Form2->Edit_e20->Text(), "262.00");

    Form2->RadioButton1->userCheck();
    EXPECT_EQ(typable(), (std::vector<std::string>{"13a", "14m"}));
    EXPECT_NE(Form2->Edit_e13b->Text(), "55.00");
    EXPECT_NE(Form2->Edit_e5->Text(), "200.00");
    EXPECT_EQ(Form2->Edit_e13a->Text(), "7.00");
    EXPECT_EQ(Form2->Edit_e14m->Text(), "10.00");

    const std::string priced = Form2->Edit_e5->Text();
    Form2->RadioButton2->userCheck();
    EXPECT_EQ(typable(), allButCostPrice);
    EXPECT_EQ(Form2->Edit_e5->Text(), priced);
}

// Every change marks the item changed but that of a Total Cost, which goes to the run's price; a
// Pre-Press cell reaches its guided twin with every keystroke, the other cells stay in this window.
TEST_F(CostCellsTest, ChangesMarkTheItemAndPrePressReachesTheGuidedEditorAtEveryKeystroke) {
    struct Case {
        forms::TEdit* TForm2::*cell;
        bool changed;
        bool twinFollows;
    };
    const Case cases[] = {
        {&TForm2::Edit_e13g, true, true},  {&TForm2::Edit_c13g, true, true},  {&TForm2::Edit_f13i, true, false},
        {&TForm2::Edit_c13j, true, false}, {&TForm2::Edit_g13a, true, false}, {&TForm2::Edit_e15, true, false},
        {&TForm2::Edit_e14m, true, false}, {&TForm2::Edit_f14, false, false},
    };
    for (const Case& c : cases) {
        forms::TEdit* edited = Form2->*c.cell;
        SCOPED_TRACE(edited->Name());
        forms::TEdit* twin = Form48->costCell(edited->Name()[5], edited->Name().substr(6));
        twin->setText("twin");
        Form2->ItemChanged = false;
        for (const char* keystrokes : {"1", "12", "12.", "12.5"}) {
            edited->userSetText(keystrokes);
            EXPECT_EQ(twin->Text(), c.twinFollows ? keystrokes : "twin");
        }
        EXPECT_EQ(Form2->ItemChanged, c.changed);
    }
    EXPECT_EQ(Form2->Edit10->Text(), "12.5");
}

// A changed colour name re-prices Printing and Press Setup of the open item, whoever writes it,
// and marks the item changed; the same name written again runs nothing.
TEST_F(CostCellsTest, AChangedColourNameRepricesPrintingAndPressSetup) {
    jobs::ItemSlot& quote = slotStore().slot(kQuote1);
    quote.setFlag("RadioButton1", true);
    quote.setFlag("RadioButton2", false);
    jobs::loadSlot(kQuote1);
    Form1->RunEditorShown = true;
    forms::Screen->setActiveForm(Form1b);
    const std::vector<forms::TEdit*> colours = {
        Form2->Combobox4,  Form2->Combobox16, Form2->Combobox17, Form2->Combobox18, Form2->Edit76, Form2->Edit77,
        Form2->Combobox36, Form2->Combobox37, Form2->Combobox38, Form2->Combobox39, Form2->Edit78, Form2->Edit79};
    for (forms::TEdit* colour : colours) {
        SCOPED_TRACE(colour->Name());
        for (const char* name : {"Cyan", "Cyan"}) {
            for (forms::TEdit* c : {Form2->Edit_e6, Form2->Edit_e3, Form2->Edit_e5}) c->setText("999.00");
            Form2->ItemChanged = false;
            const std::size_t before = host->boxes().size();
            const bool changes = colour->Text() != name;
            colour->setText(name);
            EXPECT_EQ(Form2->ItemChanged, changes);
            EXPECT_EQ(Form2->Edit_e6->Text() != "999.00", changes);
            EXPECT_EQ(Form2->Edit_e3->Text() != "999.00", changes);
            EXPECT_EQ(Form2->Edit_e5->Text(), "999.00");
            EXPECT_TRUE(boxesSince(before).empty());
        }
    }
}

// The manual-costing note follows a changed colour name only while the Run Details window is the
// active form: not inside a loader run from the job window.
TEST_F(CostCellsTest, AColourNameChangedUnderManualCostingNotesItOnlyWhileTheWindowIsActive) {
    slotStore().slot(kJob2).setText("Combobox37", "Magenta");
    forms::Screen->setActiveForm(Form1b);
    std::size_t before = host->boxes().size();
    jobs::loadSlot(kJob2);
    EXPECT_EQ(Form2->Combobox37->Text(), "Magenta");
    EXPECT_TRUE(boxesSince(before).empty());

    struct Case {
        int slot;
        const char* note;
    };
    for (const Case& c : {Case{kJob2, kJobNote}, Case{kQuote1, kQuoteNote}}) {
        if (Form2->CurrentSlotNumber != c.slot) jobs::loadSlot(c.slot);
        forms::Screen->setActiveForm(Form2);
        before = host->boxes().size();
        Form2->Edit78->setText(Form2->Edit78->Text() + " Gold");
        EXPECT_EQ(boxesSince(before), std::vector<std::string>{c.note});
    }
}

}  // namespace
