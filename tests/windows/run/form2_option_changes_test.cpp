/*
 * Plays the user at the Form2 run window and checks what a changed option or a typed cost does to
 * dependent fields, captions, costs and message boxes. A test stores values in a slot, opens that
 * slot in the window, brings the window to rest and then makes one change with userSetText. Boxes
 * raised on the way are collected in a list shared by the fixture, which the tests compare with
 * the texts they expect. Opening or settling empties that list, so either has to come before the
 * change under test, not after it. The cost-cell tests build on the same fixture and add the step
 * of leaving the cell.
 */
#include "costing/editor_totals.h"
#include "costing/item_cells.h"
#include "costing/tallies.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "windows/job/form1b.h"
#include "windows/run/form2.h"
#include "windows/run/open_item.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using costing::CostCells;
using jobs::slotStore;

constexpr int kQuote1 = 1;
constexpr int kQuote3 = 3;
// Slot numbers are not job numbers: the sheet's Job 2 is kept in slot 8.
constexpr int kJob2 = 8;
// The two notes differ only in the word "quote" or "job", so comparing the whole text also proves
// which kind of slot the handler took the item for.
const char* const kQuoteNote =
    "Please note the costs for this quote have not been updated as these are set to manual costing, and changes "
    "are not automatically carried through";
const char* const kJobNote =
    "Please note the costs for this job have not been updated as these are set to manual costing, and changes are "
    "not automatically carried through";

// What a message box found when it came up: its text and whether the item had been re-priced.
struct BoxSeen {
    std::string text;
    // Sampled while the box is up. Once the handler has returned, a re-pricing before the note
    // could no longer be told from one after it.
    bool repricedBefore;
};

// A new sheet whose quotes 1 and 3 run 1000, 2000 and 3000 copies and whose Job 2 runs 500, all on
// manual costing with every cost "0.00". Quote 1 is open in the Run Details window, which is the
// active form, and a Total Cost that any re-pricing overwrites is planted.
class OptionChangesTest : public jobs_test::JobsTest {
protected:
    // The new sheet comes first because the slots are filled on it, and quote 1 can be opened only
    // after its slot is filled. The box hook goes in last, so boxes raised during this preparation
    // are not recorded.
    OptionChangesTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        for (int slot : {kQuote1, kQuote3})
            setUp(slot, {{"ComboBox40", "1000"}, {"ComboBox42", "2000"}, {"ComboBox43", "3000"}}, false);
        setUp(kJob2, {{"ComboBox21", "500"}}, false);
        open(kQuote1);
        host->onBox = [this](const forms::MessageRequest& r) { seen.push_back({r.text, repriced()}); };
    }

    // The costs go into the stored slot, not into the window's cells, so a test that calls this
    // again must open or load the slot afterwards to see them.
    static void setUp(int slotNumber, const std::vector<std::pair<const char*, const char*>>& quantities,
                      bool automatic) {
        run_test::setUpSlot(slotNumber, quantities, automatic);
        // Rows 20 and 14m, the column's cost sum and its mark-up percentage, are left as setUpSlot
        // made them. Zeroing the mark-up would change the totals worked out from it.
        jobs::ItemSlot& slot = slotStore().slot(slotNumber);
        for (std::string_view key : CostCells::kRowKeys)
            for (char column : CostCells::kColumns)
                if (key != "20" && key != "14m") slot.setText(CostCells::cellName(column, key), "0.00");
    }

    void open(int slotNumber) {
        run_test::openItem(slotNumber);
        seen.clear();
    }

    // Called between the steps of a test so that the ItemChanged, repriced() and box checks that
    // follow speak of the next choice alone, not of what earlier steps left behind.
    void atRest() {
        run_test::settleOpenItem();
        seen.clear();
    }
    static bool repriced() { return run_test::repriced(); }

    // An enabled choice that lists these items besides its own.
    static forms::TComboBox* choice(forms::TComboBox* c, const std::vector<std::string>& items) {
        // Only missing items are added, so a box may be passed here repeatedly without listing an
        // item twice.
        for (const std::string& item : items)
            if (c->Items().IndexOfExact(item) < 0) c->Items().Add(item);
        // An earlier description may have switched the box off, as "Flyers" does with ComboBox7.
        c->setEnabled(true);
        return c;
    }

    // Keeps the order in which the boxes came up. Comparing the whole list therefore also fails on
    // an extra or repeated box.
    std::vector<std::string> seenTexts() const {
        std::vector<std::string> texts;
        for (const BoxSeen& b : seen) texts.push_back(b.text);
        return texts;
    }
    bool sawText(const std::string& text) const {
        return std::any_of(seen.begin(), seen.end(), [&](const BoxSeen& b) { return b.text == text; });
    }

    // Filled by the onBox hook, in order of appearance; emptied by open() and atRest().
    std::vector<BoxSeen> seen;
};

