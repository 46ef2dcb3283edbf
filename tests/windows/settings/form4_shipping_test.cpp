/*
 * Checks the shipping page of the Settings Details window: which rows, cells, headings and tax
 * choices a method puts on show, and how the price cells are validated. Destinations and
 * thresholds are label captions, so a test fills those first, then picks a method in ComboBox35,
 * and then reads visibility, positions and texts. Tests that loop over data go through "None"
 * between passes, so that each layout is built up from the bare page. Cells are validated one at a
 * time when the focus leaves them, and all together by shippingCellsCheck, which covers hidden
 * cells too.
 */
#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "startup/startup_fixture.h"
#include "windows/job/form1b.h"
#include "windows/settings/form43.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The numbering skips Label107, so the names cannot be computed from the row: row 5 is Label106,
// but row 6 is Label108.
const char* const kDestinationLabelNames[] = {"Label102", "Label103", "Label104", "Label105", "Label106",
                                              "Label108", "Label109", "Label110", "Label111", "Label112"};

class ShippingTabTest : public startup_test::StartupTest {
protected:
    // Fixes what the expected texts depend on: Metric gives headings in Kg, "GST" appears in the
    // note, and RadioButton1 selects the mode whose note says the tax is added separately.
    ShippingTabTest() {
        host->setAutoOk(true);
        Form4->ComboBox32->setText("Metric");
        Form4->Edit8->setText("GST");
        Form4->RadioButton1->setChecked(true);
    }

    static forms::TLabel* label(const std::string& name) {
        return dynamic_cast<forms::TLabel*>(Form4->FindComponent(name));
    }
    static forms::TLabel* destination(int row) { return label(kDestinationLabelNames[row - 1]); }
    // Rows 1 to 10 are ComboBox36 to ComboBox45. The row must start at 1, as ComboBox35 is the
    // method choice itself.
    static forms::TComboBox* taxChoice(int row) {
        return dynamic_cast<forms::TComboBox*>(Form4->FindComponent("ComboBox" + std::to_string(35 + row)));
    }
    // Bands 1 to 9 have their first line in Label93 to Label101 and their second in Label135 to
    // Label143.
    static forms::TLabel* bandLine1(int band) { return label("Label" + std::to_string(92 + band)); }
    static forms::TLabel* bandLine2(int band) { return label("Label" + std::to_string(134 + band)); }

    // Writes all ten rows, so a shorter list also clears the names of an earlier call. An empty
    // string leaves a gap: with {"Local", "North", "", "South"} row 3 has no name and South stays
    // in row 4.
    static void setDestinations(const std::vector<std::string>& names) {
        for (int r = 1; r <= 10; ++r)
            destination(r)->setCaption(r <= static_cast<int>(names.size()) ? names[r - 1] : "");
    }
    // Weight thresholds are Label126..Label134, cost thresholds Label117..Label125.
    static void setThresholds(bool weight, const std::vector<std::string>& values) {
        // Blanks the rest of the nine as well; the heading cases rely on this when they go from
        // three weights to none.
        for (int k = 1; k <= 9; ++k)
            label("Label" + std::to_string((weight ? 125 : 116) + k))
                ->setCaption(k <= static_cast<int>(values.size()) ? values[k - 1] : "");
    }
    // The user picks or types a method.
    static void chooseMethod(const std::string& method) { Form4->ComboBox35->userSetText(method); }

    static std::set<std::string> visibleOnTab() {
        std::set<std::string> names;
        for (forms::TControl* c : Form4->TabSheet10->children())
            if (c->Visible()) names.insert(c->Name());
        return names;
    }
    static int visibleCells(int row) {
        int n = 0;
        for (int c = 1; c <= 9; ++c) n += Form4->priceCell(row, c)->Visible();
        return n;
    }
    // The visible band headings, line 1 and line 2 of each.
    static std::vector<std::pair<std::string, std::string>> headings() {
        // Hidden bands are left out, so the length is the number of bands on show. A band with
        // only one of its two lines visible fails the calling test here, whatever the list holds.
        std::vector<std::pair<std::string, std::string>> shown;
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(bandLine1(c)->Visible(), bandLine2(c)->Visible()) << c;
            if (bandLine1(c)->Visible()) shown.emplace_back(bandLine1(c)->Caption(), bandLine2(c)->Caption());
        }
        return shown;
    }
};

