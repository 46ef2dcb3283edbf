#include "costing/item_cells.h"
#include "costing/tallies.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "rtl/text.h"
#include "windows/job/form1b.h"
#include "windows/run/form2.h"
#include "windows/run/open_item.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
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
const char* const kFinalSizeHint = "Please update the Final Product Sheet Size, if this has not been done already";

// What a message box found on the Run Details window when it came up.
struct BoxSeen {
    std::string text;
    std::string page;
    std::string focused;
    bool operator==(const BoxSeen&) const = default;
    friend void PrintTo(const BoxSeen& b, std::ostream* os) {
        *os << "\"" << b.text << "\" on " << b.page << " at " << b.focused;
    }
};

std::string nameOf(const forms::TComponent* c) { return c ? c->Name() : "(none)"; }

// A new sheet whose Quote 1 runs 1000, 2000 and 3000 copies and whose Job 2 runs 500, both on
// manual costing. Quote 1 is open and shown in the Run Details window, which is the active form;
// the cost page is showing and its "Refresh" button has the focus.
class FieldsTest : public jobs_test::JobsTest {
protected:
    FieldsTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        setUp(kQuote1, {{"ComboBox40", "1000"}, {"ComboBox42", "2000"}, {"ComboBox43", "3000"}}, false);
        setUp(kJob2, {{"ComboBox21", "500"}}, false);
        open(kQuote1);
        host->onBox = [this](const forms::MessageRequest& r) {
            seen.push_back({r.text, nameOf(Form2->PageControl1->ActivePage()), nameOf(Form2->ActiveControl())});
        };
    }

    static void setUp(int slotNumber, const std::vector<std::pair<const char*, const char*>>& quantities,
                      bool automatic) {
        run_test::setUpSlot(slotNumber, quantities, automatic);
    }

    void open(int slotNumber) {
        run_test::openItem(slotNumber);
        seen.clear();
    }

    // The item settled as run_test::settleOpenItem leaves it, and no boxes seen.
    void atRest() {
        run_test::settleOpenItem();
        seen.clear();
    }
    static bool repriced() { return run_test::repriced(); }

    // The user types into the field and moves on to the "Refresh" button.
    static void leave(forms::TWinControl* field, const std::string& typed) {
        field->SetFocus();
        field->setText(typed);
        Form2->ItemChanged = false;
        forms::atBoundary([] { Form2->Button15->SetFocus(); });
    }
    static forms::TComboBox* combo(const std::string& name) {
        return dynamic_cast<forms::TComboBox*>(Form2->field(name));
    }
    // An enabled choice that lists these items besides its own, which the tallies look prices up by.
    static forms::TComboBox* choice(const std::string& name, const std::vector<std::string>& items = {}) {
        forms::TComboBox* c = combo(name);
        for (const std::string& item : items)
            if (c->Items().IndexOfExact(item) < 0) c->Items().Add(item);
        c->setEnabled(true);
        return c;
    }

    std::vector<std::string> seenTexts() const {
        std::vector<std::string> texts;
        for (const BoxSeen& b : seen) texts.push_back(b.text);
        return texts;
    }

    std::vector<BoxSeen> seen;
};

