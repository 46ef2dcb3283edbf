/*
 * Checks how two windows stand just after the program object is built: which controls exist, their
 * classes, pages, texts, choice lists and positions. The tests reach the windows through the
 * globals Form2 and Form32. Much of the work goes through Form2's by-name lookup, whose results
 * are compared with typed members and with name lists kept by the jobs and costing code, so
 * renaming a control breaks the tests that tie those parts together. A single test changes a
 * control; the others only read.
 */
#include "windows/run/form2.h"

#include "costing/item_cells.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "jobs/item_fields.h"
#include "program/program.h"
#include "rtl/text.h"
#include "support/scripted_host.h"
#include "support/window_checks.h"
#include "windows/run/form32.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class RunDetailsWindowTest : public ::testing::Test {
protected:
    // No test names this member. It is held in the fixture so that a program exists for the whole
    // test body, and GoogleTest builds a new one for each test.
    program::Program program_{std::make_shared<testing_support::ScriptedHost>()};

    // Copies the list into a vector so that one comparison covers length, order and text. An empty
    // list gives an empty vector, which matches {} in the case table.
    static std::vector<std::string> items(const forms::TStringList& list) {
        std::vector<std::string> v;
        for (int i = 0; i < list.Count(); ++i) v.push_back(list[i]);
        return v;
    }
    // The page a control sits on, through any group boxes.
    static std::string pageOf(const forms::TControl* c) {
        // The walk starts at the parent, so the nearest enclosing tab sheet wins and a sheet
        // passed in is not its own answer.
        for (const forms::TWinControl* p = c->Parent(); p; p = p->Parent())
            if (dynamic_cast<const forms::TTabSheet*>(p)) return p->Name();
        // A control placed straight on the form ends here. The empty name then shows up as an
        // ordinary mismatch against the expected page.
        return {};
    }
    // Both ends are included: numbers(0, 16) gives 17 strings, "0" to "16". If first is above last
    // the result is empty.
    static std::vector<std::string> numbers(int first, int last) {
        std::vector<std::string> v;
        for (int k = first; k <= last; ++k) v.push_back(std::to_string(k));
        return v;
    }

    // Every control of the window has a size and lies inside its parent, and no two components
    // share a name (names ignore case, as lookups do).
};

TEST_F(RunDetailsWindowTest, HasTheEightPagesInTabOrder) {
    EXPECT_EQ(Form2->Caption(), "Run Details");
    EXPECT_EQ(Form2->ClientWidth(), 648);
    EXPECT_EQ(Form2->ClientHeight(), 646);
    EXPECT_EQ(Form2->Font().Name, "Tahoma");
    EXPECT_EQ(Form2->Font().Size, 8);
    // Pairs of component name and caption in display order. The digits in the names do not follow
    // that order: TabSheet7 comes second and TabSheet6 last.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"TabSheet1", "Pre Press"},       {"TabSheet7", "Run"},       {"TabSheet2", "Stock"},
        {"TabSheet3", "Ink"},             {"TabSheet5", "General Details"}, {"TabSheet4", "Finishing"},
        {"TabSheet8", "Packaging"},       {"TabSheet6", "Quote Costing Details"}};
    // Must stop the test on a mismatch, because the loop below indexes pages 0 to 7.
    ASSERT_EQ(Form2->PageControl1->PageCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Form2->PageControl1->Pages(i)->Name(), expected[i].first);
        EXPECT_EQ(Form2->PageControl1->Pages(i)->Caption(), expected[i].second);
        // Compares pointers, so the lookup has to return this very page and not just one with the
        // same name.
        EXPECT_EQ(Form2->field(expected[i].first), Form2->PageControl1->Pages(i));
    }
    EXPECT_EQ(Form2->Button1->Caption(), "OK");
    EXPECT_EQ(Form2->Button2->Caption(), "Cancel");
    EXPECT_EQ(Form2->Button27->Caption(), "Labor Calculator...");
    EXPECT_EQ(Form2->Timer1->Interval(), 100);
    EXPECT_TRUE(Form2->Timer1->Enabled());
    // Open dialogs are components but not controls, so they are found with FindComponent; field()
    // hands back controls only.
    for (const char* name : {"OpenDialog1", "OpenDialog2", "OpenDialog3", "OpenDialog4", "OpenDialog5"}) {
        auto* d = dynamic_cast<forms::TOpenDialog*>(Form2->FindComponent(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->Title, "Select File");
        EXPECT_EQ(d->Filter, "PDF (*.pdf)|*.pdf|All Files (*.*)|*");
        EXPECT_EQ(d->DefaultExt, "*.*");
    }
}

