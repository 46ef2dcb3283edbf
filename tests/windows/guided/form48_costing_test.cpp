#include "costing/editor_totals.h"
#include "costing/item_cells.h"
#include "costing/tallies.h"
#include "forms/component.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "guided_fixture.h"
#include "jobs/item_slot.h"
#include "jobs/item_store.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using costing::CostCells;
using jobs::slotStore;

constexpr int kQuote1 = 1;
constexpr int kJob1 = 7;

// A new item open in the guided editor under manual costing, every run of its kind costing
// Paper/Media 200.00 and nothing else with no mark-up, on both windows and in its slot. Quote runs
// 1 to 3 have 1000, 2000 and 3000 copies, the job run 500.
class GuidedCostPageTest : public guided_test::GuidedTest {
protected:
    void open(bool quote) {
        openNew(quote);
        host->setAutoOk(true);
        Form48->setCaption(Form2->Caption());
        Form1->GuidedEditorShown = true;
        const char* quantities[][2] = {
            {"ComboBox40", "1000"}, {"ComboBox42", "2000"}, {"ComboBox43", "3000"}, {"ComboBox21", "500"}};
        for (const auto& [field, quantity] : quantities) Form48->setBoth(field, quantity);
        (quote ? Form48->RadioButton2 : Form48->RadioButton8)->userCheck();
        slot_ = quote ? kQuote1 : kJob1;
        for (char column : columns(quote)) {
            for (std::string_view key : CostCells::kRowKeys) {
                if (key == "20" || key == "14") continue;
                const std::string text = key == "5" ? "200.00" : "0.00";
                Form48->setBoth(CostCells::cellName(column, key), text);
                store(column, key, text);
            }
            total(column);
        }
        Form2->ItemChanged = false;
    }

    static std::string columns(bool quote) { return quote ? "efg" : "c"; }
    static void total(char column) {
        switch (column) {
            case 'e':
                return costing::estr1();
            case 'f':
                return costing::estr2();
            case 'g':
                return costing::estr3();
            default:
                return costing::estr4();
        }
    }
    static forms::TEdit* cell(char column, std::string_view key) { return Form48->costCell(column, key); }
    static forms::TEdit* twin(char column, std::string_view key) { return Form2->costCell(column, key); }
    void store(char column, std::string_view key, const std::string& text) const {
        slotStore().slot(slot_).setText(CostCells::cellName(column, key), text);
    }

    // The user types into the cell and moves on to the "Refresh" button.
    static void leave(forms::TEdit* typedCell, const std::string& typed) {
        typedCell->SetFocus();
        typedCell->userSetText(typed);
        forms::atBoundary([] { Form48->Button15->SetFocus(); });
    }

    std::vector<std::string> boxesSince(std::size_t before) const {
        std::vector<std::string> texts;
        for (std::size_t i = before; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }

    // Whether the cell of every lockable row of the columns takes typing, counted.
    static int openComputedCells(const std::string& letters) {
        int open = 0;
        for (char column : letters)
            for (int row = 0; row < static_cast<int>(CostCells::kRowKeys.size()); ++row)
                if (CostCells::isComputedRow(row) && Form48->costCellAt(CostCells::columnIndex(column), row)->Enabled())
                    ++open;
        return open;
    }
    static std::vector<std::string> allCellTexts() {
        std::vector<std::string> texts;
        for (char column : CostCells::kColumns)
            for (std::string_view key : CostCells::kRowKeys) {
                texts.push_back(cell(column, key)->Text());
                texts.push_back(twin(column, key)->Text());
            }
        return texts;
    }

    int slot_ = 0;
};

// Every number form of the page becomes money text on both windows and re-totals its own column
// on both windows, in the quote runs and in the job run alike.
TEST_F(GuidedCostPageTest, AnAcceptedCellIsMoneyOnBothPagesAndRetotalsItsColumn) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* costPrice;
    };
    const Case cases[] = {
        {"12", "12.00", "212.00"},     {" 7.5", "7.50", "207.50"},  {".5", "0.50", "200.50"},
        {".", "0.00", "200.00"},       {"-.", "0.00", "200.00"},    {"+.", "0.00", "200.00"},
        {"2E3", "2000.00", "2200.00"}, {"-3.5", "-3.50", "196.50"}, {"123456.789", "123456.80", "123656.80"},
        {" -.e2", "0.00", "200.00"},
    };
    for (const bool quote : {true, false}) {
        open(quote);
        for (char column : columns(quote))
            for (const char* key : {"13b", "6"})
                for (const Case& c : cases) {
                    SCOPED_TRACE(CostCells::cellName(column, key) + " typed \"" + c.typed + "\"");
                    const std::size_t before = host->boxes().size();
                    leave(cell(column, key), c.typed);
                    EXPECT_EQ(cell(column, key)->Text(), c.shown);
                    EXPECT_EQ(twin(column, key)->Text(), c.shown);
                    for (forms::TEdit* figure :
                         {cell(column, "20"), twin(column, "20"), cell(column, "14"), twin(column, "14")})
                        EXPECT_EQ(figure->Text(), c.costPrice) << figure->Name();
                    EXPECT_TRUE(boxesSince(before).empty());
                    EXPECT_EQ(Form48->ActiveControl(), Form48->Button15);
                    Form48->setBoth(CostCells::cellName(column, key), "0.00");
                    total(column);
                }
    }
}