// A mismatch doesn't stop the loop, so one run reports every control in the wrong state, by name.
void expectEnabled(std::initializer_list<forms::TControl*> controls, bool on) {
    for (forms::TControl* c : controls) EXPECT_EQ(c->Enabled(), on) << c->Name();
}

TEST_F(OptionChangesTest, BusinessCardsOffersTheDefaultCardSize) {
    // The offered size is the text of this settings field, and it reappears word for word in the
    // question.
    Form4->Edit44->setText("Card (90x55mm)");
    Form2->ComboBox48->setText("A4 (210x297mm)");
    host->answer(forms::mrNo);
    Form2->ComboBox1->userSetText("Business Cards");
    // Only the first box is compared, which leaves room for others after the size question.
    // Answering No keeps the A4 size, yet the item is still marked as changed.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().text, "Update Finished product size to: Card (90x55mm)");
    EXPECT_EQ(Form2->ComboBox48->Text(), "A4 (210x297mm)");
    EXPECT_TRUE(Form2->ItemChanged);
    expectEnabled({Form2->ComboBox57, Form2->Label126, Form2->Label127, Form2->Edit28}, false);

    // Moves the description away from "Business Cards" so that choosing it again is a real change,
    // this time answered with Yes.
    Form2->ComboBox1->setText("Flyers");
    atRest();
    host->answer(forms::mrYes);
    Form2->ComboBox1->userSetText("Business Cards");
    EXPECT_EQ(Form2->ComboBox48->Text(), "Card (90x55mm)");
}

// Docket books take the duplicate set with its CB and CF colours; any other description drops the
// set, the colours and a self-copying stock. Leaving the docket books the numbering label loses
// its three blanks.
TEST_F(OptionChangesTest, DocketBooksTakeTheDuplicatePaperSetAndOtherDescriptionsDropIt) {
    // Numbering is switched on beforehand because Edit4, Label12 and the "Position *:" caption
    // checked below belong to it.
    Form2->ComboBox8->setText("Yes");
    Form2->ComboBox1->userSetText("Docket Books");
    EXPECT_EQ(Form2->ComboBox7->Text(), "Duplicate CB and CF");
    expectEnabled({Form2->ComboBox7, Form2->ComboBox32, Form2->ComboBox34, Form2->Label22, Form2->ComboBox62,
                   Form2->Label154, Form2->Edit4, Form2->Label12},
                  true);
    // The CBF colour, and with the duplicate set the docket layout's CBF stock, stay off.
    expectEnabled({Form2->ComboBox33, Form2->Label40, Form2->ComboBox60, Form2->Label153}, false);
    // Docket books put blanks where numbering by itself shows an asterisk ("Numbered From *:"),
    // while Label23 does get its asterisk.
    EXPECT_EQ(Form2->Label12->Caption(), "Numbered From   :");
    EXPECT_EQ(Form2->Label23->Caption(), "Position *:");
    EXPECT_TRUE(repriced());
    EXPECT_TRUE(Form2->ItemChanged);

    atRest();
    // A self-copying stock is put in first, so that the fall back to "Please Select..." can be
    // seen.
    Form2->ComboBox2->setText("Self Copying Paper");
    Form2->ComboBox1->userSetText("Flyers");
    EXPECT_EQ(Form2->ComboBox7->Text(), "N.A.");
    EXPECT_EQ(Form2->ComboBox2->Text(), "Please Select...");
    expectEnabled({Form2->ComboBox7, Form2->ComboBox32, Form2->ComboBox33, Form2->ComboBox34, Form2->Label12,
                   Form2->ComboBox60, Form2->ComboBox62},
                  false);
    EXPECT_EQ(Form2->Label12->Caption(), "Numbered From:");
    EXPECT_EQ(Form2->Label23->Caption(), "Position:");
}