TEST_F(ShippingTabTest, MethodNoneLeavesOnlyTheMethodChoiceWithTheButtonsDisabled) {
    setDestinations({"Local", "North"});
    setThresholds(true, {"5", "10"});
    // A method with both rows and bands comes first, so that "None" has something to hide.
    chooseMethod("Destination and Weight");
    chooseMethod("None");

    EXPECT_EQ(visibleOnTab(), (std::set<std::string>{"Label114", "Label147", "ComboBox35", "Button63", "Button82",
                                                     "Button83", "Label178"}));
    EXPECT_FALSE(Form4->Button63->Enabled());
    EXPECT_FALSE(Form4->Button82->Enabled());
    EXPECT_FALSE(Form4->Button83->Enabled());
    EXPECT_EQ(Form4->Label178->Caption(), "");
}

TEST_F(ShippingTabTest, DestinationShowsTheNamedRowsWithOneCellAndATaxChoice) {
    setDestinations({"Local", "North", "South"});
    chooseMethod("Destination");

    for (int r = 1; r <= 10; ++r) {
        const bool named = r <= 3;
        EXPECT_EQ(destination(r)->Visible(), named) << r;
        EXPECT_EQ(taxChoice(r)->Visible(), named) << r;
        EXPECT_EQ(visibleCells(r), named ? 1 : 0) << r;
        // Positions are checked in all ten rows, as the hidden cells and tax choices are moved
        // along with the visible ones.
        EXPECT_EQ(Form4->priceCell(r, 1)->Left(), 154) << r;
        EXPECT_EQ(taxChoice(r)->Left(), 268) << r;
    }
    EXPECT_TRUE(Form4->priceCell(2, 1)->Visible());
    EXPECT_TRUE(Form4->Label116->Visible());
    EXPECT_EQ(Form4->Label116->Left(), 268);
    EXPECT_EQ(Form4->Label116->Caption(), "Include Tax\x86");
    EXPECT_TRUE(Form4->Label146->Visible());
    EXPECT_EQ(Form4->Label145->Caption(), "Destinations");
    EXPECT_FALSE(Form4->Label115->Visible());
    EXPECT_FALSE(bandLine1(1)->Visible());
    EXPECT_TRUE(Form4->Button63->Enabled());
    EXPECT_FALSE(Form4->Button82->Enabled());
    EXPECT_FALSE(Form4->Button83->Enabled());

    const std::vector<std::string> names = {"Local", "North", "South"};
    // Choosing the method also fills the destination choices of two other windows, without the
    // seven blank rows.
    EXPECT_EQ(Form1b->ComboBox11->Items().items(), names);
    EXPECT_EQ(Form43->ComboBox1->Items().items(), names);
}

TEST_F(ShippingTabTest, TheNoteAndTheTaxColumnFollowTheTaxMode) {
    struct Case {
        // A pointer to member, so that each case can name its radio button and the loop can reach
        // it through Form4.
        forms::TRadioButton* TForm4::*mode;
        bool taxShown;
        std::string note;
    };
    // The space after \x86 also ends the escape: a hexadecimal digit directly behind it would be
    // read as part of the number.
    const Case cases[] = {
        {&TForm4::RadioButton1, true, "\x86 GST is added separately to these amounts for shipping where set to 'Yes'"},
        {&TForm4::RadioButton2, true, "\x86 These amounts should include GST for shipping where set to 'Yes'"},
        {&TForm4::RadioButton3, false, ""},
    };
    setDestinations({"Local"});
    for (const char* method : {"Destination", "Destination and Cost"})
        for (const Case& c : cases) {
            SCOPED_TRACE(method + std::string(" / ") + (Form4->*c.mode)->Caption());
            (Form4->*c.mode)->setChecked(true);
            chooseMethod("None");
            chooseMethod(method);
            EXPECT_EQ(Form4->Label178->Caption(), c.note);
            EXPECT_EQ(Form4->Label116->Visible(), c.taxShown);
            EXPECT_EQ(taxChoice(1)->Visible(), c.taxShown);
        }
    chooseMethod("Cost");
    EXPECT_EQ(Form4->Label178->Caption(), "");
}