// Every checked field refuses a bad value with its own text, shown its own way: with the field's
// page and focus before the box, after it, or not at all. Nothing is re-priced; the item is
// marked changed only by the fields that mark it before their test.
TEST_F(FieldsTest, ABadValueIsNamedInItsOwnWayAndNothingIsRepriced) {
    struct Case {
        const char* field;
        bool exit;  // checked on leaving the field, else on every change
        const char* typed;
        const char* message;
        const char* pageAtBox;  // with the focus on the field; nullptr: cost page and "Refresh"
        const char* pageAfter;  // with the focus on the field; nullptr: as at the box
        bool changed;
    };
    const char* const kPre = "TabSheet1";
    const char* const kRun = "TabSheet7";
    const char* const kStock = "TabSheet2";
    const char* const kFin = "TabSheet4";
    const Case cases[] = {
        {"Edit15", true, "", "Invalid Input for Computer Time", kPre, nullptr, false},
        {"Edit16", true, "1,5", "Invalid Input for Proof Reading", kPre, nullptr, false},
        {"Edit17", true, "x", "Invalid Input for Imposition", kPre, nullptr, false},
        {"Edit18", true, " ", "Invalid Input for Miscellaneous", kPre, nullptr, false},
        {"ComboBox40", false, "", "Invalid Input for Run 1", kRun, nullptr, true},
        {"ComboBox42", false, "1,000", "Invalid Input for Run 2", kRun, nullptr, true},
        {"ComboBox43", false, "abc", "Invalid Input for Run 3", kRun, nullptr, true},
        {"Edit26", true, "abc", "Invalid Input Wastage Percent (Run 1)", kRun, nullptr, false},
        {"Edit26b", true, "", "Invalid Input Wastage Percent (Run 2)", kRun, nullptr, false},
        {"Edit26c", true, "5%", "Invalid Input Wastage Percent (Run 3)", kRun, nullptr, false},
        {"ComboBox47", false, "1.5", "Invalid Input for Existing Plates", kRun, nullptr, true},
        {"ComboBox44", false, "x", "Invalid Input for Light Color Wash up", kRun, nullptr, true},
        {"ComboBox45", false, "", "Invalid Input for Dark Color Wash up", kRun, nullptr, true},
        {"ComboBox3", false, "not listed", "Invalid Input for Film", nullptr, nullptr, false},
        {"ComboBox29", false, "not listed", "Invalid Input for Printing Method", nullptr, nullptr, false},
        {"ComboBox52", false, "not listed", "Invalid Input for Plate Size", nullptr, nullptr, false},
        {"ComboBox23", false, "not listed", "Invalid Input for Split Run", nullptr, nullptr, false},
        {"ComboBox55", false, "not listed", "Invalid Input for Embossing", nullptr, nullptr, false},
        {"ComboBox59", false, "not listed", "Invalid Input for No. of Numbering Machines", nullptr, nullptr, false},
        {"ComboBox56", false, "not listed", "Invalid Input for Color Option", nullptr, nullptr, false},
        {"ComboBox31a", false, "not listed", "Invalid Input for New/Reprint", nullptr, nullptr, false},
        {"ComboBox20", false, "2.5", "Invalid Input for No. of Printed Sheets out of stock sheet", nullptr, nullptr,
         false},
        {"ComboBox49", false, "not listed", "Invalid Input for No. out of Printed Sheet", nullptr, nullptr, false},
        {"ComboBox49", false, "Listed", "Invalid Input for No. of Printed Sheet", kStock, nullptr, true},
        {"ComboBox50", false, "not listed", "Invalid Input", nullptr, nullptr, false},
        {"Edit28", true, "10", "Invalid Input for No. of Pages", nullptr, kStock, false},
        {"ComboBox57", false, "not listed", "Invalid Input for Primary Imposition Size", nullptr, nullptr, false},
        {"ComboBox61", false, "not listed", "Invalid Input for Lamination", nullptr, nullptr, false},
        {"ComboBox58", false, "not listed", "Invalid Input for Binding", nullptr, nullptr, true},
        {"ComboBox25", false, "1.5", "Invalid Input for Leaves per Pad/Item", kFin, nullptr, false},
        {"ComboBox12", false, "not listed", "Invalid Input for Folds", nullptr, nullptr, false},
        {"ComboBox30", false, "not listed", "Invalid Input for Collating", nullptr, nullptr, false},
        {"ComboBox13", false, "not listed", "Invalid Input for Die Cut", nullptr, nullptr, false},
        {"Edit13", true, "x", "Invalid Input for Die Cut Setup Cost", nullptr, kFin, false},
        {"Edit14", true, "", "Invalid Input for Die Cut Cost per 1000", nullptr, kFin, false},
        {"ComboBox15", false, "not listed", "Invalid Input for Round Corner", nullptr, nullptr, false},
        {"ComboBox19", false, "not listed", "Invalid Input", nullptr, nullptr, false},
        {"ComboBox9", false, "not listed", "Invalid Input for Packaging", nullptr, nullptr, false},
    };
    for (const char* hours : {"Edit15", "Edit16", "Edit17", "Edit18"}) Form2->field(hours)->setText("0");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.typed + "\"");
        auto* field = dynamic_cast<forms::TWinControl*>(Form2->field(c.field));
        if (dynamic_cast<forms::TComboBox*>(field)) choice(c.field, {"Listed"});
        field->setEnabled(true);
        atRest();
        if (c.exit)
            leave(field, c.typed);
        else
            dynamic_cast<forms::TComboBox*>(field)->userSetText(c.typed);

        const BoxSeen atBox =
            c.pageAtBox ? BoxSeen{c.message, c.pageAtBox, c.field} : BoxSeen{c.message, "TabSheet6", "Button15"};
        EXPECT_EQ(seen, std::vector<BoxSeen>{atBox});
        const char* pageAfter = c.pageAfter ? c.pageAfter : atBox.page.c_str();
        EXPECT_EQ(nameOf(Form2->PageControl1->ActivePage()), pageAfter);
        EXPECT_EQ(nameOf(Form2->ActiveControl()), c.pageAfter ? c.field : atBox.focused);
        EXPECT_EQ(Form2->ItemChanged, c.changed);
        EXPECT_FALSE(repriced());
        EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
        // A field left holding a bad value refuses again whenever it is left.
        if (c.exit) field->setText("4");
    }
}

