#include "costing/job_columns.h"
#include "costing/job_totals.h"
#include "costing/outwork_shipping.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/new_sheet_fixture.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form43.h"
#include "windows/settings/item_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace {

using Costs = std::array<std::string, 4>;

// An open new sheet, shown on "Shipping Cost Details", that prints in all four columns: quote
// item 1 for 100.00, 80.00 and 60.00, job item 1 for 40.00. Beside the default outwork companies
// stand "Swift Finishing" (25.00 there and back) and "Near Binders" (25.00 one way), both
// delivered otherwise than by courier. Every line but line 4 holds a planted 7.00 in each column.
class OutworkLinesTest : public jobs_test::NewSheetTest {
protected:
    OutworkLinesTest() {
        addCompany("Swift Finishing", "Return (There and Back)");
        addCompany("Near Binders", "One Way");
        jobs::ItemSlot& quote = jobs::slotStore().slot(jobs::SlotNumber(true, 1));
        const std::pair<const char*, const char*> quoteFields[] = {{"ComboBox40", "1000"}, {"ComboBox42", "1000"},
                                                                   {"ComboBox43", "1000"}, {"Edit9", "100.00"},
                                                                   {"Edit10", "80.00"},    {"Edit11", "60.00"}};
        for (const auto& [field, value] : quoteFields) quote.setText(field, value);
        jobs::ItemSlot& job = jobs::slotStore().slot(jobs::SlotNumber(false, 1));
        for (const char* price : {"Edit8", "Edit_c14"}) job.setText(price, "40.00");
        job.setText("ComboBox21", "1000");
        tick(jobs::SlotNumber(true, 1));
        Form1b->Show();
        Form1b->PageControl1->setActivePage(Form1b->TabSheet4);
        for (int line = 1; line <= costing::kOutworkLines; ++line)
            if (line != 4) place(line, "Foil Masters", {"7.00", "7.00", "7.00", "7.00"});
        costing::est_tally();
    }

    static void addCompany(const std::string& name, const std::string& trip) {
        Form4->ListBox27->Items().Add(name);
        Form4->ListBox27a->Items().Add("Other Delivery");
        Form4->ListBox27b->Items().Add("25.00");
        Form4->ListBox27c->Items().Add("N.A.");
        Form4->ListBox27d->Items().Add(trip);
    }
    // A company on a line with its costs open, as the item editors place it.
    static void place(int line, const std::string& company, const Costs& costs) {
        const costing::OutworkLine l = costing::outworkLine(line);
        l.company->setText(company);
        for (std::size_t k = 0; k < costs.size(); ++k) {
            l.costs[k]->setEnabled(true);
            l.costs[k]->setText(costs[k]);
        }
    }
    static Costs lineCosts(int line) {
        const costing::OutworkLine l = costing::outworkLine(line);
        return {l.costs[0]->Text(), l.costs[1]->Text(), l.costs[2]->Text(), l.costs[3]->Text()};
    }
    static Costs shippingTotals() {
        return {Form1b->Edit27->Text(), Form1b->Edit28->Text(), Form1b->Edit29->Text(), Form1b->Edit43->Text()};
    }
    // Every text of the job window, by control name.
    static std::map<std::string, std::string> windowTexts() {
        std::map<std::string, std::string> texts;
        for (int i = 0; i < Form1b->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<forms::TControl*>(Form1b->Components(i))) texts[c->Name()] = c->Text();
        return texts;
    }
    // Types into a cost field and leaves it for the page's read-only shipping total.
    static void typeAndLeave(forms::TEdit* cost, const std::string& typed) {
        cost->SetFocus();
        cost->userSetText(typed);
        Form1b->Edit110->SetFocus();
    }
};

