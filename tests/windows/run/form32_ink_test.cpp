/*
 * Drives the ink dialog (Form32) from the ink buttons of the Run Details window (Form2) and checks
 * what it shows, refuses, calculates and writes back. The fixture fills the ink price list, stores
 * a quote in a slot and loads that slot; a typical test then seeds an ink row, opens the dialog
 * with a script that plays the user, and reads the row afterwards. Column 15 of a row holds the
 * code that ties both windows together: a method from 1 to 5 plus 0, 10 or 20 for the mixing. The
 * dialog keeps its controls between showings, so tests set up or reset whatever an earlier case
 * may have left.
 */
#include "costing/ink_dialog.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Quotes and jobs are numbered in the same slot store, so these are slot numbers and not the
// numbers in the names: Job 2 sits in slot 8.
constexpr int kQuote1 = 1;
constexpr int kJob2 = 8;

// A new sheet with Quote 1 open in the Run Details window: metric, "A4 (210x297mm)", QTY 1 1000 at
// 10 % wastage, printed on both sides, no binding, "Business Cards", no. out 1, one original, coverage area 5, and an
// ink list of "N.A." 0.00, "Ten" 10.00, "Twenty" 20.00, "Thirty" 30.00.
class InkDialogTest : public jobs_test::JobsTest {
protected:
    InkDialogTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        // Emptied first so that the price list and the dialog's five colour boxes hold exactly the
        // four inks added below.
        Form4->ListBox20->Items().Clear();
        Form4->ListBox20a->Items().Clear();
        for (forms::TComboBox* box :
             {Form32->ComboBox1, Form32->ComboBox2, Form32->ComboBox3, Form32->ComboBox4, Form32->ComboBox5})
            box->Items().Clear();
        // Names and prices live in two parallel lists, so each pass adds one entry to both and
        // keeps a name and its price at the same index. The dialog's boxes get the same names,
        // since a colour missing from the list is refused on OK.
        for (const auto& [name, price] : std::vector<std::pair<std::string, std::string>>{
                 {"N.A.", "0.00"}, {"Ten", "10.00"}, {"Twenty", "20.00"}, {"Thirty", "30.00"}}) {
            Form4->ListBox20->Items().Add(name);
            Form4->ListBox20a->Items().Add(price);
            for (forms::TComboBox* box :
                 {Form32->ComboBox1, Form32->ComboBox2, Form32->ComboBox3, Form32->ComboBox4, Form32->ComboBox5})
                box->Items().Add(name);
        }
        Form4->ComboBox32->setText("Metric");
        // The area an amount of ink covers is a divisor in the estimates: 0 here makes them fail,
        // as a later test shows.
        Form4->Edit45->setText("5");
        // The fields go into the slot and not into the window, because load() fills the window
        // from the slot. That also lets a test call load() again to return to these values.
        jobs::ItemSlot& slot = jobs::slotStore().slot(kQuote1);
        for (const auto& [field, text] :
             std::vector<std::pair<const char*, const char*>>{{"ComboBox22", "A4 (210x297mm)"},
                                                              {"ComboBox40", "1000"},
                                                              {"ComboBox42", "0"},
                                                              {"ComboBox43", "1000"},
                                                              {"Edit26", "10"},
                                                              {"Edit26b", "10"},
                                                              {"Edit26c", "10"},
                                                              {"ComboBox58", "N.A."},
                                                              {"ComboBox1", "Business Cards"},
                                                              {"ComboBox49", "1"},
                                                              {"ComboBox64", "1"},
                                                              {"ComboBox29", "Sheetwork"},
                                                              {"ComboBox5", "Double Sided"}})
            slot.setText(field, text);
        // Must stay last: it reads the slot fields stored just above.
        load(kQuote1);
    }

    // Loads the slot and lays the Run Details window out as its showing does; the sheet's no. out
    // stays 1 whatever the layout of its stock gives.
    static void load(int slotNumber) {
        jobs::loadSlot(slotNumber);
        Form2->FormShow(Form2);
        // Has to follow FormShow, which may put its own number there. A test that needs another
        // no. out must likewise set it after load().
        Form2->ComboBox49->setText("1");
    }

    // Presses the row's button; `script` then works the dialog (the dialog closed by Cancel
    // unless it sets a result).
    void open(forms::TButton* button, const std::function<void(TForm32&)>& script) {
        // Registered before the click because the dialog is modal: the script runs while the click
        // is still in progress, and control comes back here after the dialog has closed. Locals
        // captured by reference in a script are therefore still alive when it runs.
        host->onModal("Form32", [script](forms::TForm& form) {
            auto& f = static_cast<TForm32&>(form);
            script(f);
            // A refused OK leaves the result at mrNone, so Cancel closes the dialog here. A script
            // that wants to check for a refusal must read ModalResult itself, before this line
            // changes it.
            if (f.ModalResult() == forms::mrNone) f.Button2->userClick();
        });
        button->userClick();
    }
    // Seeds the two columns that decide how the dialog opens: 15 is the method and mixing code, 6
    // the coverage in percent. Both are text, so tests can also pass empty or invalid input.
    static void setRow(int row, const std::string& code, const std::string& coverage = "10") {
        Form2->inkCell(row, 15)->setText(code);
        Form2->inkCell(row, 6)->setText(coverage);
    }
    // Takes the box count noted before an action and returns the texts raised since then, in
    // order. Comparing the whole vector proves both the wording and that no further box appeared.
    std::vector<std::string> boxesSince(std::size_t before) const {
        std::vector<std::string> texts;
        for (std::size_t i = before; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
};

// Joins the names of the checked radios as "method/mixing", for example "mixture/Easy Mix". A
// group with nothing checked adds nothing and one with two checked adds both names, so an exact
// match also proves one choice per group.
std::string radios(const TForm32& f) {
    const char* const methods[] = {"estimate", "predefined", "mixture", "ignore", "average"};
    // In the order of the method codes 1 to 5. The fifth method is RadioButton8, because 5 to 7
    // belong to the mixing group.
    forms::TRadioButton* const m[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton8};
    const char* const mixings[] = {"No Mixing", "Easy Mix", "Hard Mix"};
    forms::TRadioButton* const x[] = {f.RadioButton5, f.RadioButton6, f.RadioButton7};
    std::string text;
    for (int i = 0; i < 5; ++i)
        if (m[i]->Checked()) text += methods[i];
    text += "/";
    for (int i = 0; i < 3; ++i)
        if (x[i]->Checked()) text += mixings[i];
    return text;
}

// A code counts only as a whole. "13" is 10 + 3 and gives mixture with Easy Mix, but "16" and "31"
// change neither group, although the first has a valid mixing part and the second a valid method
// part.
TEST_F(InkDialogTest, TheRowsCodeSelectsTheRadiosAndAnyOtherCodeKeepsTheLastShowing) {
    struct Case {
        const char* code;
        const char* expected;  // "" for the radios of the showing before
    };
    const Case cases[] = {{"13", "mixture/Easy Mix"},
                          {"25", "average/Hard Mix"},
                          {"3", "mixture/No Mixing"},
                          {"1", "estimate/No Mixing"},
                          {"14", "ignore/Easy Mix"},
                          {"", ""},
                          {"0", ""},
                          {"6", ""},
                          {"16", ""},
                          {"31", ""},
                          {"N.A.", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The showing before: predefined with "Hard Mix".
        setRow(3, "22");
        // Opening row 3 with code 22 sets the radios to a known state, and Cancel does not undo
        // it. An unknown code in row 1 must then still show predefined with Hard Mix.
        open(Form2->Button5, [](TForm32&) {});
        setRow(1, c.code);
        std::string shown;
        open(Form2->Button3, [&shown](TForm32& f) { shown = radios(f); });
        EXPECT_EQ(shown, *c.expected ? c.expected : "predefined/Hard Mix");
    }
}

TEST_F(InkDialogTest, CoverageLoadsHeldToAPercentAndAFractionStopsTheButton) {
    struct Case {
        const char* column6;
        int value;
    };
    // Values outside 0 to 100 are brought to the nearer end and an empty text counts as 0. The
    // spin edit and the scroll bar must agree.
    for (const Case& c : {Case{"", 0}, Case{"150", 100}, Case{"-5", 0}, Case{"10", 10}}) {
        SCOPED_TRACE(c.column6);
        setRow(1, "14", c.column6);
        // -1 is no valid coverage, so the checks fail if the script never runs.
        int spin = -1, bar = -1;
        open(Form2->Button3, [&](TForm32& f) {
            spin = f.SpinEdit1->Value();
            bar = f.ScrollBar1->Position();
        });
        EXPECT_EQ(spin, c.value);
        EXPECT_EQ(bar, c.value);
    }
    // The coverage has to be a whole number even when the ink's method is ignore (code 14). The
    // button reports the conversion error and does not show the dialog.
    setRow(1, "14", "1.5");
    const std::size_t before = host->boxes().size();
    Form2->Button3->userClick();  // an unscripted dialog would fail the test
    EXPECT_EQ(boxesSince(before), std::vector<std::string>{"'1.5' is not a valid integer value."});
}

TEST_F(InkDialogTest, TheSide2ButtonOpensItsRowUnderItsCaption) {
    // Code 1 is the estimate method, which keeps typed costs. With predefined the showing would
    // recalculate, and the 7.00 could not be traced back to row 8.
    setRow(8, "1");
    Form2->inkCell(8, 2)->setText("7.00");
    std::string caption, cost;
    open(Form2->Button8, [&](TForm32& f) {
        caption = f.Caption();
        cost = f.Edit3->Text();
    });
    EXPECT_EQ(caption, "Ink 2, Side 2 Details");
    EXPECT_EQ(cost, "7.00");
}

// Rows 1 to 6 are side 1 and rows 7 to 12 side 2, so the same ink on the other side is six rows
// further on. Under Work and Tumble or Work and Turn a side 1 button writes both rows, such as 2
// and 8, while a side 2 button writes its own row alone.
TEST_F(InkDialogTest, OkWritesTheRowsOfTheCaptionInBothEditors) {
    struct Case {
        // A pointer to member, so the table names a button without reading Form2; the button is
        // looked up when the case runs.
        forms::TButton* TForm2::*button;
        const char* printing;
        std::vector<int> written;
    };
    const Case cases[] = {{&TForm2::Button4, "Sheetwork", {2}},
                          {&TForm2::Button4, "Work and Tumble", {2, 8}},
                          {&TForm2::Button8, "Work and Tumble", {8}},
                          {&TForm2::Button5, "Work and Turn", {3, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printing);
        load(kQuote1);
        // Set after load(), which brings back the slot's "Sheetwork".
        Form2->ComboBox29->setText(c.printing);
        for (int row = 1; row <= 12; ++row) {
            // All twelve rows of both editors start at 14, so a write to a wrong row shows up as
            // clearly as a missing one.
            Form2->inkCell(row, 15)->setText("14");
            Form48->inkCell(row, 15)->setText("14");
        }
        open(Form2->*c.button, [](TForm32& f) {
            // Ignore is 4 and Hard Mix adds 20, so the written rows turn from 14 into 24.
            f.RadioButton4->userCheck();
            f.RadioButton7->userCheck();
            f.Edit1->setText("Spot");
            f.Button1->userClick();
        });
        for (int row = 1; row <= 12; ++row) {
            const bool written = std::find(c.written.begin(), c.written.end(), row) != c.written.end();
            EXPECT_EQ(Form2->inkCell(row, 15)->Text(), written ? "24" : "14") << row;
            EXPECT_EQ(Form48->inkCell(row, 15)->Text(), written ? "24" : "14") << row;
        }
        for (int row : c.written) {
            // The ignore method writes zero costs.
            for (int col = 1; col <= 4; ++col) EXPECT_EQ(Form2->inkCell(row, col)->Text(), "0.00");
        }
    }
    // These hold the names of rows 3 and 9, the two rows written by the last case.
    EXPECT_EQ(Form2->Combobox17->Text(), "Spot");
    EXPECT_EQ(Form2->Combobox38->Text(), "Spot");
    EXPECT_EQ(Form48->Combobox17->Text(), "Spot");
    EXPECT_EQ(Form48->Combobox38->Text(), "Spot");
}

TEST_F(InkDialogTest, TheCodeIsTheMethodPlusTheMixingAndAnEmptyCoverageIsWrittenAsZero) {
    struct Case {
        forms::TRadioButton* TForm32::*method;
        forms::TRadioButton* TForm32::*mixing;
        const char* code;
    };
    // Examples of the sum: predefined 2 + Easy Mix 10 = 12, average 5 + Hard Mix 20 = 25, and No
    // Mixing adds nothing, so mixture stays 3.
    const Case cases[] = {{&TForm32::RadioButton2, &TForm32::RadioButton6, "12"},
                          {&TForm32::RadioButton8, &TForm32::RadioButton7, "25"},
                          {&TForm32::RadioButton3, &TForm32::RadioButton5, "3"},
                          {&TForm32::RadioButton4, &TForm32::RadioButton5, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        setRow(1, "1", "");
        open(Form2->Button3, [&c](TForm32& f) {
            (f.*c.method)->userCheck();
            (f.*c.mixing)->userCheck();
            // Fills the inputs of the different methods at once, so that OK accepts each case: a
            // name, a listed predefined colour, and a mixture whose first colour makes up 100 %.
            f.Edit1->setText("Ink");
            f.ComboBox5->setText("Twenty");
            f.ComboBox1->setText("Ten");
            f.Edit5->setText("100");
            f.Button1->userClick();
        });
        EXPECT_EQ(Form2->inkCell(1, 15)->Text(), c.code);
        EXPECT_EQ(Form2->inkCell(1, 6)->Text(), "0");
    }
}

TEST_F(InkDialogTest, OkRefusesInOrderAndTheDialogStaysOpen) {
    struct Case {
        const char* name;
        std::function<void(TForm32&)> set;
        const char* message;
    };
    // A mixture that is valid as it stands, with two listed colours and 60 + 40 = 100. The cases
    // using it spoil one thing on top, so the expected message has a single cause.
    const auto mixture = [](TForm32& f) {
        f.RadioButton3->userCheck();
        f.Edit1->setText("Mix");
        f.ComboBox1->setText("Ten");
        f.ComboBox2->setText("Thirty");
        f.Edit5->setText("60");
        f.Edit6->setText("40");
    };
    const Case cases[] = {
        {"no colour", [](TForm32& f) { f.RadioButton4->userCheck(), f.Edit1->setText(""); },
         "Unable to add Ink - Invalid Color"},
        {"job cost", [](TForm32& f) { f.RadioButton1->userCheck(), f.Edit1->setText("A"), f.Edit2->setText(""); },
         "Unable to add Ink - Invalid Input for Job Cost"},
        {"run 3", [](TForm32& f) { f.RadioButton1->userCheck(), f.Edit1->setText("A"), f.Edit9->setText("x"); },
         "Unable to add Ink - Invalid Input for Quote Run 3"},
        {"colour 3", [&](TForm32& f) { mixture(f), f.ComboBox3->setText("Gold"); },
         "Unable to add Ink - Invalid Input for Color 3"},
        {"percentage 2", [&](TForm32& f) { mixture(f), f.Edit6->setText("forty"); },
         "Unable to add Ink - Invalid Input for Color 2 Percentage"},
        {"total",
         [&](TForm32& f) {
             // 50 + 30 + 19.9 = 99.9: the colours and percentages are each valid, and just the
             // total is wrong.
             mixture(f), f.Edit5->setText("50"), f.Edit6->setText("30"), f.ComboBox3->setText("Ten"),
                 f.Edit7->setText("19.9");
         },
         "Unable to add Ink - Invalid Total for Mixing Percentages, this must equal 100%"},
        {"predefined", [](TForm32& f) { f.RadioButton2->userCheck(), f.ComboBox5->setText("None"); },
         "Unable to add Ink - Invalid Input for Predefined Color"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRow(1, "1");
        Form2->inkCell(1, 1)->setText("0.00");
        const std::size_t before = host->boxes().size();
        int result = -1;
        open(Form2->Button3, [&](TForm32& f) {
            // Takes the third and fourth colours out of the mix before the case applies its
            // change, so leftovers from an earlier showing cannot alter the total.
            f.ComboBox3->setText("N.A.");
            f.ComboBox4->setText("N.A.");
            f.Edit7->setText("0");
            f.Edit8->setText("0");
            c.set(f);
            f.Button1->userClick();
            // Read inside the script, because open() presses Cancel right after it.
            result = f.ModalResult();
        });
        EXPECT_EQ(result, forms::mrNone);
        EXPECT_EQ(boxesSince(before), std::vector<std::string>{c.message});
        // The old code is still in the row, so a refused OK has written nothing there.
        EXPECT_EQ(Form2->inkCell(1, 15)->Text(), "1");
    }
}

// Decimal percentages such as 33.4 and 33.3 have no exact binary form, so comparing the sum
// directly with 100 could refuse a correct mixture. Comparing at six decimals absorbs that error
// but still refuses 99.9.
TEST_F(InkDialogTest, MixtureTotalsAreComparedAtSixDecimals) {
    EXPECT_TRUE(costing::mixTotalIsHundred({33.4L, 33.3L, 33.3L, 0}));
    EXPECT_TRUE(costing::mixTotalIsHundred({25.1L, 25.1L, 25.1L, 24.7L}));
    EXPECT_TRUE(costing::mixTotalIsHundred({50, 30, 20, 0}));
    EXPECT_FALSE(costing::mixTotalIsHundred({50, 30, 19.9L, 0}));
    // Through the dialog as the user types them, where the binary sum is not 100.
    setRow(1, "3");
    open(Form2->Button3, [](TForm32& f) {
        f.Edit1->setText("Mix");
        // The same ink may be chosen for several colours of one mixture.
        for (forms::TComboBox* box : {f.ComboBox1, f.ComboBox2, f.ComboBox3}) box->setText("Ten");
        f.ComboBox4->setText("N.A.");
        f.Edit5->setText("33.4");
        f.Edit6->setText("33.3");
        f.Edit7->setText("33.3");
        f.Edit8->setText("0");
        f.Button1->userClick();
    });
    // Column 11 takes the first percentage, which shows that OK accepted the total and wrote the
    // row.
    EXPECT_EQ(Form2->inkCell(1, 11)->Text(), "33.4");
}

TEST_F(InkDialogTest, TheMixtureAsksAboutNAAndNoStopsWithoutAFurtherBox) {
    setRow(1, "3");
    Form2->Combobox4->setText("N.A.");
    const std::size_t before = host->boxes().size();
    // The answer has to be waiting before the dialog opens, since the question comes up during the
    // OK click.
    host->answer(forms::mrNo);
    int result = -1;
    open(Form2->Button3, [&](TForm32& f) {
        f.Edit1->setText("N.A.");
        f.Button1->userClick();
        result = f.ModalResult();
    });
    EXPECT_EQ(result, forms::mrNone);
    // ASSERT and not EXPECT: the next line indexes the first box, so a wrong count has to end the
    // test here.
    ASSERT_EQ(boxesSince(before).size(), 1u);
    EXPECT_NE(boxesSince(before)[0].find("Are you sure you want to have you color set as N.A.?"), std::string::npos);
}

TEST_F(InkDialogTest, EstimatesFollowTheInkUsageCalculation) {
    struct Case {
        const char* name;
        std::function<void()> item;
        std::function<void(TForm32&)> ink;
        const char* run1;
    };
    const auto predefined20 = [](TForm32& f) {
        f.RadioButton2->userCheck();
        f.ComboBox5->userSetText("Twenty");
    };
    const Case cases[] = {
        {"predefined", [] {}, predefined20, "27.44"},
        {"mixture", [] {},
         [](TForm32& f) {
             // The price is weighted by percentage: 60 % of 10.00 plus 40 % of 30.00 is 18.00, and
             // 1.37214 x 18.00 = 24.70. The percentages go in first, so the last colour chosen as
             // a user calculates with the complete mixture.
             f.RadioButton3->userCheck();
             f.Edit5->setText("60");
             f.Edit6->setText("40");
             f.ComboBox3->setText("N.A.");
             f.ComboBox4->setText("N.A.");
             f.ComboBox1->userSetText("Ten");
             f.ComboBox2->userSetText("Thirty");
         },
         "24.70"},
        {"imperial", [] { Form4->ComboBox32->setText("Imperial"); }, predefined20, "133.99"},
        {"booklets", [] { Form2->ComboBox1->setText("Booklets"), Form2->Edit28->setText("30"); }, predefined20,
         "205.82"},
        {"docket books",
         [] {
             // Triplicate gives 3 parts and ComboBox25 holds 50, so the base is multiplied by 150:
             // 27.4428 x 150 = 4116.42. In the booklets case above, 30 in Edit28 gives a factor of
             // 30 / 4 = 7.5 and so 205.82.
             Form2->ComboBox1->setText("Docket Books");
             Form2->ComboBox7->setText("Triplicate CB, CBF and CF");
             Form2->ComboBox25->setText("50");
             Form2->ComboBox58->setText("Wire");
         },
         predefined20, "4116.42"},
        {"docket books unbound",
         [] {
             // The same docket book without a binding stays at the base figure, so the factor of
             // 150 depends on ComboBox58 being set. load() has put that back to "N.A.".
             Form2->ComboBox1->setText("Docket Books");
             Form2->ComboBox7->setText("Triplicate CB, CBF and CF");
             Form2->ComboBox25->setText("50");
         },
         predefined20, "27.44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(kQuote1);
        // The unit is a setting outside the item, so it is put back to Metric on each pass before
        // the case makes its own change.
        Form4->ComboBox32->setText("Metric");
        setRow(1, "1");
        c.item();
        std::array<std::string, 4> shown;
        open(Form2->Button3, [&](TForm32& f) {
            c.ink(f);
            shown = {f.Edit3->Text(), f.Edit4->Text(), f.Edit9->Text(), f.Edit2->Text()};
        });
        EXPECT_EQ(shown[0], c.run1);
        EXPECT_EQ(shown[1], "0.00");  // QTY 2 is 0
        EXPECT_EQ(shown[2], c.run1);  // QTY 3 is the same 1000
    }
    Form4->ComboBox32->setText("Metric");
}

// A predefined ink is recalculated on showing, so the typed 5.00 gives way to 0.00 at coverage 0.
// One click up makes it 1 %, a tenth of the base figure: 2.74.
TEST_F(InkDialogTest, CoverageZeroGivesNothingAndOnlyTheUsersCoverageChangeEstimates) {
    setRow(1, "2", "0");
    Form2->inkCell(1, 5)->setText("Twenty");
    Form2->inkCell(1, 2)->setText("5.00");
    std::array<std::string, 2> shown;
    open(Form2->Button3, [&](TForm32& f) {
        shown[0] = f.Edit3->Text();  // the show's estimate at coverage 0
        f.SpinEdit1->userClickUp();  // 1 %
        shown[1] = f.Edit3->Text();
    });
    EXPECT_EQ(shown[0], "0.00");
    EXPECT_EQ(shown[1], "2.74");
    // An estimate ink opened right after keeps its own typed costs.
    setRow(2, "1", "50");
    Form2->inkCell(2, 2)->setText("9.99");
    std::string typed;
    open(Form2->Button4, [&](TForm32& f) { typed = f.Edit3->Text(); });
    EXPECT_EQ(typed, "9.99");
}

// Covers two zero divisors, the no. out and the coverage area, and a quantity that is not a
// number. The estimate reports one box for the whole calculation, not one per run, and leaves the
// costs as they were.
TEST_F(InkDialogTest, AnEstimateThatCannotDivideOrConvertTellsOnceAndKeepsTheCosts) {
    struct Case {
        const char* name;
        std::function<void()> item;
    };
    const Case cases[] = {{"no. out 0", [] { Form2->ComboBox49->setText("0"); }},
                          {"area 0", [] { Form4->Edit45->setText("0"); }},
                          {"quantity text", [] { Form2->ComboBox40->setText("many"); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(kQuote1);
        // load() does not put this setting back in this test, so the "area 0" case would otherwise
        // spoil the one after it.
        Form4->Edit45->setText("5");
        setRow(1, "1");
        Form2->inkCell(1, 2)->setText("3.00");
        c.item();
        std::size_t before = 0;
        std::string kept;
        open(Form2->Button3, [&](TForm32& f) {
            f.ComboBox5->setText("Twenty");
            // Counted just before the method changes, so boxes raised while opening are left out.
            before = host->boxes().size();
            f.RadioButton2->userCheck();
            kept = f.Edit3->Text();
        });
        EXPECT_EQ(kept, "3.00");
        EXPECT_EQ(host->boxes().size(), before + 1);
    }
    Form4->Edit45->setText("5");
}

TEST_F(InkDialogTest, RunLabelsFollowTheItemKind) {
    setRow(1, "1");
    std::array<std::string, 4> labels;
    // Starts as the opposite of the expected value, so the check fails if the script never runs.
    bool run2Enabled = true;
    open(Form2->Button3, [&](TForm32& f) {
        labels = {f.Label2->Caption(), f.Label19->Caption(), f.Label20->Caption(), f.Label21->Caption()};
        run2Enabled = f.Edit4->Enabled();
        f.Edit1->setText("A");
        f.Edit4->setText("");
        f.Button1->userClick();
        EXPECT_EQ(f.ModalResult(), forms::mrNone);  // a disabled run is checked too
    });
    // In a quote the runs show their quantities and the job cost shows none. Run 2 has 0 copies
    // and is disabled, so it has no asterisk.
    EXPECT_EQ(labels, (std::array<std::string, 4>{"Job Cost:", "Quote Run 1 (1000 Copies) *:",
                                                  "Quote Run 2 (0 Copies):", "Quote Run 3 (1000 Copies) *:"}));
    EXPECT_FALSE(run2Enabled);

    // A job takes its quantity from ComboBox21, which must be in the slot before load(). The roles
    // are then swapped: the job cost is enabled and marked, and the quote runs lose their
    // quantities.
    jobs::slotStore().slot(kJob2).setText("ComboBox21", "250");
    load(kJob2);
    setRow(1, "1");
    bool jobEnabled = false, run1Enabled = true;
    open(Form2->Button3, [&](TForm32& f) {
        labels = {f.Label2->Caption(), f.Label19->Caption(), f.Label20->Caption(), f.Label21->Caption()};
        jobEnabled = f.Edit2->Enabled();
        run1Enabled = f.Edit3->Enabled();
    });
    EXPECT_EQ(labels,
              (std::array<std::string, 4>{"Job Cost (250 Copies) *:", "Quote Run 1:", "Quote Run 2:", "Quote Run 3:"}));
    EXPECT_TRUE(jobEnabled);
    EXPECT_FALSE(run1Enabled);
}

// Choosing "N.A." as the user resets the percentage from 40 to 0.00, so a colour that is not used
// cannot count towards the 100 % total.
TEST_F(InkDialogTest, ColourNAClearsAndDisablesItsPercentage) {
    setRow(1, "3");
    std::string percent;
    bool enabled = true;
    open(Form2->Button3, [&](TForm32& f) {
        f.ComboBox2->setText("Ten");
        f.Edit6->setText("40");
        f.ComboBox2->userSetText("N.A.");
        percent = f.Edit6->Text();
        enabled = f.Edit6->Enabled();
    });
    EXPECT_EQ(percent, "0.00");
    EXPECT_FALSE(enabled);
}

TEST_F(InkDialogTest, CancelWritesNothingAndAChangedNameAloneRunsTheColourHandler) {
    setRow(2, "14");
    Form2->ComboBox29->setText("Work and Turn");
    // Cleared after the setup, so that a true value later can only come from what the dialog did.
    Form2->ItemChanged = false;
    open(Form2->Button4, [](TForm32& f) {
        f.Edit1->setText("Gold");
        f.RadioButton1->userCheck();
        // Text that OK would refuse as a cost, but Cancel closes the dialog without using it.
        f.Edit3->setText("oops");
    });
    EXPECT_EQ(Form2->Combobox16->Text(), "N.A.");
    EXPECT_EQ(Form2->inkCell(2, 15)->Text(), "14");
    EXPECT_FALSE(Form2->ItemChanged);

    open(Form2->Button4, [](TForm32& f) {
        f.RadioButton4->userCheck();
        f.Edit1->setText("Gold");
        f.Button1->userClick();
    });
    // Work and Turn carries the name from row 2 to its side 2 counterpart, row 8.
    EXPECT_EQ(Form2->Combobox16->Text(), "Gold");
    EXPECT_EQ(Form2->Combobox37->Text(), "Gold");
    EXPECT_TRUE(Form2->ItemChanged);

    Form2->ItemChanged = false;
    // OK with the name still "Gold" leaves the flag false, so it is the changed name, not the
    // press of OK, that marks the item as changed.
    open(Form2->Button4, [](TForm32& f) { f.Button1->userClick(); });
    EXPECT_FALSE(Form2->ItemChanged);
}

TEST_F(InkDialogTest, SingleSidedDisablesTheSide2Buttons) {
    // Single Sided comes first, so the second pass also proves that the buttons are enabled again
    // and do not stay off.
    for (const char* sides : {"Single Sided", "Double Sided"}) {
        // Stored in the slot and followed by load(), because the buttons are set while the window
        // is loaded and shown.
        jobs::slotStore().slot(kQuote1).setText("ComboBox5", sides);
        load(kQuote1);
        for (forms::TButton* b :
             {Form2->Button7, Form2->Button8, Form2->Button9, Form2->Button10, Form2->Button14, Form2->Button13})
            EXPECT_EQ(b->Enabled(), std::string(sides) == "Double Sided") << sides;
    }
}

}  // namespace
