/*
 * Checks Form48 as it stands after the program is constructed, before an item is loaded or a
 * button clicked: names and kinds of its controls, their panels, captions, list items, starting
 * states and sizes. Controls are looked up by name because values pass between this window and Run
 * Details by name, which makes exact spelling part of the contract. The fixture builds a new
 * Program for each test, so no test sees another's changes. Expected values are written out here,
 * apart from the cost columns and row keys, which partly come from costing::CostCells.
 */
#include "windows/guided/form48.h"

#include "costing/item_cells.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "program/program.h"
#include "support/scripted_host.h"
#include "support/window_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class GuidedEditorTest : public ::testing::Test {
protected:
    // A member rather than a local, so the program is built before each test body uses Form48 and
    // stays alive until that body ends.
    program::Program program_{std::make_shared<testing_support::ScriptedHost>()};

    // The component of exactly that name (FindComponent also matches other letter cases).
    static forms::TComponent* named(const std::string& name) {
        // The name is compared again after the lookup, so a control that differs only in letter
        // case counts as missing. That lets a test assert that a spelling does not exist.
        forms::TComponent* c = Form48->FindComponent(name);
        return c && c->Name() == name ? c : nullptr;
    }
    // Gives null both for a missing name and for a component that is not a TControl, so callers
    // test the result before using it.
    static forms::TControl* control(const std::string& name) { return dynamic_cast<forms::TControl*>(named(name)); }

    // Both ends are included: "Edit" from 76 to 79 gives four names. The suffix, if given, follows
    // the number.
    static std::vector<std::string> series(const std::string& prefix, int first, int last,
                                           const std::string& suffix = "") {
        std::vector<std::string> names;
        for (int k = first; k <= last; ++k) names.push_back(prefix + std::to_string(k) + suffix);
        return names;
    }
    static void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }
    static std::vector<std::string> items(const forms::TComboBox* c) { return c->Items().items(); }
};

// Every field of the item has a control here of the same name and kind as in the Run Details
// window, so that values can pass between the two by name.
TEST_F(GuidedEditorTest, TwinControlsExistWithTheirKinds) {
    // These 26 keys, taken once for each of the columns e, f, g and c, give the 104 cost cells
    // counted below.
    const std::vector<std::string> rowKeys = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",
                                              "10",  "11",  "12",  "13",  "13a", "13b", "13c", "13d", "13e",
                                              "13g", "13h", "13i", "13j", "14",  "14m", "15",  "20"};
    std::vector<std::string> edits = series("Edit", 1, 38);
    // The names do not tell the kind: these colour names are spelled like lists but are edit
    // fields. Their letter case differs too, and the exact lookup depends on it.
    append(edits, {"Edit26b", "Edit26c", "Edit26d", "combobox4", "Combobox16", "Combobox17", "Combobox18"});
    append(edits, series("Edit", 76, 79));
    append(edits, series("Combobox", 36, 39));
    append(edits, series("Edit", 171, 174));
    // Twelve rows of fifteen cells make the 180 ink fields in the count.
    for (int r = 1; r <= 12; ++r) append(edits, series("Ink" + std::to_string(r) + "_", 1, 15));
    for (char column : std::string("efgc"))
        for (const std::string& key : rowKeys) edits.push_back(std::string("Edit_") + column + key);
    // The numbers left out are deliberate: 4, 16 to 18 and 36 to 39 belong to the edit fields
    // above. "Edit158", in turn, is a list in spite of its name.
    std::vector<std::string> lists = series("ComboBox", 1, 3);
    append(lists, series("ComboBox", 5, 15));
    append(lists, series("ComboBox", 19, 35));
    append(lists, {"ComboBox31a", "Edit158"});
    append(lists, series("ComboBox", 40, 62));
    append(lists, series("ComboBox", 64, 71));

    // The count is written separately from the names, so a name dropped from a series or a changed
    // range fails the test instead of quietly shrinking what it covers. For the edits it is 57
    // single fields, 180 ink cells and 104 cost cells.
    struct Kind {
        std::vector<std::string> names;
        std::string className;
        size_t count;
    };
    const Kind kinds[] = {
        {edits, "TEdit", 57 + 180 + 104},
        {lists, "TComboBox", 64},
        {series("Toggle", 1, 9), "TCheckBox", 9},
        {series("RadioButton", 1, 8), "TRadioButton", 8},
        {series("memo", 1, 7), "TRichEdit", 7},
        {{"SpinEdit1"}, "TSpinEdit", 1},
        {{"ScrollBar1"}, "TScrollBar", 1},
        {series("Label", 184, 188), "TLabel", 5},
        {series("OpenDialog", 1, 5), "TOpenDialog", 5},
    };
    for (const Kind& k : kinds) {
        EXPECT_EQ(k.names.size(), k.count) << k.className;
        for (const std::string& name : k.names) {
            SCOPED_TRACE(name);
            forms::TComponent* c = named(name);
            // Stops the test at the first missing control, because the next line reads through the
            // pointer.
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->ClassName(), k.className);
        }
    }
    // The first colour name keeps its own spelling here; the Run Details window spells it Combobox4.
    EXPECT_EQ(named("Combobox4"), nullptr);
}