// A final size that reads as no size leaves the automatic quantities to the description's own.
TEST_F(OptionChangesTest, ABookletPrintsFourUpOnBothSidesWithPagesAndImposition) {
    Form2->ComboBox48->setText("");
    // Starts from the opposite value, so "Double Sided" can only have come from choosing the
    // booklet.
    Form2->ComboBox5->setText("Single Sided");
    Form2->ComboBox1->userSetText("Booklet");
    EXPECT_EQ(Form2->ComboBox49->Text(), "4");
    EXPECT_EQ(Form2->ComboBox5->Text(), "Double Sided");
    expectEnabled({Form2->ComboBox57, Form2->Label126, Form2->Label127, Form2->Edit28, Form2->Button7, Form2->Button13,
                   Form2->Label43, Form2->Label82},
                  true);
    EXPECT_TRUE(repriced());
}

// Every handler refuses a choice that is not listed with its own text and changes nothing: not
// the mark, not the dependent fields, not the costs.
TEST_F(OptionChangesTest, AnUnlistedChoiceIsRefusedAndChangesNothing) {
    choice(Form2->ComboBox31, {"New Plate", "Standing Plate"});
    choice(Form2->ComboBox7, {"Duplicate CB and CF", "Triplicate CB, CBF and CF"});
    struct Case {
        forms::TComboBox* field;
        const char* typed;
        const char* message;
        // A control whose enabled state an accepted choice in the field could change. It is
        // compared with its own earlier state, not with a fixed one.
        forms::TControl* dependent;
    };
    // The table below keeps a raw pointer into this string, so it must outlive the table. The
    // quoted word has to match the text typed in the ComboBox7 row.
    const std::string removed =
        "Please note the 'Quadruplicate' has been removed from the settings. Please add this if the costing is to "
        "be included and this is a genuine selection.";
    Form2->ComboBox8->setText("Yes");
    // "yes" and "YES" are refused although "Yes" is listed: the match is case sensitive.
    const Case cases[] = {
        {Form2->ComboBox11, "Maybe", "Invalid Input for Crease", Form2->Edit5},
        {Form2->ComboBox5, "Both", "Invalid Input for No. of Sides", Form2->Button7},
        {Form2->ComboBox31, "Old Plate", "Invalid Input for Plate", Form2->Edit3},
        {Form2->ComboBox8, "yes", "Invalid Input for Numbered", Form2->Edit4},
        {Form2->ComboBox14, "YES", "Invalid Input for Perforate", Form2->Edit12},
        {Form2->ComboBox26, "Yes please", "Invalid Input for Drill", Form2->Edit6},
        {Form2->ComboBox7, "Quadruplicate", removed.c_str(), Form2->ComboBox33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->Name());
        c.field->setEnabled(true);
        // Settling comes before the snapshots below, so they hold the state just before the
        // typing.
        atRest();
        const bool dependentWas = c.dependent->Enabled();
        const std::string machines = Form2->ComboBox59->Text();
        c.field->userSetText(c.typed);
        EXPECT_EQ(seenTexts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(Form2->ItemChanged);
        EXPECT_FALSE(repriced());
        EXPECT_EQ(c.dependent->Enabled(), dependentWas);
        EXPECT_EQ(Form2->ComboBox59->Text(), machines);
        // The refused text stays in the box. This differs from the cost cells, which go back to a
        // stored value.
        EXPECT_EQ(c.field->Text(), c.typed);
    }
}

// A listed choice marks the item, lays its fields out (labels of a required field in red) and
// re-prices before the note; the captions are the handlers' own.
TEST_F(OptionChangesTest, AListedChoiceLaysOutItsFieldsRepricesAndThenNotes) {
    Form2->ComboBox8->setText("Yes");
    // A machine count other than zero is needed to show that "No" resets it to "0".
    Form2->ComboBox59->setText("2");
    Form2->ComboBox8->userSetText("No");
    EXPECT_EQ(Form2->ComboBox59->Text(), "0");
    expectEnabled({Form2->Edit4, Form2->Edit7, Form2->ComboBox59, Form2->Label149, Form2->Label12, Form2->Label23},
                  false);
    EXPECT_EQ(Form2->Label12->Font().Color, forms::clWindowText);
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});

    atRest();
    Form2->ComboBox8->userSetText("Yes");
    expectEnabled({Form2->Edit4, Form2->Edit7, Form2->ComboBox59, Form2->Label149, Form2->Label12, Form2->Label23},
                  true);
    EXPECT_EQ(Form2->Label12->Caption(), "Numbered From *:");
    EXPECT_EQ(Form2->Label23->Caption(), "Position *:");
    EXPECT_EQ(Form2->Label12->Font().Color, forms::clRed);
    EXPECT_EQ(Form2->Label23->Font().Color, forms::clRed);

    choice(Form2->ComboBox31, {"New Plate", "Standing Plate"})->setText("New Plate");
    atRest();
    Form2->ComboBox31->userSetText("Standing Plate");
    EXPECT_TRUE(Form2->Edit3->Enabled());
    EXPECT_EQ(Form2->Label38->Caption(), "Standing Plate Date*:");
    EXPECT_EQ(Form2->Label38->Font().Color, forms::clRed);
    ASSERT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});
    EXPECT_TRUE(seen.back().repricedBefore);
    // No settling is needed before this choice, since only the layout is checked after it and the
    // boxes already recorded don't matter.
    Form2->ComboBox31->userSetText("New Plate");
    EXPECT_FALSE(Form2->Edit3->Enabled());
    EXPECT_FALSE(Form2->Label38->Enabled());
    EXPECT_EQ(Form2->Label38->Caption(), "Standing Plate Date:");

    atRest();
    Form2->ComboBox11->setText("No");
    Form2->ComboBox11->userSetText("Yes");
    EXPECT_TRUE(Form2->Edit5->Enabled());
    EXPECT_EQ(Form2->Label17->Caption(), "Position *:");
    ASSERT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});
    EXPECT_TRUE(seen.back().repricedBefore);

    atRest();
    Form2->ComboBox5->setText("Double Sided");
    Form2->ComboBox5->userSetText("Single Sided");
    expectEnabled({Form2->Label43, Form2->Button7, Form2->Button13}, false);
    ASSERT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});
    EXPECT_TRUE(seen.back().repricedBefore);

    atRest();
    Form2->ComboBox26->setText("No");
    // Picks from the list by index instead of typing, so the handler is also reached the other
    // way. "Yes" must be among the items for the index to be valid.
    Form2->ComboBox26->userSelect(Form2->ComboBox26->Items().IndexOfExact("Yes"));
    expectEnabled({Form2->Edit6, Form2->ComboBox27, Form2->Label34, Form2->Label20}, true);
    EXPECT_EQ(Form2->Label20->Caption(), "Position *:");
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});

    atRest();
    Form2->ComboBox14->setText("No");
    Form2->ComboBox14->userSetText("Yes");
    expectEnabled({Form2->Edit12, Form2->Label200}, true);
    EXPECT_EQ(Form2->Label200->Caption(), "Position *:");
    EXPECT_TRUE(Form2->ItemChanged);

    atRest();
    // Relies on the "Yes" chosen in ComboBox26 above, which enabled this box.
    Form2->ComboBox27->setText("");
    Form2->ComboBox27->userSetText("6mm");
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});
}

