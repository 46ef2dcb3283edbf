/*
 * Checks the layout of the cost window Form9 as it stands after startup: the order of its pages,
 * the page each single cost field is on, the grouping of each grid with its combo box and three
 * buttons, and the size and place of its controls. The tests only read the window. Two of them
 * loop over tables of control pointers and use pageOf to turn a control into the caption of its
 * page, so a control that sits elsewhere fails under its own name.
 */
#include "windows/settings/form9.h"

#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "startup/startup_fixture.h"
#include "support/window_checks.h"

#include <string>
#include <vector>

namespace {

using startup_test::StartupTest;

// The page a control sits on, by its parent chain.
std::string pageOf(const forms::TControl* control) {
    // The walk starts at the parent, so a tab sheet passed in is not its own page, and with nested
    // sheets the nearest one wins.
    for (const forms::TWinControl* p = control->Parent(); p; p = p->Parent())
        if (const auto* sheet = dynamic_cast<const forms::TTabSheet*>(p)) return sheet->Caption();
    // A control on no page gives an empty text, which equals no caption in the tables, so the
    // comparison fails instead of the test crashing.
    return "";
}

class CostsWindowTest : public StartupTest {};

TEST_F(CostsWindowTest, NinePagesInTheirOrder) {
    std::vector<std::string> captions;
    for (int i = 0; i < Form9->PageControl1->PageCount(); ++i) {
        captions.push_back(Form9->PageControl1->Pages(i)->Caption());
        // Names count from 1 and page indexes from 0, so page 0 must be TabSheet1 and page 8
        // TabSheet9.
        EXPECT_EQ(Form9->PageControl1->Pages(i)->Name(), "TabSheet" + std::to_string(i + 1));
    }
    // Comparing the whole list catches a missing, added or swapped page in one check.
    EXPECT_EQ(captions, (std::vector<std::string>{"Film", "Plates", "Stock", "General and Printing", "Finish 1",
                                                  "Press/Digital Printers", "Ink", "Finish 2", "Pack and Delivery"}));
}

TEST_F(CostsWindowTest, EverySingleCostSitsOnItsPage) {
    const TForm9& f = *Form9;
    struct Case {
        const forms::TEdit* edit;
        const char* page;
    } cases[] = {
        {f.Edit26, "Plates"},
        {f.Edit24, "Ink"},
        {f.Edit10, "Ink"},
        {f.Edit23, "General and Printing"},
        {f.Edit7, "General and Printing"},
        {f.Edit13, "General and Printing"},
        {f.Edit14, "General and Printing"},
        {f.Edit11, "General and Printing"},
        {f.Edit12, "General and Printing"},
        {f.Edit8, "General and Printing"},
        {f.Edit9, "General and Printing"},
        {f.Edit18, "General and Printing"},
        {f.Edit19, "General and Printing"},
        {f.Edit16, "Finish 1"},
        {f.Edit17, "Finish 1"},
        {f.Edit15, "Finish 1"},
        {f.Edit20, "Finish 1"},
        {f.Edit21, "Finish 1"},
        {f.Edit22, "Finish 1"},
        {f.Edit1, "Finish 1"},
        {f.Edit32, "Finish 1"},
        {f.Edit4, "Finish 1"},
        {f.Edit5, "Finish 1"},
        {f.Edit3, "Finish 1"},
        {f.Edit2, "Finish 1"},
        {f.Edit28, "Finish 1"},
        {f.Edit6, "Finish 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pageOf(c.edit), c.page) << c.edit->Name();
        // Edit6 is the one field in the table that must be hidden.
        EXPECT_EQ(c.edit->Visible(), c.edit != f.Edit6) << c.edit->Name();
    }
    EXPECT_EQ(f.GroupBox5->Caption(), "Numbering:");
    // The direct parent is a stricter check than the page: pageOf would accept the field in
    // another group box of the same page.
    EXPECT_EQ(f.Edit13->Parent(), f.GroupBox5);
    EXPECT_EQ(f.Edit28->Parent(), f.GroupBox23);
}

TEST_F(CostsWindowTest, EachGridSitsWithItsButtonsAndDefaultOnItsPage) {
    const TForm9& f = *Form9;
    struct Case {
        const forms::TStringGrid* grid;
        const forms::TComboBox* combo;
        const forms::TButton *add, *edit, *remove;
        const char* page;
        int columns;
    } cases[] = {
        {f.StringGrid4, f.ComboBox2, f.Button16, f.Button17, f.Button18, "Film", 3},
        {f.StringGrid5, f.ComboBox1, f.Button19, f.Button20, f.Button21, "Plates", 3},
        {f.StringGrid2, f.ComboBox5, f.Button13, f.Button14, f.Button15, "Stock", 4},
        {f.StringGrid3, f.ComboBox6, f.Button10, f.Button11, f.Button12, "Stock", 5},
        {f.StringGrid13, f.ComboBox13, f.Button1, f.Button2, f.Button3, "Stock", 5},
        {f.StringGrid12, f.ComboBox12, f.Button40, f.Button41, f.Button42, "General and Printing", 3},
        {f.StringGrid11, f.ComboBox11, f.Button37, f.Button38, f.Button39, "Finish 1", 5},
        {f.StringGrid1, f.ComboBox4, f.Button4, f.Button5, f.Button6, "Press/Digital Printers", 6},
        {f.StringGrid6, f.ComboBox3, f.Button9, f.Button22, f.Button23, "Ink", 2},
        {f.StringGrid9, f.ComboBox7, f.Button31, f.Button32, f.Button33, "Finish 2", 3},
        {f.StringGrid10, f.ComboBox10, f.Button34, f.Button35, f.Button36, "Finish 2", 5},
        {f.StringGrid7, f.ComboBox8, f.Button24, f.Button25, f.Button26, "Pack and Delivery", 2},
        {f.StringGrid8, f.ComboBox9, f.Button28, f.Button29, f.Button30, "Pack and Delivery", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.grid->ColCount(), c.columns) << c.grid->Name();
        EXPECT_EQ(c.grid->FixedCols(), 0) << c.grid->Name();
        EXPECT_TRUE(c.grid->hasOption(forms::goRowSelect)) << c.grid->Name();
        EXPECT_EQ(c.grid->DefaultRowHeight(), 18) << c.grid->Name();
        // The grid is in its own family because its page needs checking too; its parent check is
        // true by definition.
        const std::vector<const forms::TControl*> family = {c.grid, c.combo, c.add, c.edit, c.remove};
        for (const forms::TControl* control : family) {
            EXPECT_EQ(control->Parent(), c.grid->Parent()) << control->Name();
            EXPECT_EQ(pageOf(control), c.page) << control->Name();
        }
    }
    EXPECT_EQ(f.StringGrid6->RowCount(), 2);
    EXPECT_EQ(f.StringGrid1->Parent(), f.GroupBox11);
    EXPECT_EQ(f.StringGrid13->Parent(), f.GroupBox17);
}

TEST_F(CostsWindowTest, EveryControlHasASizeAndSitsInsideItsParent) {
    // The lower bound keeps the test from passing when the walk over the controls visits few or
    // none.
    EXPECT_GT(testing_support::expectSoundControls(*Form9), 150);
}

}  // namespace