// The count of new plates is a decimal whole number (the rows that price plates read it as a
// number, so "$10" is refused like "12 "); a refusal is followed by the manual-costing note, as an
// accepted count is.
TEST_F(FieldsTest, NewPlatesTakeWholeNumbersAndNoteManualCostingEvenAfterARefusal) {
    forms::TComboBox* plates = choice("ComboBox35", {"0", "1", "2"});
    for (const char* typed : {"12 ", "$10"}) {
        SCOPED_TRACE(typed);
        atRest();
        plates->userSetText(typed);
        EXPECT_EQ(seen, (std::vector<BoxSeen>{{"Invalid Input for New Plate", "TabSheet7", "ComboBox35"},
                                              {kQuoteNote, "TabSheet7", "ComboBox35"}}));
        EXPECT_TRUE(Form2->ItemChanged);
        EXPECT_FALSE(repriced());
    }

    atRest();
    plates->userSetText("2");
    EXPECT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});
    EXPECT_TRUE(repriced());
}

// The pre-press hours price the Pre-Press row alone. Two empty hours side by side do not hand the
// focus and their boxes back and forth: the first keeps the focus and shows one box.
TEST_F(FieldsTest, PrePressHoursPriceTheirRowAndTwoBadNeighboursShowOneBox) {
    setUp(kQuote1, {}, true);
    open(kQuote1);
    for (const char* row : {"13g", "5"}) Form2->costCell('e', row)->setText("999.00");
    leave(Form2->Edit15, "1.5");
    EXPECT_TRUE(seen.empty());
    EXPECT_NE(Form2->Edit_e13g->Text(), "999.00");
    EXPECT_EQ(Form2->Edit_e5->Text(), "999.00");

    Form2->Edit15->setText("");
    Form2->Edit16->setText("");
    Form2->Edit15->SetFocus();
    seen.clear();
    forms::atBoundary([] { Form2->Edit16->SetFocus(); });
    EXPECT_EQ(seen, (std::vector<BoxSeen>{{"Invalid Input for Computer Time", "TabSheet1", "Edit15"}}));
    EXPECT_EQ(Form2->ActiveControl(), Form2->Edit15);
}

// A choice is one of the combo's items exactly, letter case counting; a disabled combo passes
// whatever it holds. After a good choice the note follows the re-pricing.
TEST_F(FieldsTest, AChoiceMustMatchAnItemExactlyUnlessItsComboIsDisabled) {
    forms::TComboBox* film = choice("ComboBox3");
    ASSERT_GE(film->Items().Count(), 1);
    const std::string listed = film->Items()[0];
    film->setText("");
    film->userSetText(rtl::LowerCase(listed));
    EXPECT_EQ(seenTexts(), std::vector<std::string>{"Invalid Input for Film"});
    EXPECT_FALSE(Form2->ItemChanged);

    atRest();
    film->userSetText(listed);
    EXPECT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});
    EXPECT_TRUE(repriced());
    EXPECT_TRUE(Form2->ItemChanged);

    // The film row then notes the unknown film; the check does not refuse it.
    atRest();
    film->setEnabled(false);
    film->userSetText("anything at all");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().text, kQuoteNote);
    for (const BoxSeen& b : seen) EXPECT_FALSE(b.text.starts_with("Invalid Input")) << b.text;
    EXPECT_TRUE(repriced());
}