TEST_F(GuidedEditorTest, OneStepPanelAtATimeFillsTheSharedFrame) {
    EXPECT_EQ(Form48->Caption(), "Form48");
    EXPECT_EQ(Form48->Width(), 660);
    EXPECT_EQ(Form48->Height(), 652);
    for (int n = 1; n <= 18; ++n) {
        SCOPED_TRACE(n);
        forms::TPanel* panel = Form48->stepPanel(n);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Name(), "Panel" + std::to_string(n));
        EXPECT_EQ(panel->Parent(), Form48);
        // The rectangle is given by its edges, so 8 + 633 = 641 is the right one and 16 + 569 =
        // 585 the bottom. Sharing one frame lets the steps replace each other in place.
        EXPECT_EQ(panel->BoundsRect(), (forms::TRect{8, 16, 8 + 633, 16 + 569}));
        // Only Panel16 starts visible, the one that carries the trail labels of suffix 1.
        EXPECT_EQ(panel->Visible(), n == 16);
    }
    // Panel numbers run from 1 to 18; the numbers just outside that range give null.
    EXPECT_EQ(Form48->stepPanel(0), nullptr);
    EXPECT_EQ(Form48->stepPanel(19), nullptr);

    // Four trail labels on every step panel but the cost page and the unused Panel4.
    const std::vector<std::pair<std::string, forms::TPanel*>> trails = {
        {"1", Form48->Panel16},  {"2", Form48->Panel12},  {"3", Form48->Panel1},   {"4", Form48->Panel2},
        {"5", Form48->Panel3},   {"6", Form48->Panel5},   {"15", Form48->Panel10}, {"15a", Form48->Panel18},
        {"16", Form48->Panel7},  {"7", Form48->Panel6},   {"8", Form48->Panel8},   {"9", Form48->Panel9},
        {"10", Form48->Panel17}, {"11", Form48->Panel11}, {"12", Form48->Panel13}, {"13", Form48->Panel14},
    };
    for (const auto& [suffix, panel] : trails) {
        for (const char* part : {"a", "b", "c", "d"}) {
            const std::string name = std::string("bc1_") + part + suffix;
            SCOPED_TRACE(name);
            forms::TControl* l = control(name);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->Parent(), panel);
            // Part b holds the current step, hence red; the other three parts are navy.
            EXPECT_EQ(l->Font().Color, *part == 'b' ? forms::clRed : forms::clNavy);
            EXPECT_TRUE(l->Font().Style & forms::fsBold);
        }
    }
    // One expression covers both panels: Panel4 must have no controls at all, and Panel15, the
    // cost page, must have some.
    for (int n : {4, 15}) EXPECT_EQ(Form48->stepPanel(n)->ControlCount() == 0, n == 4) << n;

    EXPECT_EQ(Form48->Button1->Caption(), "Next >");
    EXPECT_EQ(Form48->Button2->Caption(), "< Previous");
    EXPECT_FALSE(Form48->Button2->Enabled());
    EXPECT_EQ(Form48->Button17->Caption(), "Cancel");
    // The button carries its own modal result, so a click ends a modal showing with mrCancel
    // without needing a handler.
    EXPECT_EQ(Form48->Button17->ModalResult(), forms::mrCancel);
}