// The note names the slot's kind; automatic costing, another active window and the paper type
// show none.
TEST_F(OptionChangesTest, TheManualCostingNoteFollowsTheItemTheCostingAndTheActiveWindow) {
    struct Case {
        int slot;
        bool automatic;
        bool active;
        // The complete list of boxes expected; empty means that no box at all may appear.
        std::vector<std::string> boxes;
    };
    const Case cases[] = {{kJob2, false, true, {kJobNote}},
                          {kQuote1, false, true, {kQuoteNote}},
                          {kQuote1, false, false, {}},
                          {kQuote1, true, true, {}}};
    for (const Case& c : cases) {
        // Storing and reopening the slot for each row gives the costing mode a fresh start. The
        // empty quantity list means that this call passes no quantities of its own.
        setUp(c.slot, {}, c.automatic);
        open(c.slot);
        SCOPED_TRACE(Form2->Caption() + (c.automatic ? " automatic" : " manual"));
        if (!c.active) forms::Screen->setActiveForm(Form1b);
        // Flips whatever value the slot loaded, so each row makes a real change.
        Form2->ComboBox11->userSetText(Form2->ComboBox11->Text() == "Yes" ? "No" : "Yes");
        EXPECT_EQ(seenTexts(), c.boxes);
        // Holds in all four rows: the costing mode and the active window decide about the note,
        // not about whether the Total Cost is worked out again.
        EXPECT_TRUE(repriced());
    }

    setUp(kQuote1, {}, false);
    open(kQuote1);
    choice(Form2->ComboBox7, {"Duplicate CB and CF", "Triplicate CB, CBF and CF"});
    // Starting from the duplicate set, which leaves the CBF colour off, shows that the triplicate
    // set turns it on.
    Form2->ComboBox7->setText("Duplicate CB and CF");
    Form2->ComboBox7->userSetText("Triplicate CB, CBF and CF");
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Form2->ItemChanged);
    expectEnabled({Form2->ComboBox33, Form2->Label40}, true);
}