// The note names the slot's kind by the caption, and shows only while this window is active.
TEST_F(FieldsTest, TheManualCostingNoteFollowsTheCaptionAndTheActiveForm) {
    struct Case {
        int slot;
        bool active;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {{kJob2, true, {kJobNote}}, {kQuote1, true, {kQuoteNote}}, {kQuote1, false, {}}};
    for (const Case& c : cases) {
        open(c.slot);
        SCOPED_TRACE(Form2->Caption());
        if (!c.active) forms::Screen->setActiveForm(Form1b);
        forms::TComboBox* folds = choice("ComboBox12");
        ASSERT_GE(folds->Items().Count(), 2);
        folds->userSetText(folds->Text() == folds->Items()[1] ? folds->Items()[0] : folds->Items()[1]);
        EXPECT_EQ(seenTexts(), c.boxes);
        EXPECT_TRUE(repriced());
    }
}

// The die cut's costs are offered, and marked as required, only for a die cut; their texts stay.
// Without binding an item is a single leaf.
TEST_F(FieldsTest, DieCutCostsAndLeavesPerItemFollowTheirChoices) {
    forms::TComboBox* dieCut = choice("ComboBox13");
    Form2->Edit13->setText("12.00");
    dieCut->userSetText("Yes");
    for (forms::TControl* c :
         std::vector<forms::TControl*>{Form2->Edit13, Form2->Label237, Form2->Edit14, Form2->Label238})
        EXPECT_TRUE(c->Enabled()) << c->Name();
    EXPECT_EQ(Form2->Label237->Caption(), "Setup Cost *:");
    EXPECT_EQ(Form2->Label238->Caption(), "Cost per 1000 *:");
    EXPECT_EQ(Form2->Label237->Font().Color, forms::clRed);
    EXPECT_EQ(Form2->Label238->Font().Color, forms::clRed);

    dieCut->userSetText("No");
    for (forms::TControl* c :
         std::vector<forms::TControl*>{Form2->Edit13, Form2->Label237, Form2->Edit14, Form2->Label238})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_EQ(Form2->Label237->Caption(), "Setup Cost:");
    EXPECT_EQ(Form2->Label238->Caption(), "Cost per 1000:");
    EXPECT_EQ(Form2->Label237->Font().Color, forms::clBlack);
    EXPECT_EQ(Form2->Edit13->Text(), "12.00");

    Form2->Edit13->setEnabled(true);
    atRest();
    leave(Form2->Edit13, "25");
    EXPECT_EQ(Form2->Edit13->Text(), "25.00");
    EXPECT_TRUE(repriced());
    EXPECT_TRUE(seen.empty());

    forms::TComboBox* binding = choice("ComboBox58", {"N.A.", "Saddle Stitching"});
    binding->setText("Saddle Stitching");
    Form2->ComboBox25->setText("8");
    binding->userSetText("N.A.");
    EXPECT_EQ(Form2->ComboBox25->Text(), "1");
    EXPECT_FALSE(Form2->ComboBox25->Enabled());
    EXPECT_FALSE(Form2->Label32->Enabled());
    binding->userSetText("Saddle Stitching");
    EXPECT_TRUE(Form2->ComboBox25->Enabled());
    EXPECT_TRUE(Form2->Label32->Enabled());
    EXPECT_EQ(Form2->ComboBox25->Text(), "1");
}

// The embossing position and the other packaging are asked for only when they mean something.
TEST_F(FieldsTest, EmbossingAndOtherPackagingOfferTheirFields) {
    forms::TComboBox* embossing = choice("ComboBox55");
    embossing->setText("No");
    embossing->userSetText("Raised");
    EXPECT_TRUE(Form2->Edit27->Enabled());
    EXPECT_EQ(Form2->Label117->Caption(), "Position *:");
    EXPECT_TRUE(Form2->ItemChanged);
    embossing->userSetText("No");
    EXPECT_FALSE(Form2->Edit27->Enabled());
    EXPECT_FALSE(Form2->Label117->Enabled());
    EXPECT_EQ(Form2->Label117->Caption(), "Position:");

    forms::TComboBox* packaging = choice("ComboBox9", {"Other", "Shrink Wrap"});
    Form2->Edit19->setText("crates");
    packaging->userSetText("Other");
    EXPECT_TRUE(Form2->Edit19->Enabled());
    EXPECT_EQ(Form2->Label61->Caption(), "Packaging Other *:");
    packaging->userSetText("Shrink Wrap");
    EXPECT_FALSE(Form2->Edit19->Enabled());
    EXPECT_FALSE(Form2->Label61->Enabled());
    EXPECT_EQ(Form2->Label61->Caption(), "Packaging Other :");
    EXPECT_EQ(Form2->Edit19->Text(), "crates");
}

// The page count of a book sets the leaves per item; a count with a fraction, or one past the
// whole-number range, is refused as a count that is no multiple of 4 is.
TEST_F(FieldsTest, APageCountSetsTheLeavesPerItemAndAFractionIsRefused) {
    Form2->Edit28->setEnabled(true);
    struct Case {
        const char* pages;
        const char* leaves;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"12", "3.00", {kQuoteNote}},
        {"0", "0.00", {kQuoteNote}},
        {"12.5", "untouched", {"Invalid Input for No. of Pages"}},
        {"99999999996", "untouched", {"Invalid Input for No. of Pages"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        Form2->ComboBox25->setText("untouched");
        atRest();
        leave(Form2->Edit28, c.pages);
        const bool taken = c.leaves != std::string("untouched");
        EXPECT_EQ(Form2->ComboBox25->Text(), c.leaves);
        EXPECT_EQ(seenTexts(), c.boxes);
        EXPECT_EQ(repriced(), taken);
        EXPECT_EQ(Form2->ItemChanged, taken);
        EXPECT_EQ(nameOf(Form2->ActiveControl()), taken ? "Button15" : "Edit28");
        EXPECT_EQ(nameOf(Form2->PageControl1->ActivePage()), taken ? "TabSheet6" : "TabSheet2");
    }
}

// The imposition divides the pages into sections: the main section gives the number out, the
// pages left over their share. With no section, no pages, a 4-page section or no second cut
// nothing is written; the final size is asked for in every case that converts the page count.
TEST_F(FieldsTest, TheImpositionSetsNumberOutAndSecondCutsFromThePageCount) {
    forms::TComboBox* imposition = choice("ComboBox57", {"None", "4 Page", "8 Page", "16 Page", "32 Page", "64 Page"});
    struct Case {
        const char* pages;
        const char* size;
        const char* secondCuts;
        const char* numberOut;  // after
        const char* cuts;       // after
    };
    const Case cases[] = {
        {"16", "16 Page", "1", "3", "0.19"}, {"20", "16 Page", "1", "3", "0.34"}, {"40", "32 Page", "2", "4", "0.17"},
        {"24", "8 Page", "1", "2", "0.38"},  {"16", "16 Page", "0", "kept", "0"}, {"16", "4 Page", "1", "kept", "1"},
        {"16", "None", "1", "kept", "1"},    {"0", "16 Page", "1", "kept", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pages) + " on " + c.size);
        Form2->Edit28->setText(c.pages);
        Form2->ComboBox49->setText("kept");
        Form2->ComboBox51->setText(c.secondCuts);
        imposition->setText("");
        atRest();
        imposition->userSetText(c.size);
        EXPECT_EQ(Form2->ComboBox49->Text(), c.numberOut);
        EXPECT_EQ(Form2->ComboBox51->Text(), c.cuts);
        EXPECT_EQ(seen, (std::vector<BoxSeen>{{kFinalSizeHint, "TabSheet6", "Button15"}}));
        EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtInformation);
        EXPECT_EQ(Form2->ActiveControl(), Form2->ComboBox48);
        EXPECT_FALSE(Form2->ItemChanged);
        EXPECT_FALSE(repriced());
    }

    // A page count refused when it was left divides nothing: its own message takes the user back
    // to it on the Stock page, never a conversion error.
    for (const char* pages : {"", "abc", "$10x", "99999999999"}) {
        SCOPED_TRACE(pages);
        Form2->Edit28->setText(pages);
        Form2->ComboBox49->setText("kept");
        Form2->ComboBox51->setText("1");
        imposition->setText("");
        atRest();
        imposition->userSetText("16 Page");
        EXPECT_EQ(seenTexts(), std::vector<std::string>{"Invalid Input for No. of Pages"});
        EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
        EXPECT_EQ(Form2->ComboBox49->Text(), "kept");
        EXPECT_EQ(Form2->ComboBox57->Text(), "16 Page");
        EXPECT_EQ(Form2->ActiveControl(), Form2->Edit28);
        EXPECT_EQ(Form2->PageControl1->ActivePage(), Form2->TabSheet2);
        EXPECT_FALSE(repriced());
    }
}