TEST_F(RunDetailsWindowTest, ControlsHaveTheirKindsAndDesignValues) {
    // One row of expectations for a control. The text column is what Text() returns, which for
    // labels, buttons and check boxes is the caption.
    struct Case {
        const char* name;
        // Exact class name, so a derived class with another name would not pass.
        const char* kind;
        const char* page;
        const char* text;
        bool enabled;
        // The control's own flag, not whether it is on screen: rows on several different pages
        // expect true at once.
        bool visible;
        // Compared for combo boxes only. On a combo box row {} therefore demands an empty list,
        // while on other rows it is ignored.
        std::vector<std::string> items;
    };
    // The class cannot be told from the name: Edit158 is a combo box, while Combobox4 and
    // Combobox39 are plain edits.
    const Case cases[] = {
        {"ComboBox5", "TComboBox", "TabSheet7", "", true, true, {"Single Sided", "Double Sided"}},
        {"ComboBox55", "TComboBox", "TabSheet7", "", true, true, {"No", "Raised", "Lowered"}},
        {"ComboBox59", "TComboBox", "TabSheet7", "", false, true, numbers(0, 16)},
        {"ComboBox64", "TComboBox", "TabSheet7", "", true, true, numbers(1, 100)},
        {"ComboBox31a", "TComboBox", "TabSheet7", "", true, true, {"New Job", "Reprint"}},
        {"ComboBox29", "TComboBox", "TabSheet7", "", true, true, {"Sheetwork", "Work and Turn", "Work and Tumble"}},
        {"ComboBox44", "TComboBox", "TabSheet7", "", true, true, numbers(0, 12)},
        {"Edit158", "TComboBox", "TabSheet7", "", true, true, {}},
        {"Edit8", "TEdit", "TabSheet7", "0.00", false, true, {}},
        {"Edit10", "TEdit", "TabSheet7", "0.00", false, true, {}},
        {"Edit15", "TEdit", "TabSheet1", "0.0", true, true, {}},
        {"Label184", "TLabel", "TabSheet1", "", true, true, {}},
        {"Button23", "TButton", "TabSheet1", "Clear", false, true, {}},
        {"ComboBox57", "TComboBox", "TabSheet2", "", true, true,
         {"None", "4 Page", "8 Page", "16 Page", "32 Page", "64 Page"}},
        {"ComboBox46", "TComboBox", "TabSheet2", "", true, false, numbers(0, 100)},
        {"ComboBox48", "TComboBox", "TabSheet2", "", false, true, {}},
        {"Label230", "TLabel", "TabSheet2", "Bleed Margins are in Millimeters", true, true, {}},
        {"Combobox4", "TEdit", "TabSheet3", "N.A.", false, true, {}},
        {"Combobox39", "TEdit", "TabSheet3", "N.A.", false, true, {}},
        {"Button14", "TButton", "TabSheet3", "Ink 5...", false, true, {}},
        {"Label82", "TLabel", "TabSheet3", "Ink 6:", false, true, {}},
        {"Ink12_15", "TEdit", "TabSheet3", "", true, false, {}},
        {"Toggle7", "TCheckBox", "TabSheet5", "Set Off", true, false, {}},
        {"Edit2", "TEdit", "TabSheet5", "", true, false, {}},
        {"ComboBox12", "TComboBox", "TabSheet4", "", true, true, {"No", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"ComboBox6", "TComboBox", "TabSheet4", "", true, false, {"None"}},
        {"ComboBox19", "TComboBox", "TabSheet4", "", false, false, {"Single Sided", "Double Sided"}},
        {"Toggle1", "TCheckBox", "TabSheet4", "Setoff", true, true, {}},
        {"Edit37", "TEdit", "TabSheet4", "", true, false, {}},
        {"Edit19", "TEdit", "TabSheet8", "", false, true, {}},
        {"Edit_e13g", "TEdit", "TabSheet6", "0.00", true, true, {}},
        {"Edit_c20", "TEdit", "TabSheet6", "0.00", false, true, {}},
        {"Edit_g14m", "TEdit", "TabSheet6", "0.00", true, true, {}},
        {"Label78", "TLabel", "TabSheet6", "Paper/Media", true, true, {}},
        {"RadioButton4", "TRadioButton", "TabSheet6", "Manual Costing/Lock Costing", true, false, {}},
        {"Button15", "TButton", "TabSheet6", "Refresh", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::TControl* control = Form2->field(c.name);
        // A missing control ends the whole test, so the rows after it go unchecked in that run.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->ClassName(), c.kind);
        // The lookup ignores case, so this is what pins the exact spelling, such as the small b in
        // Combobox4.
        EXPECT_EQ(control->Name(), c.name);
        EXPECT_EQ(pageOf(control), c.page);
        EXPECT_EQ(control->Text(), c.text);
        EXPECT_EQ(control->Enabled(), c.enabled);
        EXPECT_EQ(control->Visible(), c.visible);
        if (auto* combo = dynamic_cast<forms::TComboBox*>(control)) {
            EXPECT_EQ(items(combo->Items()), c.items);
            // In this style the user may type a value that is not in the list.
            EXPECT_EQ(combo->Style(), forms::TComboBoxStyle::csDropDown);
        }
    }
    for (forms::TRichEdit* memo :
         {Form2->memo1, Form2->memo2, Form2->memo3, Form2->memo4, Form2->memo5, Form2->memo6, Form2->memo7}) {
        EXPECT_EQ(memo->MaxLength(), 255) << memo->Name();
        EXPECT_EQ(memo->Text(), "") << memo->Name();
    }
    EXPECT_EQ(Form2->SpinEdit1->MinValue(), 0);
    EXPECT_EQ(Form2->SpinEdit1->MaxValue(), 100);
    EXPECT_TRUE(Form2->SpinEdit1->EditorEnabled());
    EXPECT_EQ(Form2->ScrollBar1->Max(), 100);
}

TEST_F(RunDetailsWindowTest, StoredFieldsAndFlagsResolveToTheirControls) {
    const auto& stored = jobs::storedFieldNames();
    // Serves twice: it catches duplicates while the stored names are read, then answers which
    // names are stored in the checks further down.
    std::set<std::string> seen;
    for (const std::string& name : stored) {
        SCOPED_TRACE(name);
        // insert() reports false in second when the name was already present.
        EXPECT_TRUE(seen.insert(name).second) << "listed twice";
        forms::TControl* c = Form2->field(name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Name(), name);
        // Stored values normally live in something the user can edit: an edit-like control or a
        // combo box. The next check admits labels too, but only those whose name begins with
        // Label18.
        const bool input = dynamic_cast<forms::TCustomEdit*>(c) || dynamic_cast<forms::TComboBox*>(c);
        EXPECT_TRUE(input || (c->ClassName() == "TLabel" && name.rfind("Label18", 0) == 0));
    }
    for (const char* unstored : {"ComboBox31a", "ScrollBar1", "Edit_e20", "Edit_f20", "Edit_g20", "Edit_c20"})
        EXPECT_EQ(seen.count(unstored), 0u) << unstored;
    // Every ink table cell and every other cost cell is stored.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 15; ++c) {
            // Runs through 12 rows of 15 columns, 180 names from Ink1_1 to Ink12_15.
            const std::string name = "Ink" + std::to_string(r) + "_" + std::to_string(c);
            EXPECT_EQ(seen.count(name), 1u) << name;
            EXPECT_EQ(Form2->inkCell(r, c), Form2->field(name)) << name;
        }
    for (const std::string& key : costing::CostCells::rowKeys())
        for (char col : {'e', 'f', 'g', 'c'}) {
            // The name is prefix, column letter, then row key: column e with key 20 gives
            // Edit_e20.
            const std::string name = std::string("Edit_") + col + key;
            // Row 20 is the exception and must be absent from the stored names, in line with the
            // four Edit_ names listed as unstored above.
            EXPECT_EQ(seen.count(name), key == "20" ? 0u : 1u) << name;
            EXPECT_EQ(Form2->costCell(col, key), Form2->field(name)) << name;
        }
    // Arguments that match no cell give null: row 13 is one past the last, x is no column and 16
    // is no row key.
    EXPECT_EQ(Form2->inkCell(13, 1), nullptr);
    EXPECT_EQ(Form2->costCell('x', "1"), nullptr);
    EXPECT_EQ(Form2->costCell('e', "16"), nullptr);

    const auto& flags = jobs::slotFlagNames();
    // Nine check boxes followed by eight radio buttons. The order matters as well as the count,
    // since the loop derives each name from its index.
    ASSERT_EQ(flags.size(), 17u);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        forms::TControl* c = Form2->field(flags[i]);
        ASSERT_NE(c, nullptr) << flags[i];
        EXPECT_EQ(c->ClassName(), i < 9 ? "TCheckBox" : "TRadioButton") << flags[i];
        // Index 8 gives Toggle9, index 9 gives RadioButton1 and index 16 gives RadioButton8.
        EXPECT_EQ(flags[i], (i < 9 ? "Toggle" + std::to_string(i + 1) : "RadioButton" + std::to_string(i - 8)));
    }

    // Names ignore case; nothing answers to an unknown or empty name.
    EXPECT_EQ(Form2->field("combobox4"), Form2->Combobox4);
    // Because case is ignored, two controls whose names differ only in case could not be told
    // apart by this lookup.
    EXPECT_EQ(Form2->field("MEMO7"), Form2->memo7);
    EXPECT_EQ(Form2->field("ComboBox4"), Form2->Combobox4);
    EXPECT_EQ(Form2->field("ComboBox999"), nullptr);
    EXPECT_EQ(Form2->field(""), nullptr);
}