TEST_F(ShippingTabTest, BandHeadingsFollowTheThresholdsAndTheUnit) {
    using Headings = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* method;
        const char* system;
        std::vector<std::string> thresholds;
        Headings expected;
    };
    // Each threshold closes one band and opens the next, so 5, 10 and 20 give four bands, the last
    // without an upper end. With no threshold two bands still show, with the number missing, which
    // is why " Kg" starts with a space.
    const Case cases[] = {
        {"Weight",
         "Metric",
         {"5", "10", "20"},
         {{"0.0 Kg to", "5 Kg"}, {"5 Kg to", "10 Kg"}, {"10 Kg to", "20 Kg"}, {"20 Kg + ", ""}}},
        {"Weight",
         "Imperial",
         {"5", "10", "20"},
         {{"0.0 lb to", "5 lb"}, {"5 lb to", "10 lb"}, {"10 lb to", "20 lb"}, {"20 lb + ", ""}}},
        {"Cost", "Metric", {"2.00", "4.00"}, {{"0.00 to", "2.00"}, {"2.00 to", "4.00"}, {"4.00 + ", ""}}},
        {"Weight", "Metric", {}, {{"0.0 Kg to", " Kg"}, {" Kg + ", ""}}},
        // Threshold 9 bounds nothing: band 9 is the open band after threshold 8.
        {"Weight",
         "Metric",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         {{"0.0 Kg to", "1 Kg"},
          {"1 Kg to", "2 Kg"},
          {"2 Kg to", "3 Kg"},
          {"3 Kg to", "4 Kg"},
          {"4 Kg to", "5 Kg"},
          {"5 Kg to", "6 Kg"},
          {"6 Kg to", "7 Kg"},
          {"7 Kg to", "8 Kg"},
          {"8 Kg + ", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.system + " " + std::to_string(c.thresholds.size()));
        const bool weight = std::string(c.method) == "Weight";
        setThresholds(weight, c.thresholds);
        Form4->ComboBox32->setText(c.system);
        chooseMethod("None");
        chooseMethod(c.method);

        EXPECT_EQ(headings(), c.expected);
        // Without destinations the prices are in row 1 alone, with one cell for each band.
        EXPECT_EQ(visibleCells(1), static_cast<int>(c.expected.size()));
        for (int r = 2; r <= 10; ++r) EXPECT_EQ(visibleCells(r), 0) << r;
        EXPECT_EQ(Form4->Label115->Caption(), weight ? "Weight of" : "Cost of");
        EXPECT_EQ(Form4->Label145->Caption(), "Order");
        EXPECT_TRUE(Form4->Label144->Visible());
        EXPECT_FALSE(Form4->Label116->Visible());
        EXPECT_FALSE(Form4->Label113->Visible());
        // Only the button that belongs to the chosen kind of threshold is enabled.
        EXPECT_EQ(Form4->Button83->Enabled(), weight);
        EXPECT_EQ(Form4->Button82->Enabled(), !weight);
        EXPECT_FALSE(Form4->Button63->Enabled());
    }
}

TEST_F(ShippingTabTest, DestinationAndThresholdsPlaceTheTaxColumnRightOfTheLastBand) {
    struct Case {
        int thresholds;
        // From one to six thresholds the tax column moves 64 to the right for each further one:
        // 232 + 5 * 64 = 552. The step does not carry on from there, as seven and eight share 672.
        int taxLeft;
        int cellsPerNamedRow;
    };
    // A named row shows the band of every threshold that is set; with none set it shows none.
    const Case cases[] = {{0, 232, 0}, {1, 232, 2}, {2, 296, 3}, {3, 360, 4}, {6, 552, 7}, {7, 672, 8}, {8, 672, 9}};
    setDestinations({"Local", "North", "", "South"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thresholds);
        std::vector<std::string> values;
        for (int k = 1; k <= c.thresholds; ++k) values.push_back(std::to_string(5 * k));
        setThresholds(false, values);
        chooseMethod("None");
        chooseMethod("Destination and Cost");

        EXPECT_EQ(Form4->Label116->Left(), c.taxLeft);
        EXPECT_EQ(taxChoice(2)->Left(), c.taxLeft);
        // Row 1 keeps at least two cells: with no threshold max(2, 0 + 1) gives 2, while the other
        // named rows show none.
        EXPECT_EQ(visibleCells(1), std::max(2, c.thresholds + 1));
        EXPECT_EQ(visibleCells(2), c.cellsPerNamedRow);
        EXPECT_EQ(visibleCells(4), c.cellsPerNamedRow);
        // The unnamed row stays empty in its place and the rows below do not move up, though the
        // choices in Form1b close the gap.
        EXPECT_EQ(visibleCells(3), 0);
        EXPECT_FALSE(destination(3)->Visible());
        EXPECT_FALSE(taxChoice(3)->Visible());
        EXPECT_TRUE(taxChoice(4)->Visible());
        EXPECT_EQ(Form4->Label113->Caption(), "Cost");
        EXPECT_EQ(Form4->Label145->Caption(), "Destination");
        EXPECT_FALSE(Form4->Label144->Visible());
        EXPECT_FALSE(Form4->Label146->Visible());
    }
    EXPECT_EQ(Form1b->ComboBox11->Items().items(), (std::vector<std::string>{"Local", "North", "South"}));
}

TEST_F(ShippingTabTest, MeasurementSystemChangesTheHeadingsOnlyInAWeightMethod) {
    setDestinations({"Local"});
    setThresholds(true, {"5"});
    for (const char* method : {"None", "Destination"}) {
        SCOPED_TRACE(method);
        chooseMethod(method);
        const auto before = visibleOnTab();
        // The caption is compared although the heading is hidden, so a new unit written to a
        // hidden label would be noticed.
        const std::string line1 = bandLine1(1)->Caption();
        // Flips whichever system is set, because each pass starts from what the one before left:
        // Metric to Imperial, then back.
        Form4->ComboBox32->setText(Form4->ComboBox32->Text() == "Metric" ? "Imperial" : "Metric");
        Form4->redraw();
        EXPECT_EQ(visibleOnTab(), before);
        EXPECT_EQ(bandLine1(1)->Caption(), line1);
    }
    Form4->ComboBox32->setText("Metric");
    chooseMethod("Weight");
    Form4->ComboBox32->setText("Imperial");
    Form4->redraw();
    EXPECT_EQ(headings(), (std::vector<std::pair<std::string, std::string>>{{"0.0 lb to", "5 lb"}, {"5 lb + ", ""}}));
}

TEST_F(ShippingTabTest, AMethodThatIsNoneOfTheSixOnlyMovesTheFirstColumnAndClearsTheNote) {
    setDestinations({"Local", "North"});
    chooseMethod("Destination");
    const auto before = visibleOnTab();
    ASSERT_NE(Form4->Label178->Caption(), "");

    // Method names are matched with their capitals, so this text is no method. The rows and
    // buttons of "Destination" stay, but the first column moves from 154 to 104.
    chooseMethod("destination");
    EXPECT_EQ(visibleOnTab(), before);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(Form4->priceCell(r, 1)->Left(), 104) << r;
    EXPECT_EQ(Form4->Label178->Caption(), "");
    EXPECT_TRUE(Form4->Button63->Enabled());
}

class PriceCellExitTest : public ShippingTabTest {
protected:
    // The user types into the cell and then moves on to the method choice.
    static void typeAndLeave(forms::TEdit* cell, const std::string& text, forms::TWinControl* next) {
        // The cell must have the focus first, since it is checked when the focus moves on to the
        // next control.
        cell->SetFocus();
        cell->userSetText(text);
        next->SetFocus();
    }
};

TEST_F(PriceCellExitTest, ANumberIsWrittenAsMoney) {
    // An exponent and a leading space are accepted, so " 3" becomes 3.00; the next test shows that
    // a trailing space is refused.
    const std::pair<std::string, std::string> cases[] = {{"12.5", "12.50"}, {"1e2", "100.00"}, {" 3", "3.00"}};
    for (const auto& [typed, shown] : cases) {
        typeAndLeave(Form4->Edit47, typed, Form4->ComboBox35);
        EXPECT_EQ(Form4->Edit47->Text(), shown) << typed;
        EXPECT_EQ(Form4->ActiveControl(), Form4->ComboBox35);
    }
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(PriceCellExitTest, ABadValueIsNamedByRowAndColumnAndKeepsTheFocus) {
    struct Case {
        int row, column;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {1, 1, "abc", "Invalid Input for Shipping Cost Row 1, Column 1"},
        {1, 1, "12,5", "Invalid Input for Shipping Cost Row 1, Column 1"},
        {1, 1, "5 ", "Invalid Input for Shipping Cost Row 1, Column 1"},
        {1, 1, "", "Invalid Input for Shipping Cost Row 1, Column 1"},
        {10, 9, "x", "Invalid Input for Shipping Cost Row 10, Column 9"},
        {3, 2, "1.2.3", "Invalid Input for Shipping Cost Row 3, Column 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        forms::TEdit* cell = Form4->priceCell(c.row, c.column);
        // Another page is made active first, so that the check further down proves that the
        // refusal brings the shipping page back.
        Form4->PageControl1->setActivePage(Form4->TabSheet7);
        const std::size_t boxes = host->boxes().size();
        typeAndLeave(cell, c.text, Form4->ComboBox35);

        ASSERT_EQ(host->boxes().size(), boxes + 1);
        EXPECT_EQ(host->boxes().back().request.text, c.message);
        EXPECT_EQ(cell->Text(), c.text);
        EXPECT_EQ(Form4->ActiveControl(), cell);
        EXPECT_EQ(Form4->PageControl1->ActivePage(), Form4->TabSheet10);
        // The refused cell still has the focus. Without a valid number in it, moving to another
        // cell in a later pass would raise a second box and upset the count.
        cell->setText("0.00");
    }
}

TEST_F(PriceCellExitTest, LeavingForCancelChecksNothing) {
    // With Button5 as the target the text is neither checked nor rewritten and the focus does
    // move, unlike with ComboBox35 above.
    typeAndLeave(Form4->Edit47, "abc", Form4->Button5);
    EXPECT_TRUE(host->boxes().empty());
    EXPECT_EQ(Form4->ActiveControl(), Form4->Button5);
    EXPECT_EQ(Form4->Edit47->Text(), "abc");
}

TEST_F(ShippingTabTest, TheOkCheckFindsABadCellEvenWhenTheMethodHidesIt) {
    // The table passes at the start, so the failures below come from the cells this test sets.
    EXPECT_FALSE(Form4->shippingCellsCheck().has_value());
    chooseMethod("Weight");
    Form4->Edit47->setText("");
    // Rows are searched before columns: row 4, column 3 is reported ahead of row 7, column 1,
    // which a search down the columns would meet first.
    Form4->priceCell(4, 3)->setText("abc");
    Form4->priceCell(7, 1)->setText("12,5");
    chooseMethod("None");

    // An empty cell is no number: the first row's goes first.
    ASSERT_TRUE(Form4->shippingCellsCheck().has_value());
    EXPECT_EQ(Form4->shippingCellsCheck()->message, "Invalid table entry for Shipping Details, Row 1 Column 1");
    // Edit47 is the cell of row 1, column 1; with a number in it again, the search goes on to row
    // 4.
    Form4->Edit47->setText("0.00");

    const auto failure = Form4->shippingCellsCheck();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->row, 4);
    EXPECT_EQ(failure->column, 3);
    EXPECT_EQ(failure->cell, Form4->priceCell(4, 3));
    EXPECT_EQ(failure->message, "Invalid table entry for Shipping Details, Row 4 Column 3");
    // The failing cell is returned even though "None" hides it, so a caller cannot assume that it
    // is visible.
    EXPECT_FALSE(failure->cell->Visible());
}

}  // namespace