// Stock choices that have left the settings are noted by name and price nothing; "N.A." needs no
// item as the CBF stock, but must be one as the CF stock.
TEST_F(FieldsTest, AStockNoLongerInTheSettingsIsNotedAndLeavesTheCostsAlone) {
    const std::string removed =
        "Please note the 'Old Envelope' has been removed from the settings. Please add this "
        "if the costing is to be included and this is a genuine selection.";
    choice("ComboBox28", {"DL Envelope"})->userSetText("Old Envelope");
    EXPECT_EQ(seenTexts(), std::vector<std::string>{removed});
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtWarning);
    EXPECT_FALSE(repriced());
    EXPECT_FALSE(Form2->ItemChanged);

    struct Case {
        const char* combo;
        std::vector<std::string> items;
        bool passes;
    };
    const Case cases[] = {
        {"ComboBox60", {"Bond"}, true},
        {"ComboBox62", {"Bond"}, false},
        {"ComboBox62", {"Bond", "N.A."}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.combo) + (c.passes ? " passes" : " refuses"));
        forms::TComboBox* stock = choice(c.combo, c.items);
        stock->setText("Bond");
        atRest();
        stock->userSetText("N.A.");
        EXPECT_EQ(repriced(), c.passes);
        EXPECT_EQ(Form2->ItemChanged, c.passes);
        if (c.passes)
            EXPECT_TRUE(seen.empty());
        else
            EXPECT_EQ(seenTexts(), std::vector<std::string>{"Please note the 'N.A.' has been removed from the "
                                                            "settings. Please add this if the costing is to be "
                                                            "included and this is a genuine selection."});
    }
}