// A refusal puts back the slot's stored text as it is stored, on both windows, shows one error box
// and works nothing out. A number too large for a float is refused like any other non-number.
TEST_F(GuidedCostPageTest, ARefusedCellShowsInvalidInputAndBringsBackTheStoredText) {
    for (const bool quote : {true, false}) {
        open(quote);
        const char column = quote ? 'e' : 'c';
        store(column, "13b", "12.5");
        for (const char* typed : {"", "   ", "1,50", "7.5 ", "-", "E3", ".E", "-.5.", "1e5000", "abc"}) {
            SCOPED_TRACE(std::string(1, column) + " typed \"" + typed + "\"");
            Form48->setBoth(CostCells::cellName(column, "20"), "planted");
            const std::size_t before = host->boxes().size();
            leave(cell(column, "13b"), typed);
            EXPECT_EQ(cell(column, "13b")->Text(), "12.5");
            EXPECT_EQ(twin(column, "13b")->Text(), "12.5");
            EXPECT_EQ(cell(column, "20")->Text(), "planted");
            EXPECT_EQ(twin(column, "20")->Text(), "planted");
            ASSERT_EQ(boxesSince(before), std::vector<std::string>{"Invalid Input"});
            EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
            EXPECT_EQ(host->boxes().back().request.buttons, forms::mbOK);
            EXPECT_EQ(Form48->ActiveControl(), Form48->Button15);
        }
    }
}

// The window names the slot to restore from: a caption of the other kind names none, and the
// refused text stays.
TEST_F(GuidedCostPageTest, ARefusedCellKeepsItsTextWhenTheCaptionNamesNoSlotOfItsKind) {
    open(true);
    store('e', "13b", "12.5");
    Form48->setCaption("Job Sheet Details - Job 1");
    leave(Form48->Edit_e13b, "x");
    EXPECT_EQ(Form48->Edit_e13b->Text(), "x");
    EXPECT_EQ(Form2->Edit_e13b->Text(), "0.00");
}

TEST_F(GuidedCostPageTest, ACellLeftUnchangedIsRewrittenWithoutMarkingTheItemChanged) {
    open(true);
    for (const bool changedBefore : {false, true}) {
        Form2->ItemChanged = changedBefore;
        for (forms::TEdit* left : {Form48->Edit_e5, Form48->Edit_f13a, Form48->Edit_g14m}) {
            const std::string text = left->Text();
            leave(left, text);
            EXPECT_EQ(left->Text(), text);
        }
        EXPECT_EQ(Form2->ItemChanged, changedBefore);
    }
}