TEST_F(RunDetailsWindowTest, ControlsOtherSubsystemsReachByNameExist) {
    // Choice lists that the settings read fills, and the controls that the start-up relabelling,
    // the slot loaders and the job window write.
    const std::vector<std::pair<std::string, std::vector<std::string>>> kinds = {
        {"TComboBox",
         {"ComboBox9",  "ComboBox41", "ComboBox3",  "ComboBox52", "ComboBox1",  "ComboBox31", "ComboBox35",
          "ComboBox47", "ComboBox21", "ComboBox40", "ComboBox42", "ComboBox43", "ComboBox2",  "ComboBox60",
          "ComboBox62", "ComboBox28", "ComboBox22", "ComboBox48", "ComboBox7",  "ComboBox32", "ComboBox33",
          "ComboBox34", "ComboBox27", "ComboBox6",  "ComboBox25", "ComboBox10", "ComboBox53", "ComboBox54",
          "ComboBox58", "ComboBox61", "Edit158",    "ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68",
          "ComboBox69", "ComboBox70", "ComboBox71"}},
        {"TLabel",
         {"Label248", "Label121", "Label44",  "Label28",  "Label134", "Label78",  "Label150", "Label155", "Label9",
          "Label199", "Label42",  "Label192", "Label29",  "Label67",  "Label190", "Label100", "Label104", "Label143",
          "Label207", "Label208", "Label38",  "Label30",  "Label11",  "Label149", "Label12",  "Label23",  "Label15",
          "Label17",  "Label113", "Label117", "Label3",   "Label217", "Label218", "Label51",  "Label170", "Label169",
          "Label163", "Label161", "Label160", "Label205", "Label63",  "Label66",  "Label69",  "Label209", "Label75",
          "Label84",  "Label90",  "Label81",  "Label172", "Label65",  "Label87",  "Label114", "Label144", "Label4",
          "Label93",  "Label37",  "Label214", "Label212", "Label116", "Label201", "Label106", "Label68",  "Label71",
          "Label77",  "Label250", "Label103", "Label173", "Label139", "Label142", "Label108", "Label130", "Label219",
          "Label5",   "Label203", "Label120", "Label197", "Label206", "Label33",  "Label14",  "Label57",  "Label58",
          "Label59",  "Label213", "Label215", "Label216", "Label126", "Label127", "Label174", "Label177", "Label178"}},
        {"TGroupBox", {"GroupBox3", "GroupBox7", "GroupBox10", "GroupBox11", "GroupBox12"}},
        {"TTabSheet", {"TabSheet3", "TabSheet6"}},
    };
    for (const auto& [kind, names] : kinds)
        for (const std::string& name : names) {
            forms::TControl* c = Form2->field(name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_EQ(c->ClassName(), kind) << name;
        }
    EXPECT_FALSE(Form2->Label248->Visible());
    EXPECT_FALSE(Form2->Label121->Visible());
    // This label belongs to the form itself, outside the page control.
    EXPECT_EQ(Form2->Label248->Parent(), Form2);
}

TEST_F(RunDetailsWindowTest, CostingPageFollowsTheRowOrderAndColumnPlaces) {
    // Matched by index with the column letters below: e at 112, f at 184, g at 256, c at 360.
    const int lefts[] = {112, 184, 256, 360};
    const char columns[] = {'e', 'f', 'g', 'c'};
    // Starts below zero so that a first row at top 0 would still pass.
    int previousTop = -1;
    for (const std::string& key : costing::CostCells::rowKeys()) {
        // Column e sets the reference height for its row; the other columns must match it exactly.
        const int top = Form2->costCell('e', key)->Top();
        // Strictly increasing, so the order of rowKeys() has to be the order of the rows from top
        // to bottom, and no two rows may share a height.
        EXPECT_GT(top, previousTop) << key;
        previousTop = top;
        for (int c = 0; c < 4; ++c) {
            forms::TEdit* cell = Form2->costCell(columns[c], key);
            EXPECT_EQ(cell->Left(), lefts[c]) << cell->Name();
            EXPECT_EQ(cell->Top(), top) << cell->Name();
        }
    }
    // The relabelling of the digital edition restacks rows from 46 to 436 with 21-pixel cells;
    // the totals keep their places below that.
    EXPECT_GT(Form2->Edit_e20->Top(), 436 + 21);
    // The bottom edge of this cell must end above 46, where the restacked rows begin; 45 is the
    // largest value that passes.
    EXPECT_LT(Form2->Edit_e13g->Top() + Form2->Edit_e13g->Height(), 46);
}

TEST_F(RunDetailsWindowTest, CostingChoicesFormOneGroup) {
    forms::TRadioButton* radios[] = {Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3,
                                     Form2->RadioButton4, Form2->RadioButton5, Form2->RadioButton6,
                                     Form2->RadioButton7, Form2->RadioButton8};
    for (auto* r : radios) {
        // Radio buttons exclude one another among those with the same parent, so moving one into a
        // group box would split the group.
        EXPECT_EQ(r->Parent(), Form2->TabSheet6) << r->Name();
        EXPECT_EQ(r->Checked(), r == Form2->RadioButton5) << r->Name();
    }
    EXPECT_EQ(Form2->RadioButton1->Caption(), "Automatic Costing");
    // The last byte is all that sets this caption apart from the one RadioButton4 has in the case
    // table.
    EXPECT_EQ(Form2->RadioButton8->Caption(), std::string("Manual Costing/Lock Costing") + '\x86');
    // A manual choice: an automatic one re-prices the open item, which needs settings to read.
    Form2->RadioButton8->setChecked(true);
    // Confirms both halves of the switch: RadioButton8 is on, and RadioButton5, on at the start,
    // has been cleared with the rest.
    for (auto* r : radios) EXPECT_EQ(r->Checked(), r == Form2->RadioButton8) << r->Name();
}

TEST_F(RunDetailsWindowTest, EveryControlHasGeometryInsideItsParent) {
    // Lower bounds instead of exact figures, so adding controls does not break the test, while a
    // result of 650 or less here, or 50 or less for the other window, does.
    EXPECT_GT(testing_support::expectSoundControls(*Form2), 650);
    EXPECT_GT(testing_support::expectSoundControls(*Form32), 50);
}

TEST_F(RunDetailsWindowTest, InkDetailsDialogStartsInTheEstimateLayout) {
    EXPECT_EQ(Form32->ClientWidth(), 611);
    EXPECT_EQ(Form32->ClientHeight(), 366);
    // Two radio groups: one method and one mixing option are on together.
    EXPECT_TRUE(Form32->RadioButton1->Checked());
    EXPECT_TRUE(Form32->RadioButton5->Checked());
    EXPECT_EQ(Form32->RadioButton1->Parent(), Form32->GroupBox1);
    // The digits do not show the grouping: button 8 shares GroupBox1 with button 1, while button 7
    // sits in GroupBox6.
    EXPECT_EQ(Form32->RadioButton8->Parent(), Form32->GroupBox1);
    EXPECT_EQ(Form32->RadioButton7->Parent(), Form32->GroupBox6);
    EXPECT_EQ(Form32->RadioButton3->Caption(), "Calculate Mixing with a Mixture of Predefined Colors");
    EXPECT_EQ(Form32->ComboBox5->Text(), "None");
    EXPECT_FALSE(Form32->ComboBox5->Enabled());
    EXPECT_EQ(Form32->Label18->Caption(), "0.00");
    // These four sit in GroupBox4, which is expected hidden below, so their N.A. texts are not on
    // display at first.
    for (forms::TComboBox* c : {Form32->ComboBox1, Form32->ComboBox2, Form32->ComboBox3, Form32->ComboBox4}) {
        EXPECT_EQ(c->Text(), "N.A.");
        EXPECT_EQ(c->Parent(), Form32->GroupBox4);
    }
    for (forms::TEdit* e : {Form32->Edit5, Form32->Edit6, Form32->Edit7, Form32->Edit8}) EXPECT_EQ(e->Text(), "0.0");
    for (forms::TEdit* e : {Form32->Edit2, Form32->Edit3, Form32->Edit4, Form32->Edit9}) {
        EXPECT_EQ(e->Text(), "0.00");
        EXPECT_EQ(e->Parent(), Form32->GroupBox5);
    }
    // The spin edit and the scroll bar must start at the same value.
    EXPECT_EQ(Form32->SpinEdit1->Value(), 10);
    EXPECT_EQ(Form32->ScrollBar1->Position(), 10);
    EXPECT_TRUE(Form32->SpinEdit1->EditorEnabled());
    EXPECT_EQ(Form32->Label7->Caption(), "Percentage:");
    EXPECT_EQ(Form32->Label7->Font().Color, forms::clRed);
    EXPECT_EQ(Form32->Label1->Caption(), "Color *:");
    EXPECT_EQ(Form32->Edit1->Text(), "");
    // Of the two boxes holding the entry fields checked above, GroupBox5 is shown and GroupBox4
    // hidden at the start.
    EXPECT_TRUE(Form32->GroupBox5->Visible());
    EXPECT_EQ(Form32->GroupBox5->Left(), 312);
    EXPECT_EQ(Form32->GroupBox5->Top(), 124);
    EXPECT_FALSE(Form32->GroupBox4->Visible());
    // A button with a modal result closes a modally shown form and becomes the value ShowModal
    // returns.
    EXPECT_EQ(Form32->Button2->ModalResult(), forms::mrCancel);
}

}  // namespace