// Each quantity marks the item before its test, re-prices on every keystroke that leaves a
// number (OK refuses the fractions and exponents later) and captions its columns once the prices
// are in.
TEST_F(FieldsTest, AQuantityRepricesOnEveryNumberAndCaptionsItsColumnsAfterThePrices) {
    Form2->Label68->setCaption("before");
    Form2->ComboBox40->userSetText("");
    EXPECT_EQ(seen, (std::vector<BoxSeen>{{"Invalid Input for Run 1", "TabSheet7", "ComboBox40"}}));
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_EQ(Form2->Label68->Caption(), "before");

    for (const char* typed : {"2", "25", "1e3"}) {
        SCOPED_TRACE(typed);
        atRest();
        Form2->ComboBox40->userSetText(typed);
        EXPECT_TRUE(repriced());
        EXPECT_EQ(Form2->Label68->Caption(), std::string(typed) + " Copies");
        EXPECT_EQ(Form2->Label139->Caption(), std::string(typed) + " Copies");
        EXPECT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});
    }
    Form2->ComboBox42->userSetText("750");
    EXPECT_EQ(Form2->Label71->Caption(), "750 Copies");
    EXPECT_EQ(Form2->Label140->Caption(), "750 Copies");
    Form2->ComboBox43->userSetText("80");
    EXPECT_EQ(Form2->Label77->Caption(), "80 Copies");
    EXPECT_EQ(Form2->Label141->Caption(), "80 Copies");

    open(kJob2);
    Form2->ComboBox21->userSetText("");
    EXPECT_EQ(seen, (std::vector<BoxSeen>{{"Invalid Input for Run", "TabSheet7", "ComboBox21"}}));
    atRest();
    Form2->ComboBox21->userSetText("600");
    EXPECT_EQ(Form2->Label68->Caption(), "600 Copies");
    EXPECT_EQ(Form2->Label142->Caption(), "600 Copies");
    EXPECT_EQ(seenTexts(), std::vector<std::string>{kJobNote});

    atRest();
    leave(Form2->Edit26d, "");
    EXPECT_EQ(seen, (std::vector<BoxSeen>{{"Invalid Input Wastage Percent (For Job)", "TabSheet7", "Edit26d"}}));
}