// Typing marks the item changed at once in Additional Costs, Markup % and the job column but
// Embossing and Outwork; the quote columns' other cells wait for their check to reach the twin.
TEST_F(GuidedCostPageTest, KeystrokesMarkTheItemChangedInTheMarkedCellsOnly) {
    struct Case {
        bool quote;
        const char* cell;
        bool marks;
    };
    const Case cases[] = {
        {true, "Edit_e13a", true},   {true, "Edit_g14m", true},  {true, "Edit_f20", true},
        {true, "Edit_e5", false},    {true, "Edit_f13i", false}, {false, "Edit_c5", true},
        {false, "Edit_c13a", true},  {false, "Edit_c14m", true}, {false, "Edit_c13i", false},
        {false, "Edit_c13j", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        if (slot_ != (c.quote ? kQuote1 : kJob1)) open(c.quote);
        auto* typed = dynamic_cast<forms::TEdit*>(Form48->FindComponent(c.cell));
        Form2->ItemChanged = false;
        typed->userSetText("4");
        EXPECT_EQ(Form2->ItemChanged, c.marks);
        EXPECT_NE(Form2->field(c.cell)->Text(), "4.00");
    }
}

// Additional Costs take any number and bring the column's Total Cost back from the twin, whether
// the value was accepted or refused.
TEST_F(GuidedCostPageTest, AdditionalCostsTakeNegativeAmountsAndRestoreInEveryColumn) {
    open(true);
    leave(Form48->Edit_e13a, "-15");
    EXPECT_EQ(Form48->Edit_e13a->Text(), "-15.00");
    EXPECT_EQ(Form2->Edit_e13a->Text(), "-15.00");
    EXPECT_EQ(Form48->Edit_e14->Text(), "185.00");
    EXPECT_EQ(Form2->Edit9->Text(), "185.00");
    EXPECT_TRUE(Form2->ItemChanged);

    for (const bool quote : {true, false}) {
        open(quote);
        for (char column : columns(quote)) {
            SCOPED_TRACE(column);
            store(column, "13a", "7.5");
            twin(column, "14")->setText("999.00");
            leave(cell(column, "13a"), "seven");
            EXPECT_EQ(cell(column, "13a")->Text(), "7.5");
            EXPECT_EQ(twin(column, "13a")->Text(), "7.5");
            EXPECT_EQ(cell(column, "14")->Text(), "999.00");
        }
    }
}

// The mark-up is a percentage on the cost price, negative too; leaving the Cost Price cell checks
// the mark-up of its column; a refused job mark-up comes back from the job slot.
TEST_F(GuidedCostPageTest, TheMarkupRetotalsItsColumnAndARefusedJobMarkupComesFromTheJobSlot) {
    open(true);
    leave(Form48->Edit_e14m, "-20");
    EXPECT_EQ(Form48->Edit_e14m->Text(), "-20.00");
    EXPECT_EQ(Form2->Edit_e14m->Text(), "-20.00");
    EXPECT_EQ(Form48->Edit_e20->Text(), "200.00");
    for (forms::TEdit* figure : {Form48->Edit_e14, Form2->Edit_e14, Form2->Edit9}) EXPECT_EQ(figure->Text(), "160.00");

    Form48->Edit_f14m->setText("10");
    leave(Form48->Edit_f20, Form48->Edit_f20->Text());
    EXPECT_EQ(Form48->Edit_f14m->Text(), "10.00");
    EXPECT_EQ(Form2->Edit_f14->Text(), "220.00");

    open(false);
    slotStore().slot(kQuote1).setText("Edit_c14m", "99.00");
    store('c', "14m", "15.00");
    leave(Form48->Edit_c14m, "10%");
    EXPECT_EQ(Form48->Edit_c14m->Text(), "15.00");
    EXPECT_EQ(Form2->Edit_c14m->Text(), "15.00");
}

// Manual costing opens the computed cells and changes nothing; automatic costing locks them and
// re-prices the item over typed values on both windows. Additional Costs and Markup % stay open
// throughout, Cost Price stays shut. Each pair acts only on the columns of its kind.
TEST_F(GuidedCostPageTest, TheCostingChoiceLocksOrOpensItsColumnsAndAutomaticCostingReprices) {
    struct Case {
        bool quote;
        forms::TRadioButton* TForm48::*automatic;
        forms::TRadioButton* TForm48::*manual;
        int computed;
    };
    const Case cases[] = {{true, &TForm48::RadioButton1, &TForm48::RadioButton2, 69},
                          {false, &TForm48::RadioButton7, &TForm48::RadioButton8, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quote ? "quote" : "job");
        open(c.quote);
        const std::string own = columns(c.quote);
        const std::string other = c.quote ? "c" : "efg";
        const char column = own[0];
        const auto alwaysOpen = [&] {
            for (char letter : CostCells::kColumns) {
                EXPECT_TRUE(cell(letter, "13a")->Enabled()) << letter;
                EXPECT_TRUE(cell(letter, "14m")->Enabled()) << letter;
                EXPECT_FALSE(cell(letter, "20")->Enabled()) << letter;
            }
        };
        EXPECT_EQ(openComputedCells(own), c.computed);
        alwaysOpen();

        (Form48->*c.automatic)->userCheck();
        EXPECT_EQ(openComputedCells(own), 0);
        EXPECT_TRUE((Form2->*(c.quote ? &TForm2::RadioButton1 : &TForm2::RadioButton7))->Checked());
        alwaysOpen();

        const std::vector<std::string> before = allCellTexts();
        (Form48->*c.manual)->userCheck();
        EXPECT_EQ(openComputedCells(own), c.computed);
        EXPECT_EQ(openComputedCells(other), 0);
        EXPECT_EQ(allCellTexts(), before);
        EXPECT_TRUE((Form2->*(c.quote ? &TForm2::RadioButton2 : &TForm2::RadioButton8))->Checked());
        alwaysOpen();

        leave(cell(column, "5"), "999");
        leave(cell(column, "6"), "999");
        EXPECT_EQ(twin(column, "5")->Text(), "999.00");
        (Form48->*c.automatic)->userCheck();
        EXPECT_EQ(openComputedCells(own), 0);
        for (const char* key : {"5", "6"}) {
            EXPECT_NE(cell(column, key)->Text(), "999.00") << key;
            EXPECT_EQ(cell(column, key)->Text(), twin(column, key)->Text()) << key;
        }
    }
}

// The hidden choices of runs 2 and 3 only pass their state to their twins.
TEST_F(GuidedCostPageTest, TheHiddenChoicesOnlyPassTheirStateOn) {
    open(true);
    const std::vector<std::string> before = allCellTexts();
    struct Pair {
        forms::TRadioButton* TForm48::*own;
        forms::TRadioButton* TForm2::*twin;
    };
    const Pair pairs[] = {{&TForm48::RadioButton3, &TForm2::RadioButton3},
                          {&TForm48::RadioButton4, &TForm2::RadioButton4},
                          {&TForm48::RadioButton5, &TForm2::RadioButton5},
                          {&TForm48::RadioButton6, &TForm2::RadioButton6}};
    for (const Pair& p : pairs) {
        (Form48->*p.own)->userCheck();
        EXPECT_TRUE((Form2->*p.twin)->Checked()) << (Form48->*p.own)->Name();
    }
    EXPECT_EQ(openComputedCells("efg"), 69);
    EXPECT_EQ(allCellTexts(), before);
}

// The show copies the costing choices in from the twins, and a choice turned on by that copy runs
// its click: the stored choice decides whether the cells open, also when the window is reused.
TEST_F(GuidedCostPageTest, AStoredChoiceDecidesTheCellsWhenTheItemIsShown) {
    const auto copyChoices = [] {
        Form48->RadioButton1->setChecked(Form2->RadioButton1->Checked());
        Form48->RadioButton2->setChecked(Form2->RadioButton2->Checked());
        Form48->RadioButton7->setChecked(Form2->RadioButton7->Checked());
        Form48->RadioButton8->setChecked(Form2->RadioButton8->Checked());
    };
    for (const bool manual : {true, false, true}) {
        SCOPED_TRACE(manual ? "manual" : "automatic");
        openNew(true);
        slotStore().slot(kQuote1).setFlag("RadioButton1", !manual);
        slotStore().slot(kQuote1).setFlag("RadioButton2", manual);
        guided_test::load(true, 1);
        copyChoices();
        EXPECT_EQ(openComputedCells("efg"), manual ? 69 : 0);
    }
}

// A Total Cost typed under manual costing reaches its twin and the run's price, until the next
// total of its column.
TEST_F(GuidedCostPageTest, ATypedTotalCostReachesTheRunPriceUntilTheNextColumnTotal) {
    struct Case {
        bool quote;
        char column;
        forms::TEdit* TForm2::*price;
    };
    const Case cases[] = {{true, 'e', &TForm2::Edit9},
                          {true, 'f', &TForm2::Edit10},
                          {true, 'g', &TForm2::Edit11},
                          {false, 'c', &TForm2::Edit8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        open(c.quote);
        cell(c.column, "14")->SetFocus();
        cell(c.column, "14")->userSetText("500");
        EXPECT_EQ(twin(c.column, "14")->Text(), "500");
        EXPECT_EQ((Form2->*c.price)->Text(), "500");
        leave(cell(c.column, "13b"), "1");
        EXPECT_EQ(cell(c.column, "14")->Text(), "201.00");
        EXPECT_EQ((Form2->*c.price)->Text(), "201.00");
    }
}

// Printing of run 2 checks when it is left, not at every keystroke, so a number of two digits can
// be typed; Press Setup of run 2 checks itself like its neighbours.
TEST_F(GuidedCostPageTest, PrintingAndPressSetupOfRunTwoCheckWhenLeft) {
    open(true);
    const std::size_t typing = host->boxes().size();
    Form48->Edit_f6->SetFocus();
    for (const char* keystrokes : {"1", "12"}) {
        Form48->Edit_f6->userSetText(keystrokes);
        EXPECT_EQ(Form48->Edit_f6->Text(), keystrokes);
        EXPECT_EQ(Form2->Edit_f6->Text(), "0.00");
    }
    forms::atBoundary([] { Form48->Button15->SetFocus(); });
    EXPECT_EQ(Form48->Edit_f6->Text(), "12.00");
    EXPECT_EQ(Form2->Edit_f6->Text(), "12.00");
    EXPECT_EQ(Form2->Edit_f20->Text(), "212.00");
    EXPECT_EQ(Form48->Edit_f14->Text(), "212.00");
    EXPECT_TRUE(boxesSince(typing).empty());

    store('f', "6", "3.25");
    std::size_t before = host->boxes().size();
    leave(Form48->Edit_f6, "");
    EXPECT_EQ(boxesSince(before), std::vector<std::string>{"Invalid Input"});
    EXPECT_EQ(Form48->Edit_f6->Text(), "3.25");
    EXPECT_EQ(Form2->Edit_f6->Text(), "3.25");

    leave(Form48->Edit_f3, "5");
    EXPECT_EQ(Form2->Edit_f3->Text(), "5.00");
    EXPECT_EQ(Form2->Edit_f20->Text(), "208.25");
    store('f', "3", "0.00");
    before = host->boxes().size();
    leave(Form48->Edit_f3, "abc");
    EXPECT_EQ(boxesSince(before), std::vector<std::string>{"Invalid Input"});
    EXPECT_EQ(Form48->Edit_f3->Text(), "0.00");
}

// Texts written into the cells by code, as the show and every re-pricing copy them in, are not
// checked.
TEST_F(GuidedCostPageTest, CellsWrittenByCodeShowNoBox) {
    open(true);
    const std::size_t before = host->boxes().size();
    for (char column : CostCells::kColumns)
        for (std::string_view key : CostCells::kRowKeys) cell(column, key)->setText("n/a");
    costing::est_tallytot();
    EXPECT_TRUE(boxesSince(before).empty());
}

// What the page accepted is what the item stores, field by field of the same names.
TEST_F(GuidedCostPageTest, ManualEditsAreStoredWithTheItem) {
    open(true);
    leave(Form48->Edit_e6, "12");
    leave(Form48->Edit_f6, "34.5");
    leave(Form48->Edit_e13a, "7");
    leave(Form48->Edit_f13a, "-3");
    jobs::form2exitroutine();
    const jobs::ItemSlot& stored = slotStore().slot(kQuote1);
    EXPECT_EQ(stored.text("Edit_e6"), "12.00");
    EXPECT_EQ(stored.text("Edit_f6"), "34.50");
    EXPECT_EQ(stored.text("Edit_e13a"), "7.00");
    EXPECT_EQ(stored.text("Edit_f13a"), "-3.00");
    EXPECT_EQ(stored.text("Edit_e14"), "219.00");
    EXPECT_EQ(stored.text("Edit_f14"), "231.50");
}

}  // namespace