// A loader that turns Automatic Costing on locks the quote cells and prices them.
TEST_F(OptionChangesTest, AutomaticCostingFromTheLoaderLocksTheQuoteCellsAndPricesThem) {
    setUp(kQuote3, {}, true);
    // Must follow setUp, which would overwrite it with "0.00", and precede the load. The value is
    // a marker: any other text in the cell afterwards proves that it was priced.
    slotStore().slot(kQuote3).setText("Edit_e5", "999.00");
    jobs::loadSlot(kQuote3);
    EXPECT_TRUE(Form2->RadioButton1->Checked());
    EXPECT_FALSE(Form2->Edit_e5->Enabled());
    EXPECT_FALSE(Form2->Edit_g13->Enabled());
    EXPECT_NE(Form2->Edit_e5->Text(), "999.00");
}

class CostCellTyping : public OptionChangesTest {
protected:
    // The user types into the cell and moves on to the "Refresh" button.
    static void leave(forms::TEdit* cell, const std::string& typed) {
        // The cell takes the focus first, so that moving to Button15 counts as leaving it.
        cell->SetFocus();
        cell->userSetText(typed);
        forms::atBoundary([] { Form2->Button15->SetFocus(); });
    }
};

TEST_F(CostCellTyping, TheColumnTotalsAddTheComponentsAndApplyTheMarkUp) {
    // The components give 100.00 + 50.55 = 150.55, and the 20 percent mark-up makes it 150.55 x
    // 1.20 = 180.66, which Edit9 repeats.
    Form2->Edit_e1->setText("100.00");
    Form2->Edit_e13->setText("50.55");
    Form2->Edit_e14m->setText("20.00");
    costing::estr1();
    EXPECT_EQ(Form2->Edit_e20->Text(), "150.55");
    EXPECT_EQ(Form2->Edit_e14->Text(), "180.66");
    EXPECT_EQ(Form2->Edit9->Text(), "180.66");

    // 123456.78 shows rounded to seven digits; the total is computed from the unrounded sum.
    Form2->Edit_e1->setText("123456.78");
    // Leaves the first row as the only component; the mark-up is still 20 percent.
    Form2->Edit_e13->setText("0.00");
    costing::estr1();
    EXPECT_EQ(Form2->Edit_e20->Text(), "123456.80");
    EXPECT_EQ(Form2->Edit_e14->Text(), "148148.10");  // 148148.136; the shown text would give 148148.2
}

