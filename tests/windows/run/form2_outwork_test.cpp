#include "costing/editor_totals.h"
#include "costing/job_columns.h"
#include "costing/job_totals.h"
#include "costing/tallies.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/new_sheet_fixture.h"
#include "jobs/outwork_lines.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Costs = std::array<std::string, 4>;

constexpr int kQuote1 = 1;
constexpr int kJob1 = 7;
const char* const kQuoteNote =
    "Please note the costs for this quote have not been updated as these are set to manual costing, and changes "
    "are not automatically carried through";

// An open new sheet that prints in all four columns: quote item 1 for 100.00, 80.00 and 60.00, job
// item 1 for 40.00, both on automatic costing. Beside the default outwork companies ("Bindery
// Services" by courier, "Foil Masters", "N.A.") stand three delivered otherwise: "Swift Finishing"
// (25.00 there and back), "Near Binders" and "Acme Folding" (25.00 and 30.00 one way).
class OutworkTest : public jobs_test::NewSheetTest {
protected:
    OutworkTest() {
        addCompany("Swift Finishing", "25.00", "Return (There and Back)");
        addCompany("Near Binders", "25.00", "One Way");
        addCompany("Acme Folding", "30.00", "One Way");
        jobs::ItemSlot& quote = jobs::slotStore().slot(kQuote1);
        const std::pair<const char*, const char*> quoteFields[] = {{"ComboBox40", "1000"}, {"ComboBox42", "1000"},
                                                                   {"ComboBox43", "1000"}, {"Edit9", "100.00"},
                                                                   {"Edit10", "80.00"},    {"Edit11", "60.00"}};
        for (const auto& [field, value] : quoteFields) quote.setText(field, value);
        jobs::ItemSlot& job = jobs::slotStore().slot(kJob1);
        for (const char* price : {"Edit8", "Edit_c14"}) job.setText(price, "40.00");
        job.setText("ComboBox21", "1000");
        tick(kQuote1);
        costing::est_tally();
    }

    static void addCompany(const std::string& name, const std::string& cost, const std::string& trip) {
        Form4->ListBox27->Items().Add(name);
        Form4->ListBox27a->Items().Add("Other Delivery");
        Form4->ListBox27b->Items().Add(cost);
        Form4->ListBox27c->Items().Add("N.A.");
        Form4->ListBox27d->Items().Add(trip);
        for (forms::TComboBox* company : {Form2->ComboBox10, Form2->ComboBox53, Form2->ComboBox54})
            company->Items().Add(name);
    }

    // Opens the slot in the Run Details window as its show handler leaves it for the user.
    static void open(int slotNumber) {
        jobs::loadSlot(slotNumber);
        Form1->RunEditorShown = true;
        Form2->ItemChanged = false;
    }

    // The user picks a company from the list, or types one that the list does not hold.
    static void choose(forms::TComboBox* company, const std::string& name) {
        const int index = company->Items().IndexOf(name);
        if (index >= 0)
            company->userSelect(index);
        else
            company->userSetText(name);
    }
    // The user types into a cost and moves on to the cost page's "Refresh" button.
    static void leave(forms::TEdit* cost, const std::string& typed) {
        cost->SetFocus();
        cost->userSetText(typed);
        forms::atBoundary([] { Form2->Button15->SetFocus(); });
    }