// The wastage edits mark the item as they are typed into, not when left.
TEST_F(FieldsTest, WastageIsMarkedByTypingAndCheckedOnLeaving) {
    Form2->Edit26->setEnabled(true);
    Form2->Edit26->SetFocus();
    Form2->Edit26->userSetText("7");
    EXPECT_TRUE(Form2->ItemChanged);
    Form2->ItemChanged = false;
    seen.clear();
    forms::atBoundary([] { Form2->Button15->SetFocus(); });
    EXPECT_TRUE(repriced());
    EXPECT_EQ(seenTexts(), std::vector<std::string>{kQuoteNote});
    EXPECT_FALSE(Form2->ItemChanged);
}

// Fields whose change only marks the item, on their own events; "Set Off" marks nothing.
TEST_F(FieldsTest, PlainFieldsAndTogglesOnlyMarkTheItemChanged) {
    for (const char* name :
         {"Edit15", "Edit1",  "Edit5",   "Edit27",  "Edit3",   "Edit16", "Edit17", "Edit18", "Edit4",  "Edit7",
          "Edit8",  "Edit26", "Edit26b", "Edit26c", "Edit26d", "Edit6",  "Edit12", "Edit13", "Edit14", "Edit19"}) {
        SCOPED_TRACE(name);
        atRest();
        auto* edit = dynamic_cast<forms::TEdit*>(Form2->field(name));
        edit->setText(edit->Text() + "1");
        EXPECT_TRUE(Form2->ItemChanged);
        EXPECT_FALSE(repriced());
    }
    for (const char* name : {"ComboBox32", "ComboBox33", "ComboBox34", "ComboBox65", "ComboBox66", "ComboBox67",
                             "ComboBox68", "ComboBox69"}) {
        SCOPED_TRACE(name);
        atRest();
        combo(name)->userSetText("typed");
        EXPECT_TRUE(Form2->ItemChanged);
        EXPECT_FALSE(repriced());
    }
    const std::vector<forms::TCheckBox*> toggles = {Form2->Toggle1, Form2->Toggle2, Form2->Toggle3,
                                                    Form2->Toggle4, Form2->Toggle5, Form2->Toggle6,
                                                    Form2->Toggle7, Form2->Toggle8, Form2->Toggle9};
    for (forms::TCheckBox* toggle : toggles) {
        SCOPED_TRACE(toggle->Name());
        atRest();
        toggle->userToggle();
        EXPECT_EQ(Form2->ItemChanged, toggle != Form2->Toggle7);
    }
    EXPECT_TRUE(seen.empty());
}