TEST_F(CostCellTyping, EveryCellOfRowsOneToThirteenChecksWhatIsTyped) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* costPrice;
    };
    // Row 2 holds 100.00, so an accepted 12 gives 112.00. A leading blank, an exponent and a minus
    // sign are accepted; a trailing blank, a comma, a currency sign and an empty cell are not. A
    // refused cell shows the stored 3.00 but the sum stays 100.00, not 103.00, because the
    // restored value isn't added up.
    const Case cases[] = {
        {"12", "12.00", "112.00"}, {" 7.5", "7.50", "107.50"},  {"1e3", "1000.00", "1100.00"},
        {"-5", "-5.00", "95.00"},  {"7.5 ", "3.00", "100.00"},  {"7,5", "3.00", "100.00"},
        {"", "3.00", "100.00"},    {"1,000", "3.00", "100.00"}, {"$5", "3.00", "100.00"},
    };
    // Row 2 can't be among the rows tried, as it carries the fixed 100.00.
    for (const char* row : {"1", "7", "13"}) {
        for (char column : {'e', 'f'}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(CostCells::cellName(column, row) + " typed \"" + c.typed + "\"");
                forms::TEdit* cell = Form2->costCell(column, row);
                for (std::string_view key : CostCells::kRowKeys)
                    if (key != "20" && key != "14m" && key != "14") Form2->costCell(column, key)->setText("0.00");
                Form2->costCell(column, "2")->setText("100.00");
                Form2->costCell(column, "14m")->setText("0.00");
                // Brings the sum to 100.00 before anything is typed, so a refusal has a known
                // figure to leave alone.
                costing::estr();
                // Differs from the 0.00 in the window, which shows that a refused cell is restored
                // from the slot.
                slotStore().slot(kQuote1).setText(cell->Name(), "3.00");
                seen.clear();
                leave(cell, c.typed);
                EXPECT_EQ(cell->Text(), c.shown);
                EXPECT_EQ(Form2->costCell(column, "20")->Text(), c.costPrice);
                // Refusal is read from an unchanged sum. A new row that types an accepted zero
                // would also give 100.00 and be taken for a refusal.
                const bool refused = std::string(c.costPrice) == "100.00";
                EXPECT_EQ(seenTexts(),
                          refused ? std::vector<std::string>{"Invalid Input"} : std::vector<std::string>{});
            }
        }
    }
}

// The stored text of the slot the caption names comes back, not an earlier accepted value; with
// no slot's caption the typed text stays. Column g of quote 3 keeps its totals.
TEST_F(CostCellTyping, ARefusedCellGetsBackItsSlotsStoredText) {
    slotStore().slot(kQuote3).setText("Edit_g5", "42.00");
    open(kQuote3);
    // Checked first because the caption decides which slot a refused cell is restored from.
    ASSERT_EQ(Form2->Caption(), "Quote Details - Job 3");
    leave(Form2->Edit_g5, "8");
    EXPECT_EQ(Form2->Edit_g5->Text(), "8.00");
    const std::string costPrice = Form2->Edit_g20->Text();
    const std::string total = Form2->Edit_g14->Text();
    // The accepted 8.00 never reached the slot, so 42.00 comes back. The totals still count the
    // 8.00.
    leave(Form2->Edit_g5, "abc");
    EXPECT_EQ(Form2->Edit_g5->Text(), "42.00");
    EXPECT_EQ(Form2->Edit_g20->Text(), costPrice);
    EXPECT_EQ(Form2->Edit_g14->Text(), total);

    // This caption names no slot, so there is nothing to restore from.
    Form2->setCaption("Run Details");
    leave(Form2->Edit_g5, "abc");
    EXPECT_EQ(Form2->Edit_g5->Text(), "abc");

    // The job column restores from the job slot.
    slotStore().slot(kJob2).setText("Edit_c9", "9.00");
    open(kJob2);
    leave(Form2->Edit_c9, "x");
    EXPECT_EQ(Form2->Edit_c9->Text(), "9.00");
}

TEST_F(CostCellTyping, AColumnOfQuantityZeroSetsATypedCostBackToZero) {
    // ComboBox43 holds the third quantity, which belongs to column g. With no copies to make, the
    // typed 25 is dropped and adds nothing to the column's sum.
    Form2->ComboBox43->setText("0");
    leave(Form2->Edit_g3, "25");
    EXPECT_EQ(Form2->Edit_g3->Text(), "0.00");
    EXPECT_EQ(Form2->Edit_g20->Text(), "0.00");
}

}  // namespace