TEST_F(GuidedEditorTest, CaptionsAndPlacesAreExact) {
    struct Case {
        const char* name;
        const char* caption;
        forms::TPanel* step;
    };
    // The third entry is the step panel that must contain the control, directly or within a group
    // box. With nullptr no step is named and the search upwards has to end at Form48.
    const Case cases[] = {
        {"Label64", "QTY 1:", Form48->Panel16},
        {"Label115", "QTY:", Form48->Panel16},
        {"Label223", "Wastage Percent:", Form48->Panel16},
        {"Label98", "Labor is calculated using your standard ", Form48->Panel12},
        {"Button26", "File...", Form48->Panel12},
        {"Button35", "Clear", Form48->Panel12},
        {"Label2", "Press/Digital Printer:", Form48->Panel1},
        {"Label11", "Film Details:", Form48->Panel3},
        {"Label38", "Standing Plate Date:", Form48->Panel3},
        {"Label12", "Ink:", Form48->Panel5},
        {"Label49", "Side 1:", Form48->Panel5},
        {"Button13", "Ink 6...", Form48->Panel5},
        {"Button19", "Set First 4 Colors to CMYK...", Form48->Panel5},
        {"Button16", "Colors on Side 2 to Match Side 1", Form48->Panel5},
        {"Label148", "Wash ups:", Form48->Panel5},
        {"Label134", "Size of Sheet/Media through", Form48->Panel6},
        {"Label252", "Margins are in Millimeters", Form48->Panel6},
        {"Label249", "Top *:", Form48->Panel6},
        {"Button23", "Create New Stock...", Form48->Panel6},
        {"GroupBox5", "Automatically Generated QTYs:", Form48->Panel6},
        {"Label31", "Position of Number(s):", Form48->Panel9},
        {"Label159", "Run Notes (limit of 255 Characters)", Form48->Panel9},
        {"Toggle4", "Check job with Proof", Form48->Panel17},
        {"GroupBox11", "Custom Processes:", Form48->Panel17},
        {"Label160", "General Detail Notes (limit of 255 characters):", Form48->Panel17},
        {"Toggle2", "Cut outside Trim Area", Form48->Panel11},
        {"Button18", "Labor Calculator...", Form48->Panel11},
        {"Label130", "Job", Form48->Panel13},
        {"Label182", "These costs are for the total cost, irrespective of the number of originals.", Form48->Panel13},
        {"Label61", "Packaging Other :", Form48->Panel14},
        {"Label212", "Custom,Rnd Corners", Form48->Panel15},
        {"Label250", "No. of Originals: 1", Form48->Panel15},
        {"Label231", "costing/lock costing", Form48->Panel15},
        {"Label232", "button", Form48->Panel15},
        {"RadioButton2", "Manual Costing/Lock Costing \x86", Form48->Panel15},
        {"RadioButton8", "Manual Costing/Lock Costing\x86", Form48->Panel15},
        {"Label136", "* Mandatory Fields", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::TControl* ctl = control(c.name);
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(ctl->Caption(), c.caption);
        // Climbs through group boxes and other containers until the parent is the expected panel
        // or the form. A control on a wrong panel ends with Form48 as parent, which fails the
        // comparison below for any named step.
        const forms::TControl* up = ctl;
        while (up->Parent() && up->Parent() != Form48 && up->Parent() != c.step) up = up->Parent();
        EXPECT_EQ(up->Parent(), c.step ? static_cast<forms::TWinControl*>(c.step) : Form48);
    }
    // The ink rows stand 32 pixels apart from Top 125, side 2 at Left 280.
    EXPECT_EQ(Form48->Button12->Top(), 125 + 32 * 5);
    EXPECT_EQ(Form48->Label82->Top(), 130 + 32 * 5);
    EXPECT_EQ(Form48->Label43->Left(), 280);
    EXPECT_EQ(Form48->ComboBox70->Left(), 96);
    EXPECT_EQ(Form48->ComboBox70->Top(), 88);
}

TEST_F(GuidedEditorTest, ListsCarryTheirOwnItemsAndDesignTexts) {
    // Two lists with the same words, because the items are compared in order and some fields offer
    // "No" first.
    const std::vector<std::string> yesNo = {"Yes", "No"};
    const std::vector<std::string> noYes = {"No", "Yes"};
    std::vector<std::string> zeroTo16, oneTo100;
    for (int k = 0; k <= 16; ++k) zeroTo16.push_back(std::to_string(k));
    for (int k = 1; k <= 100; ++k) oneTo100.push_back(std::to_string(k));
    struct Case {
        forms::TComboBox* list;
        std::vector<std::string> items;
        std::string text;
    };
    // Items and starting text are checked separately since neither follows from the other:
    // ComboBox5 has items but starts empty, while ComboBox7 starts with a text although its list
    // is still empty.
    const Case cases[] = {
        {Form48->spaca, {"1", "2", "3", "4", "5", "6"}, "1"},
        {Form48->spacb, {"0", "1", "2", "3", "4", "5", "6"}, "0"},
        {Form48->spacd, yesNo, "Yes"},
        {Form48->space, noYes, "No"},
        {Form48->spad, noYes, "No"},
        {Form48->spacef, noYes, "No"},
        {Form48->ComboBox44, zeroTo16, "0"},
        {Form48->ComboBox59, zeroTo16, "0"},
        {Form48->ComboBox56, {"Color", "Black & White"}, "Color"},
        {Form48->ComboBox5, {"Single Sided", "Double Sided"}, ""},
        {Form48->ComboBox31a, {"New Job", "Reprint"}, "New Job"},
        {Form48->ComboBox31b, {"New Job", "Reprint"}, "New Job"},
        {Form48->ComboBox50, {"Double", "Single"}, "Double"},
        {Form48->ComboBox55, {"No", "Raised", "Lowered"}, "No"},
        {Form48->ComboBox12, {"No", "1", "2", "3", "4", "5", "6", "7", "8"}, "No"},
        {Form48->ComboBox29, {"Sheetwork", "Work and Turn", "Work and Tumble"}, "Sheetwork"},
        {Form48->ComboBox57, {"None", "4 Page", "8 Page", "16 Page", "32 Page", "64 Page"}, "16 Page"},
        {Form48->ComboBox20, oneTo100, "16"},
        {Form48->ComboBox64, oneTo100, "1"},
        {Form48->ComboBox14, yesNo, "No"},
        {Form48->ComboBox7, {}, "Duplicate CB and CF"},
        {Form48->ComboBox33, {}, "Any Color"},
        {Form48->ComboBox69, {}, "N.A."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->Name());
        EXPECT_EQ(items(c.list), c.items);
        EXPECT_EQ(c.list->Text(), c.text);
    }
    // Only the two ends of this long list are checked; the field starts hidden, yet already holds
    // "8".
    EXPECT_EQ(items(Form48->ComboBox46).front(), "0");
    EXPECT_EQ(items(Form48->ComboBox46).back(), "100");
    EXPECT_EQ(Form48->ComboBox46->Text(), "8");
    EXPECT_FALSE(Form48->ComboBox46->Visible());
    EXPECT_FALSE(Form48->ComboBox63->Visible());

    EXPECT_EQ(Form48->OpenDialog3->Title, "Select File");
    EXPECT_EQ(Form48->OpenDialog3->Filter, "PDF (*.pdf)|*.pdf|All Files (*.*)|*");
    EXPECT_EQ(Form48->OpenDialog3->DefaultExt, "*.*");
    EXPECT_EQ(Form48->SpinEdit1->MaxValue(), 100);
    EXPECT_EQ(Form48->ScrollBar1->Max(), 100);
}

TEST_F(GuidedEditorTest, GridsAreReachedByRowAndColumn) {
    // Rows and columns count from 1, so (7, 15) is Ink7_15 and not a neighbour of it.
    EXPECT_EQ(Form48->inkCell(1, 1), Form48->FindComponent("Ink1_1"));
    EXPECT_EQ(Form48->inkCell(7, 15), Form48->FindComponent("Ink7_15"));
    EXPECT_EQ(Form48->inkCell(12, 15)->Name(), "Ink12_15");
    // Outside rows 1 to 12 or columns 1 to 15 the result is null, tested one place beyond each of
    // three edges.
    EXPECT_EQ(Form48->inkCell(0, 1), nullptr);
    EXPECT_EQ(Form48->inkCell(13, 1), nullptr);
    EXPECT_EQ(Form48->inkCell(1, 16), nullptr);
    EXPECT_EQ(Form48->costCell('e', "13g"), Form48->Edit_e13g);
    EXPECT_EQ(Form48->costCell('c', "14m"), Form48->Edit_c14m);
    EXPECT_EQ(Form48->costCell('g', "15")->Name(), "Edit_g15");
    // An unknown column letter or row key gives null. Keys are texts, not numbers, so "13g" is
    // valid while "16" is not.
    EXPECT_EQ(Form48->costCell('x', "1"), nullptr);
    EXPECT_EQ(Form48->costCell('e', "16"), nullptr);
    // Goes over all 180 cells, since a slip in the order of the grid could leave the few samples
    // above correct.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 15; ++c)
            EXPECT_EQ(Form48->inkCell(r, c)->Name(), "Ink" + std::to_string(r) + "_" + std::to_string(c));
    // Columns and keys come from the costing code, so a key added there also needs a cell in this
    // window. The name is read straight from the result, which must therefore not be null.
    for (char column : costing::CostCells::kColumns)
        for (std::string_view key : costing::CostCells::kRowKeys)
            EXPECT_EQ(Form48->costCell(column, key)->Name(), "Edit_" + std::string(1, column) + std::string(key));
}

// The window as created: one ink in use, costs locked under automatic costing, the hidden run 3
// choice selected, the job column waiting for a job item.
TEST_F(GuidedEditorTest, DesignStatesBeforeTheFirstShowing) {
    EXPECT_TRUE(Form48->Button3->Visible());
    EXPECT_TRUE(Form48->combobox4->Visible());
    // These belong to colours beyond the first and stay hidden while one ink is in use.
    for (forms::TControl* c :
         std::vector<forms::TControl*>{Form48->Button4, Form48->Combobox36, Form48->Label82, Form48->Edit79})
        EXPECT_FALSE(c->Visible()) << c->Name();
    // The visible first name and a hidden later one start alike: "N.A." and closed to typing.
    for (forms::TEdit* name : {Form48->combobox4, Form48->Edit79}) {
        EXPECT_EQ(name->Text(), "N.A.");
        EXPECT_FALSE(name->Enabled());
    }
    EXPECT_FALSE(Form48->inkCell(1, 1)->Visible());

    for (char column : costing::CostCells::kColumns) {
        for (std::string_view key : costing::CostCells::kRowKeys) {
            forms::TEdit* cell = Form48->costCell(column, key);
            SCOPED_TRACE(cell->Name());
            EXPECT_EQ(cell->Text(), "0.00");
            // Under automatic costing only rows 13a and 14m accept typing, in each of the four
            // columns.
            EXPECT_EQ(cell->Enabled(), key == "13a" || key == "14m");
            // Column c is the job column and starts hidden; e, f and g are visible.
            EXPECT_EQ(cell->Visible(), column != 'c');
        }
    }
    EXPECT_TRUE(Form48->RadioButton5->Checked());
    for (forms::TRadioButton* r :
         {Form48->RadioButton1, Form48->RadioButton2, Form48->RadioButton7, Form48->RadioButton8})
        EXPECT_FALSE(r->Checked()) << r->Name();
    // The numbering group starts closed; answering "Yes" on the docket step is one way it gets
    // enabled.
    EXPECT_FALSE(Form48->GroupBox1->Enabled());
    EXPECT_FALSE(Form48->GroupBox3->Enabled());
    EXPECT_FALSE(Form48->ComboBox10->Enabled());
    EXPECT_FALSE(Form48->Button31->Enabled());
}

TEST_F(GuidedEditorTest, EveryControlHasASizeAndSitsInsideItsParent) {
    // The lower bound keeps the check from passing on a window that was built with only some of
    // its controls.
    EXPECT_GT(testing_support::expectSoundControls(*Form48), 700);
}

}  // namespace