// Rows of the pricing-only handlers: the combos left and the hidden cut counts price without a
// test or a note and leave the item unmarked.
TEST_F(FieldsTest, LeavingTheNumberingDrillAndLaminationChoicesRepricesWithoutMarking) {
    for (const char* name : {"ComboBox8", "ComboBox59", "ComboBox26", "ComboBox61"}) {
        SCOPED_TRACE(name);
        atRest();
        auto* field = combo(name);
        field->setEnabled(true);
        field->SetFocus();
        forms::atBoundary([] { Form2->Button15->SetFocus(); });
        EXPECT_TRUE(repriced());
        EXPECT_FALSE(Form2->ItemChanged);
        EXPECT_TRUE(seen.empty());
    }
    for (const char* name : {"ComboBox46", "ComboBox51"}) {
        SCOPED_TRACE(name);
        atRest();
        combo(name)->userSetText("3");
        EXPECT_TRUE(repriced());
        EXPECT_FALSE(Form2->ItemChanged);
    }
    atRest();
    Form2->SpinEdit1->setValue(Form2->SpinEdit1->Value() == 33 ? 34 : 33);
    EXPECT_EQ(Form2->ScrollBar1->Position(), Form2->SpinEdit1->Value());
    EXPECT_TRUE(repriced());
    EXPECT_FALSE(Form2->ItemChanged);

    atRest();
    choice("ComboBox31a", {"New", "Reprint"})->userSetText("Reprint");
    EXPECT_EQ(Form2->ComboBox31->Text(), "Reprint");
    EXPECT_FALSE(repriced());
    EXPECT_FALSE(Form2->ItemChanged);
}

// Rows priced together tell their warnings in the order they run: the wastage edits in key order
// (packaging, 13h, before lamination, 15), a full re-pricing in the cost page's order. The coverage
// pair and a page chosen by the user each price once; a page shown by code prices nothing.
class RepricingOrderTest : public FieldsTest {
protected:
    RepricingOrderTest() {
        setUp(kQuote1, {{"ComboBox9", "Gone Box"}, {"ComboBox61", "Gone Roll"}}, true);
        open(kQuote1);
    }
    // The removed packaging and roll as their warnings come, one letter a warning.
    std::string warnings() const {
        std::string order;
        for (const BoxSeen& b : seen) {
            if (b.text.starts_with("Please note the Gone Box")) order += 'P';
            if (b.text.starts_with("Please note the Gone Roll")) order += 'L';
        }
        return order;
    }
};

TEST_F(RepricingOrderTest, WastageRunsTheRowsInKeyOrderAndAFullRepricingInPageOrder) {
    costing::est_tallytot2();
    const std::string full = warnings();
    ASSERT_NE(full.find('P'), std::string::npos);
    ASSERT_NE(full.find('L'), std::string::npos);
    EXPECT_LT(full.rfind('L'), full.find('P'));

    atRest();
    leave(Form2->Edit26, "5");
    const std::string wastage = warnings();
    EXPECT_EQ(wastage.size(), full.size());
    EXPECT_LT(wastage.rfind('P'), wastage.find('L'));
    EXPECT_TRUE(repriced());

    atRest();
    Form2->ScrollBar1->setEnabled(true);
    Form2->ScrollBar1->userScroll(forms::TScrollCode::scPosition, 40);
    EXPECT_EQ(Form2->SpinEdit1->Value(), 40);
    EXPECT_EQ(warnings(), full);

    atRest();
    Form2->SpinEdit1->setValue(55);
    EXPECT_EQ(Form2->ScrollBar1->Position(), 55);
    EXPECT_EQ(warnings(), full);

    atRest();
    Form2->PageControl1->userSelectPage(Form2->TabSheet2->PageIndex());
    EXPECT_EQ(warnings(), full);
    atRest();
    Form2->PageControl1->setActivePage(Form2->TabSheet4);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(repriced());
}

// A quantity's captions follow its prices: while the rows are priced the columns still show the
// quantity before.
TEST_F(RepricingOrderTest, AQuantityCaptionsItsColumnsOnlyOnceThePricesAreIn) {
    std::vector<std::string> captionsWhilePricing;
    host->onBox = [&](const forms::MessageRequest& r) {
        if (r.text.starts_with("Please note the Gone"))
            captionsWhilePricing.push_back(Form2->Label68->Caption() + " | " + Form2->Label139->Caption());
    };
    Form2->Label68->setCaption("before");
    Form2->Label139->setCaption("Run 1");
    Form2->ComboBox40->userSetText("1500");
    ASSERT_FALSE(captionsWhilePricing.empty());
    for (const std::string& captions : captionsWhilePricing) EXPECT_EQ(captions, "before | Run 1");
    EXPECT_EQ(Form2->Label68->Caption(), "1500 Copies");
    EXPECT_EQ(Form2->Label139->Caption(), "1500 Copies");
}

}  // namespace