    // A company on a line of the job window with its costs open, as the item editors place it.
    static void place(int line, const std::string& company, const Costs& costs) {
        const costing::OutworkLine l = costing::outworkLine(line);
        l.company->setText(company);
        for (std::size_t k = 0; k < costs.size(); ++k) {
            l.costs[k]->setEnabled(true);
            l.costs[k]->setText(costs[k]);
        }
    }
    static std::string company(int line) { return costing::outworkLine(line).company->Text(); }
    static Costs lineCosts(int line) {
        const costing::OutworkLine l = costing::outworkLine(line);
        return {l.costs[0]->Text(), l.costs[1]->Text(), l.costs[2]->Text(), l.costs[3]->Text()};
    }
    static std::array<bool, 4> lineEnabled(int line) {
        const costing::OutworkLine l = costing::outworkLine(line);
        return {l.costs[0]->Enabled(), l.costs[1]->Enabled(), l.costs[2]->Enabled(), l.costs[3]->Enabled()};
    }
    // Every company and cost of the eight lines, by control name, with their enabled states.
    static std::map<std::string, std::pair<std::string, bool>> lines() {
        std::map<std::string, std::pair<std::string, bool>> all;
        for (int line = 1; line <= costing::kOutworkLines; ++line) {
            const costing::OutworkLine l = costing::outworkLine(line);
            all[l.company->Name()] = {l.company->Text(), l.company->Enabled()};
            for (forms::TEdit* cost : l.costs) all[cost->Name()] = {cost->Text(), cost->Enabled()};
        }
        return all;
    }
    // Every text of the job window, by control name.
    static std::map<std::string, std::string> jobWindowTexts() {
        std::map<std::string, std::string> texts;
        for (int i = 0; i < Form1b->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<forms::TControl*>(Form1b->Components(i))) texts[c->Name()] = c->Text();
        return texts;
    }
    std::vector<std::string> boxesSince(std::size_t before) const {
        std::vector<std::string> texts;
        for (std::size_t i = before; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
};

// Line 2 set free: its costs read "0.00" and lock, its operation empties and locks, and row 13j is
// the sum of what the other lines cost. The handler marks nothing itself: the item is changed by
// an operation that held text, or by a row 13j cell whose sum changed. The job window's lines are
// left as they are: the company stays where it was entered.
TEST_F(OutworkTest, NotApplicableFreesTheLineAndRepricesRow13jWithoutTouchingTheJobWindow) {
    const struct {
        const char* operation;
        const char* cost;  // each of line 2's costs before
        bool changed;
    } cases[] = {{"Lamination", "0.00", true}, {"", "0.00", false}, {"", "10.00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("operation \"") + c.operation + "\", cost " + c.cost);
        const char* operation = c.operation;
        open(kQuote1);
        place(1, "Foil Masters", {"7.00", "7.00", "7.00", "7.00"});
        Form2->ComboBox53->setText("Foil Masters");
        for (forms::TEdit* e : {Form2->Edit24, Form2->Edit21, Form2->Edit30, Form2->Edit31, Form2->Edit33})
            e->setEnabled(true);
        const std::pair<forms::TEdit*, const char*> texts[] = {
            {Form2->Edit20, "1.00"}, {Form2->Edit29, "2.00"}, {Form2->Edit32, "3.00"}, {Form2->Edit21, c.cost},
            {Form2->Edit30, c.cost}, {Form2->Edit31, c.cost}, {Form2->Edit33, c.cost}, {Form2->Edit24, operation}};
        for (const auto& [edit, text] : texts) edit->setText(text);
        costing::e_tally_13j("l");
        Form2->ItemChanged = false;
        const auto before = lines();

        choose(Form2->ComboBox53, "N.A.");

        for (forms::TEdit* cost : {Form2->Edit21, Form2->Edit30, Form2->Edit31, Form2->Edit33}) {
            EXPECT_EQ(cost->Text(), "0.00") << cost->Name();
            EXPECT_FALSE(cost->Enabled()) << cost->Name();
        }
        EXPECT_EQ(Form2->Edit24->Text(), "");
        EXPECT_FALSE(Form2->Edit24->Enabled());
        EXPECT_EQ(Form2->ItemChanged, c.changed);
        EXPECT_EQ(Form2->Edit_e13j->Text(), "1.00");
        EXPECT_EQ(Form2->Edit_f13j->Text(), "2.00");
        EXPECT_EQ(Form2->Edit_g13j->Text(), "3.00");
        EXPECT_EQ(lines(), before);
        EXPECT_TRUE(newBoxTexts().empty());
    }
}

// A company that no line holds goes to the first free line, which opens and is priced from the
// settings; the lines already taken keep their prices. The item's line opens its costs and
// operation as they stand. A company that a line already holds changes no line.
TEST_F(OutworkTest, ANewCompanyTakesTheFirstFreeLineAndAListedOneChangesNoLine) {
    open(kQuote1);
    place(1, "Foil Masters", {"7.00", "7.00", "7.00", "7.00"});
    place(2, "Swift Finishing", {"8.00", "8.00", "8.00", "8.00"});
    Form2->Edit29->setText("4.00");
    costing::e_tally_13j("l");
    Form2->ItemChanged = false;

    choose(Form2->ComboBox10, "Acme Folding");

    EXPECT_EQ(company(3), "Acme Folding");
    EXPECT_EQ(lineCosts(3), (Costs{"30.00", "30.00", "30.00", "30.00"}));
    EXPECT_EQ(lineEnabled(3), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(lineCosts(1), (Costs{"7.00", "7.00", "7.00", "7.00"}));
    EXPECT_EQ(lineCosts(2), (Costs{"8.00", "8.00", "8.00", "8.00"}));
    for (int line = 4; line <= costing::kOutworkLines; ++line) {
        EXPECT_EQ(company(line), "N.A.") << line;
        EXPECT_EQ(lineCosts(line), (Costs{"0.00", "0.00", "0.00", "0.00"})) << line;
    }
    for (forms::TEdit* e : {Form2->Edit23, Form2->Edit20, Form2->Edit29, Form2->Edit32, Form2->Edit35})
        EXPECT_TRUE(e->Enabled()) << e->Name();
    EXPECT_EQ(Form2->Edit29->Text(), "4.00");
    EXPECT_EQ(Form2->Edit_f13j->Text(), "4.00");
    EXPECT_FALSE(Form2->ItemChanged);

    place(5, "Near Binders", {"9.00", "9.00", "9.00", "9.00"});
    const auto before = lines();
    choose(Form2->ComboBox53, "Near Binders");
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(newBoxTexts().empty());
}

// With all eight lines taken a new company finds no line; a free line before the taken ones is
// the first free line. Lines rebuilt from free, as after a stored or deleted item, are each priced
// as they are filled and keep their prices while the next ones are.
TEST_F(OutworkTest, OutshipFillsOnlyAFreeLine) {
    for (int line = 1; line <= costing::kOutworkLines; ++line) place(line, "N.A.", {"0.00", "0.00", "0.00", "0.00"});
    for (const char* name : {"Swift Finishing", "Near Binders", "Swift Finishing"}) Form2->outship(name);
    EXPECT_EQ(company(1), "Swift Finishing");
    EXPECT_EQ(lineCosts(1), (Costs{"50.00", "50.00", "50.00", "50.00"}));
    EXPECT_EQ(company(2), "Near Binders");
    EXPECT_EQ(lineCosts(2), (Costs{"25.00", "25.00", "25.00", "25.00"}));
    EXPECT_EQ(company(3), "N.A.");

    for (int line = 1; line <= costing::kOutworkLines; ++line)
        place(line, "Foil Masters", {"7.00", "7.00", "7.00", "7.00"});
    auto before = lines();
    Form2->outship("Acme Folding");
    EXPECT_EQ(lines(), before);

    costing::outworkLine(1).company->setText("N.A.");
    Form2->outship("Acme Folding");
    EXPECT_EQ(company(1), "Acme Folding");
    EXPECT_EQ(lineCosts(1), (Costs{"30.00", "30.00", "30.00", "30.00"}));
    EXPECT_EQ(lineCosts(2), (Costs{"7.00", "7.00", "7.00", "7.00"}));
}

// A cost left with a number becomes money and row 13j is the sum of the three lines' costs of the
// column.
TEST_F(OutworkTest, ALeftCostBecomesMoneyAndRow13jAddsTheThreeLines) {
    open(kQuote1);
    for (forms::TComboBox* c : {Form2->ComboBox10, Form2->ComboBox53, Form2->ComboBox54}) choose(c, "Foil Masters");
    Form2->Edit30->setText("1.25");
    Form2->Edit34->setText("0.25");
    const struct {
        const char* typed;
        const char* shown;
        const char* row13j;
    } cases[] = {
        {"12.5", "12.50", "14.00"}, {" 7", "7.00", "8.50"}, {"1e2", "100.00", "101.50"}, {"-2", "-2.00", "-0.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        leave(Form2->Edit29, c.typed);
        EXPECT_EQ(Form2->Edit29->Text(), c.shown);
        EXPECT_EQ(Form2->Edit_f13j->Text(), c.row13j);
        EXPECT_EQ(Form2->ActiveControl(), Form2->Button15);
    }
    EXPECT_TRUE(newBoxTexts().empty());
}

// Under manual quote costing row 13j keeps its typed cells, and the note follows every accepted
// company or cost; a refused cost shows only its refusal. With the cells kept, neither a company
// nor a cost marks the item changed.
TEST_F(OutworkTest, ManualQuoteCostingKeepsTheCellsAndNotesEveryAcceptedChange) {
    open(kQuote1);
    Form2->RadioButton2->setChecked(true);
    for (forms::TEdit* cell : {Form2->Edit_e13j, Form2->Edit_f13j, Form2->Edit_g13j}) cell->setText("99.00");
    costing::estr();
    Form2->ItemChanged = false;
    forms::Screen->setActiveForm(Form2);
    std::size_t before = host->boxes().size();

    choose(Form2->ComboBox10, "Foil Masters");
    EXPECT_EQ(boxesSince(before), std::vector<std::string>{kQuoteNote});
    before = host->boxes().size();
    leave(Form2->Edit29, "12.5");
    EXPECT_EQ(boxesSince(before), std::vector<std::string>{kQuoteNote});
    before = host->boxes().size();
    leave(Form2->Edit29, "twelve");
    EXPECT_EQ(boxesSince(before), std::vector<std::string>{"Invalid Input for Foil Masters Cost"});
    Form2->Edit29->setText("12.50");
    before = host->boxes().size();
    choose(Form2->ComboBox10, "N.A.");
    EXPECT_EQ(boxesSince(before), std::vector<std::string>{kQuoteNote});

    for (forms::TEdit* cell : {Form2->Edit_e13j, Form2->Edit_f13j, Form2->Edit_g13j})
        EXPECT_EQ(cell->Text(), "99.00") << cell->Name();
    EXPECT_FALSE(Form2->ItemChanged);
}

// A cost that is no number names its company, turns to the Finishing page and takes the focus
// back; a free line's cost cannot be typed into. A company the list does not hold is refused
// with its line's own text and changes nothing.
TEST_F(OutworkTest, RefusedCostsAndCompaniesSayWhichAndChangeNothing) {
    open(kJob1);
    choose(Form2->ComboBox54, "Acme Folding");
    EXPECT_TRUE(Form2->Edit37->Enabled());
    Form2->PageControl1->setActivePage(Form2->TabSheet1);
    std::size_t before = host->boxes().size();
    leave(Form2->Edit37, "abc");
    EXPECT_EQ(boxesSince(before), std::vector<std::string>{"Invalid Input for Acme Folding Cost"});
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
    EXPECT_EQ(Form2->PageControl1->ActivePage(), Form2->TabSheet4);
    EXPECT_EQ(Form2->ActiveControl(), Form2->Edit37);
    EXPECT_EQ(Form2->Edit37->Text(), "abc");

    choose(Form2->ComboBox54, "N.A.");
    EXPECT_FALSE(Form2->Edit37->Enabled());
    EXPECT_FALSE(Form2->Edit37->CanFocus());

    const std::pair<forms::TComboBox*, const char*> refusals[] = {
        {Form2->ComboBox10, "Invalid Input for Company name 1"},
        {Form2->ComboBox53, "Invalid Input for Company name 2"},
        {Form2->ComboBox54, "Invalid Input for Company name 3"}};
    for (const auto& [combo, text] : refusals) {
        SCOPED_TRACE(combo->Name());
        const auto jobLines = lines();
        const bool costOpen = Form2->Edit35->Enabled();
        const std::string row13j = Form2->Edit_c13j->Text();
        before = host->boxes().size();
        choose(combo, "Nobody Ltd");
        EXPECT_EQ(boxesSince(before), std::vector<std::string>{text});
        EXPECT_EQ(lines(), jobLines);
        EXPECT_EQ(Form2->Edit35->Enabled(), costOpen);
        EXPECT_EQ(Form2->Edit_c13j->Text(), row13j);
        EXPECT_EQ(Form2->PageControl1->ActivePage(), Form2->TabSheet4);
    }
}

// Opening an item whose company the lines hold, changing its companies and cancelling leaves the
// job window as it was: companies, costs, their states, tax shares, totals and the changed mark.
TEST_F(OutworkTest, CancelPutsTheJobWindowsLinesAndTotalsBack) {
    Form4->RadioButton2->setChecked(true);
    Form1b->Edit22->setText("10");
    jobs::slotStore().slot(kQuote1).setText("ComboBox10", "Swift Finishing");
    Form2->outship("Swift Finishing");
    Form2->outship("Foil Masters");
    costing::est_tally();
    Form1->JobSheetModified = false;
    const auto lineStates = lines();
    const auto texts = jobWindowTexts();
    const auto shares = Form1->OutworkTaxShares;
    ASSERT_EQ(lineCosts(1), (Costs{"50.00", "50.00", "50.00", "50.00"}));
    ASSERT_NE(shares[0][0], 0);

    open(kQuote1);
    jobs::keepOutworkLines();
    Form2->outship(Form2->ComboBox10->Text());
    EXPECT_EQ(lines(), lineStates);
    choose(Form2->ComboBox10, "Near Binders");
    choose(Form2->ComboBox53, "Acme Folding");
    ASSERT_EQ(company(3), "Near Binders");
    ASSERT_EQ(company(4), "Acme Folding");
    ASSERT_NE(jobWindowTexts(), texts);

    // Cancel answered "No" shows the window again, which keeps the lines and enters the item's
    // companies once more; the next Cancel goes back to the lines before the first showing.
    jobs::restoreOutworkLines();
    jobs::keepOutworkLines();
    for (forms::TComboBox* c : {Form2->ComboBox10, Form2->ComboBox53, Form2->ComboBox54})
        if (c->Text() != "N.A.") Form2->outship(c->Text());
    ASSERT_EQ(company(3), "Near Binders");
    ASSERT_EQ(company(4), "Acme Folding");
    jobs::restoreOutworkLines();
    costing::est_tally();
    EXPECT_EQ(lines(), lineStates);
    EXPECT_EQ(jobWindowTexts(), texts);
    EXPECT_EQ(Form1->OutworkTaxShares, shares);
    EXPECT_FALSE(Form1->JobSheetModified);

    // Nothing kept since: a second restore changes nothing.
    place(5, "Foil Masters", {"1.00", "1.00", "1.00", "1.00"});
    const auto placed = lines();
    jobs::restoreOutworkLines();
    EXPECT_EQ(lines(), placed);
}

}  // namespace