// Leaving a cost prices its whole line from the settings, whatever was typed: the default cost,
// doubled for a trip there and back, in every column that prints, and re-totals the sheet. No
// other line changes.
TEST_F(OutworkLinesTest, LeavingACostPricesItsLineFromTheSettingsAndRetotals) {
    const struct {
        const char* company;
        const char* quote2Price;
        Costs expected;
    } cases[] = {
        {"Swift Finishing", "80.00", {"50.00", "50.00", "50.00", "50.00"}},
        {"Swift Finishing", "0.00", {"50.00", "0.00", "50.00", "50.00"}},
        {"Near Binders", "80.00", {"25.00", "25.00", "25.00", "25.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.company) + " " + c.quote2Price);
        jobs::slotStore().slot(jobs::SlotNumber(true, 1)).setText("Edit10", c.quote2Price);
        place(4, c.company, {"0.00", "0.00", "0.00", "0.00"});
        costing::est_tally();
        const Costs before = shippingTotals();
        const std::size_t boxes = host->boxes().size();
        typeAndLeave(Form1b->Edit72, "12");
        EXPECT_EQ(lineCosts(4), c.expected);
        for (int line : {1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(lineCosts(line), (Costs{"7.00", "7.00", "7.00", "7.00"}));
        const Costs after = shippingTotals();
        for (std::size_t k = 0; k < after.size(); ++k)
            EXPECT_DOUBLE_EQ(std::stod(after[k]), std::stod(before[k]) + std::stod(c.expected[k])) << k;
        EXPECT_EQ(Form1b->Edit43a->Text(), Form1b->Edit43->Text());
        EXPECT_EQ(host->boxes().size(), boxes);
    }
}

// A cost must read as a number (leading blanks, a sign and an exponent are fine); anything else is
// refused naming the line's company, with the page in front and the focus back in the field, and
// neither the line nor the totals change.
TEST_F(OutworkLinesTest, ACostThatIsNoNumberIsRefusedNamingTheLinesCompany) {
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"x", true}, {"", true}, {"1,5", true}, {"12 ", true}, {" 1e1", false}, {"-3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        place(1, "Swift Finishing", {"9.00", "9.00", "9.00", "9.00"});
        costing::est_tally();
        Form1b->PageControl1->setActivePage(Form1b->TabSheet4);
        const Costs totals = shippingTotals();
        const std::string jobTotal = Form1b->Edit47->Text();
        const std::size_t boxes = host->boxes().size();
        Form1b->Edit61->SetFocus();
        Form1b->Edit61->userSetText(c.typed);
        Form1b->PageControl1->setActivePage(Form1b->TabSheet1);
        Form1b->Edit11->SetFocus();
        if (c.refused) {
            ASSERT_EQ(host->boxes().size(), boxes + 1);
            EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for Swift Finishing");
            EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
            EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet4);
            EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit61);
            EXPECT_EQ(lineCosts(1), (Costs{c.typed, "9.00", "9.00", "9.00"}));
            EXPECT_EQ(shippingTotals(), totals);
            EXPECT_EQ(Form1b->Edit47->Text(), jobTotal);
        } else {
            EXPECT_EQ(host->boxes().size(), boxes);
            EXPECT_EQ(Form1b->ActiveControl(), Form1b->Edit11);
            EXPECT_EQ(lineCosts(1), (Costs{"50.00", "50.00", "50.00", "50.00"}));
        }
    }
}

// Typing marks the sheet changed and nothing else: the typed figure stands until the field is left.
TEST_F(OutworkLinesTest, TypingACostMarksTheSheetChangedAndChangesNothingElse) {
    for (forms::TEdit* cost : {Form1b->Edit61, Form1b->Edit55, Form1b->Edit84}) {
        SCOPED_TRACE(cost->Name());
        cost->setEnabled(true);
        Form1->JobSheetModified = false;
        std::map<std::string, std::string> expected = windowTexts();
        cost->userSetText("123");
        expected[cost->Name()] = "123";
        EXPECT_TRUE(Form1->JobSheetModified);
        EXPECT_EQ(windowTexts(), expected);
        cost->setText("7.00");
    }
}

// A company changed to "N.A." through its list: the line costs nothing, its fields are closed and
// the totals no longer count it.
TEST_F(OutworkLinesTest, ALineWhoseCompanyBecomesNotApplicableCostsNothingAndIsClosed) {
    place(4, "Swift Finishing", {"50.00", "50.00", "50.00", "50.00"});
    costing::est_tally();
    const Costs before = shippingTotals();
    Form1->JobSheetModified = false;
    Form1b->ComboBox12->userSetText("N.A.");
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_EQ(lineCosts(4), (Costs{"0.00", "0.00", "0.00", "0.00"}));
    for (forms::TEdit* cost : costing::outworkLine(4).costs) EXPECT_FALSE(cost->Enabled()) << cost->Name();
    const Costs after = shippingTotals();
    for (std::size_t k = 0; k < after.size(); ++k)
        EXPECT_DOUBLE_EQ(std::stod(after[k]), std::stod(before[k]) - 50) << k;
}

// The cost fields mark the sheet changed whenever their text changes, also from code; the job
// file reader and a new sheet write every cost and still leave an unchanged sheet.
TEST_F(OutworkLinesTest, ASheetOpenedWithTwoPricedLinesIsNotChangedAfterTheOpen) {
    place(1, "Foil Masters", {"12.00", "0.00", "14.00", "15.00"});
    place(2, "Bindery Services", {"21.00", "22.00", "0.00", "24.00"});
    Form1b->Hide();
    const std::string path = jobPath("two lines.pjf");
    saveTo(path);
    Form1->newjob();
    EXPECT_FALSE(Form1->JobSheetModified);
    ASSERT_TRUE(open(path));
    EXPECT_EQ(lineCosts(1), (Costs{"12.00", "0.00", "14.00", "15.00"}));
    EXPECT_EQ(lineCosts(2), (Costs{"21.00", "22.00", "0.00", "24.00"}));
    EXPECT_FALSE(Form1->JobSheetModified);
    Form1b->Show();
    EXPECT_FALSE(Form1->JobSheetModified);
}

TEST_F(OutworkLinesTest, ANewSheetAfterTwoPricedLinesIsNotChanged) {
    place(1, "Foil Masters", {"12.00", "13.00", "14.00", "15.00"});
    place(2, "Bindery Services", {"21.00", "22.00", "23.00", "24.00"});
    EXPECT_TRUE(Form1->JobSheetModified);
    Form1->newjob();
    EXPECT_EQ(lineCosts(1), (Costs{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(lineCosts(2), (Costs{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(Form1->JobSheetModified);
}

// The line's price always comes from the settings, so its fields take no typing; a company's new
// delivery cost reaches the open sheet's lines as soon as its dialog is closed with OK, with no
// field entered and left.
TEST_F(OutworkLinesTest, CostsTakeNoTypingAndFollowTheCompanysNewCostAtOnce) {
    for (int line = 1; line <= costing::kOutworkLines; ++line)
        for (forms::TEdit* cost : costing::outworkLine(line).costs) EXPECT_TRUE(cost->ReadOnly()) << cost->Name();
    place(4, "Swift Finishing", {"0.00", "0.00", "0.00", "0.00"});
    costing::priceOutworkLines();
    ASSERT_EQ(lineCosts(4), (Costs{"50.00", "50.00", "50.00", "50.00"}));
    const Costs before = shippingTotals();
    host->onModal("Form43", [](forms::TForm&) {
        Form43->Edit2->userSetText("30");
        Form43->Button1->Click();
    });
    const int company = Form4->ListBox27->Items().IndexOf("Swift Finishing");
    Form4->ListBox27->setItemIndex(company);
    Form43->openEdit(company, item_dialog::kFromSettings);
    EXPECT_EQ(lineCosts(4), (Costs{"60.00", "60.00", "60.00", "60.00"}));
    const Costs after = shippingTotals();
    for (std::size_t k = 0; k < after.size(); ++k)
        EXPECT_DOUBLE_EQ(std::stod(after[k]), std::stod(before[k]) + 10) << k;
}

}  // namespace
