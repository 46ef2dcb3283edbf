/*
 * Presses the edit and add buttons of Form9 and checks which clicks are refused, which dialog
 * opens and what is stored afterwards. Items live in Form4's list boxes, where a list and its
 * letter-suffixed columns share one index; startup::buildCostTables() turns them into the grids in
 * which Form9 selects a row. A click either leaves a message box in host->boxes() or opens a modal
 * dialog, and the handler that plays the user in that dialog has to be registered with
 * host->onModal before the click.
 */
#include "cost_details_fixture.h"
#include "forms/grids.h"
#include "startup/cost_tables.h"
#include "windows/settings/form12.h"
#include "windows/settings/form31.h"
#include "windows/settings/form7.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using settings_test::CostDetailsTest;

constexpr const char* M1 = "Please note you cannot edit this option as it interferes with the rest of the program";
// Differs from M3 only by the closing full stop; whole texts are compared, so the two cannot be
// merged.
constexpr const char* M2 = "Please select an item to edit.";
constexpr const char* M3 = "Please select an item to edit";
// Ends in a space while kShippingTab begins with one, so the courier message joined from both has
// two spaces between its sentences.
constexpr const char* M4 =
    "Please note you cannot rename this detail, as it interferes with other areas of this program. ";
constexpr const char* kShippingTab = " To change the shipping costs, please click on the Shipping Tab";
constexpr const char* M5 = "Please note you cannot edit this item, as it interferes with other areas of this program";

// A list and every parallel column of it emptied, the grids rebuilt as a read leaves them.
void emptyList(const std::string& listName) {
    for (int i = 0; i < Form4->ComponentCount(); ++i) {
        const std::string& name = Form4->Components(i)->Name();
        // A column is the list's name plus exactly one lowercase letter. For "ListBox1" this takes
        // "ListBox1b" but leaves "ListBox12", whose extra character is a digit, and "ListBox12b",
        // which is two characters longer. A match has to be a TListBox, since the cast result is
        // dereferenced directly.
        if (name == listName || (name.size() == listName.size() + 1 && name.rfind(listName, 0) == 0 &&
                                 std::islower(static_cast<unsigned char>(name.back()))))
            dynamic_cast<forms::TListBox*>(Form4->Components(i))->Items().Clear();
    }
    startup::buildCostTables();
}

// The grid row showing the item of that name (list index + 1).
int rowOf(const forms::TListBox* list, const std::string& name) { return list->Items().IndexOf(name) + 1; }

class CostItemsTest : public CostDetailsTest {
protected:
    CostItemsTest() {
        // The same window-independent state as after the menu's read.
        state().SettingsChanged = false;
    }
};

// Refused edits open nothing; most buttons mark the window changed before their tests, the media
// and outwork edits only once they pass.
TEST_F(CostItemsTest, RefusedEditsShowTheirMessageAndOpenNothing) {
    // One refused click. The cases share one fixture, so a list emptied by an earlier row stays
    // empty; the later rows therefore work on other lists and grids.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        forms::TButton* TForm9::*button;
        std::string message;
        forms::TMsgDlgType kind;
        bool marked;
    } cases[] = {
        {"empty stock list", [] { emptyList("ListBox1"); }, &TForm9::Button14, M1, forms::TMsgDlgType::mtInformation,
         true},
        {"empty press list", [] { emptyList("ListBox6"); }, &TForm9::Button5, M2, forms::TMsgDlgType::mtError, true},
        {"empty packaging list", [] { emptyList("ListBox4"); }, &TForm9::Button25, M3, forms::TMsgDlgType::mtError,
         true},
        {"empty media list", [] { emptyList("ListBox32"); }, &TForm9::Button2, M1, forms::TMsgDlgType::mtInformation,
         false},
        {"courier delivery", [] { Form9->StringGrid8->setRow(rowOf(Form4->ListBox3, "Ship by Courier")); },
         &TForm9::Button29, std::string(M4) + kShippingTab, forms::TMsgDlgType::mtError, true},
        {"other delivery", [] { Form9->StringGrid8->setRow(rowOf(Form4->ListBox3, "Other")); }, &TForm9::Button29, M4,
         forms::TMsgDlgType::mtError, true},
        {"no custom process", [] { Form9->StringGrid12->setRow(1); }, &TForm9::Button41, M1,
         forms::TMsgDlgType::mtInformation, true},
        {"no lamination roll", [] { Form9->StringGrid11->setRow(1); }, &TForm9::Button38, M1,
         forms::TMsgDlgType::mtInformation, true},
        {"no outwork company",
         [] {
             // The placeholder goes in front of the list and its four columns alike, so that one
             // index still means the same item in all five.
             for (const char* name : {"ListBox27", "ListBox27a", "ListBox27b", "ListBox27c", "ListBox27d"})
                 dynamic_cast<forms::TListBox*>(Form4->FindComponent(name))->Items().Insert(0, "N.A.");
             // The boxes were changed directly, so the grids are rebuilt first and the row is
             // selected in the new grid.
             startup::buildCostTables();
             Form9->StringGrid10->setRow(1);
         },
         &TForm9::Button35, M5, forms::TMsgDlgType::mtError, false},
    };
    for (const Case& c : cases) {
        // Without this reset the mark raised by the first three cases would still be up for the
        // media case, which expects false.
        state().SettingsChanged = false;
        c.arrange();
        // Counted after arrange and compared by difference, because the host's records grow over
        // the cases and only the click is being measured.
        const std::size_t before = host->boxes().size();
        const std::size_t windowsBefore = host->shownForms().size();
        (Form9->*c.button)->Click();
        // Has to be fatal: with no new box, back() below would read the box of an earlier case.
        ASSERT_EQ(host->boxes().size(), before + 1) << c.what;
        EXPECT_EQ(host->boxes().back().request.text, c.message) << c.what;
        EXPECT_EQ(host->boxes().back().request.kind, c.kind) << c.what;
        EXPECT_EQ(host->shownForms().size(), windowsBefore) << c.what;
        EXPECT_EQ(state().SettingsChanged, c.marked) << c.what;
    }
}

// The first press and the first delivery are edited here as in the Settings Details window.
TEST_F(CostItemsTest, TheFirstPressAndTheFirstDeliveryAreNotRefused) {
    const std::size_t before = host->boxes().size();
    std::vector<std::string> opened;
    // Both dialogs are cancelled, so no item is edited; the two captions collected show that each
    // click got as far as a dialog.
    for (const char* dialog : {"Form11", "Form41"})
        host->onModal(dialog, [&opened](forms::TForm& d) {
            opened.push_back(d.Caption());
            d.setModalResult(forms::mrCancel);
        });
    Form9->StringGrid1->setRow(1);
    Form9->Button5->Click();
    Form9->StringGrid8->setRow(1);
    Form9->Button29->Click();
    EXPECT_EQ(host->boxes().size(), before);
    EXPECT_EQ(opened.size(), 2u);
    // Still true after two cancelled dialogs: the mark comes from the button, not from an accepted
    // edit.
    EXPECT_TRUE(state().SettingsChanged);
}

// An edit fills its dialog from the stored item at the selected row's index and writes the item
// back there, in the list, its columns and the grid row.
TEST_F(CostItemsTest, StockEnvelopeAndInkEditsChangeTheItemAtTheSelectedRow) {
    // row and index are kept apart because the grids differ: row 2 is index 1 for stock and
    // envelopes, but index 2 for inks.
    struct Case {
        forms::TButton* TForm9::*button;
        forms::TStringGrid* TForm9::*grid;
        int row;
        const char* dialog;
        forms::TListBox* TForm4::*costs;
        int index;
        int costColumn;
        const char* costField;
    } cases[] = {
        {&TForm9::Button14, &TForm9::StringGrid2, 2, "Form7", &TForm4::ListBox1b, 1, 1, "Edit2"},
        {&TForm9::Button11, &TForm9::StringGrid3, 2, "Form12", &TForm4::ListBox12b, 1, 1, "Edit2"},
        // The ink grid's row k shows ink k: the list's "N.A." has no row.
        {&TForm9::Button22, &TForm9::StringGrid6, 2, "Form31", &TForm4::ListBox20a, 2, 1, "Edit3"},
    };
    for (const Case& c : cases) {
        (Form9->*c.grid)->setRow(c.row);
        std::string shownCost;
        // Runs inside the click below, in the same loop pass, so capturing c and shownCost by
        // reference is sound. The cost is read before it is overwritten, which gives the value the
        // dialog was filled with.
        host->onModal(c.dialog, [&](forms::TForm& d) {
            EXPECT_EQ(d.Caption().rfind("Edit ", 0), 0u) << c.dialog;
            auto* cost = dynamic_cast<forms::TEdit*>(d.FindComponent(c.costField));
            shownCost = cost->Text();
            cost->setText("77.70");
            dynamic_cast<forms::TButton*>(d.FindComponent("Button1"))->Click();
        });
        // Copied before the click, since the accepted edit replaces this very entry.
        const std::string stored = (Form4->*c.costs)->Items()[c.index];
        (Form9->*c.button)->Click();
        EXPECT_EQ(shownCost, stored) << c.dialog;
        EXPECT_EQ((Form4->*c.costs)->Items()[c.index], "77.70") << c.dialog;
        EXPECT_EQ((Form9->*c.grid)->Cells(c.costColumn, c.row), "77.70") << c.dialog;
    }
    EXPECT_EQ(Form7->OpenerLabel()->Caption(), "form9");
    // The dialog objects outlive their closing, so what the opener set can still be read here. The
    // name is locked for an edit, whereas an add leaves it enabled.
    EXPECT_FALSE(Form7->Edit1->Enabled());
    EXPECT_EQ(Form12->OpenerLabel()->Caption(), "form9");
    // The envelope grid shows seal and size in one cell; the dialog gets the stored size.
    EXPECT_EQ(Form12->ComboBox3->Text(), Form4->ListBox12a->Items()[1]);
    EXPECT_NE(Form12->ComboBox3->Text(), Form9->StringGrid3->Cells(0, 2));
    EXPECT_EQ(Form31->OpenerLabel()->Caption(), "form9");
    EXPECT_FALSE(Form31->ComboBox2->Enabled());
    EXPECT_EQ(settings_test::unevenParallelColumns(), std::vector<std::string>{});
}

TEST_F(CostItemsTest, EditingTheDefaultStockKeepsBothDefaultsOnItAndACancelledDialogStillMarks) {
    const std::string name = Form9->ComboBox5->Text();
    Form9->StringGrid2->setRow(rowOf(Form4->ListBox1, name));
    host->onModal("Form7", [](forms::TForm& d) {
        auto& s = dynamic_cast<TForm7&>(d);
        EXPECT_EQ(s.DefaultMarker()->Caption(), s.Edit1->Text() + " " + s.Edit4->Text() + "gsm " + s.ComboBox1->Text());
        // Only the cost changes. The default's name is composed of Edit1, Edit4 and ComboBox1, so
        // it stays the same and both default boxes can be compared with the name read at the
        // start.
        s.Edit2->setText("66.60");
        s.Button1->Click();
    });
    Form9->Button14->Click();
    EXPECT_EQ(Form9->ComboBox5->Text(), name);
    EXPECT_EQ(Form4->ComboBox10->Text(), name);

    // The accepted edit may have raised the mark already; cleared here, it can only come from the
    // cancelled one.
    state().SettingsChanged = false;
    host->onModal("Form7", [](forms::TForm& d) { d.setModalResult(forms::mrCancel); });
    Form9->Button14->Click();
    EXPECT_TRUE(state().SettingsChanged);
}

TEST_F(CostItemsTest, AStockAddStartsEmptyAndAppendsARow) {
    // The count includes the header row. With 5 items it is 6; after the add the grid has 7 rows,
    // the new item sits in row 6 and the list holds 6 items, hence the plain rows in the last two
    // checks.
    const int rows = Form9->StringGrid2->RowCount();
    // Form7 serves edits and adds alike, so text from an earlier use must not show up in a new
    // item.
    Form7->Edit1->setText("left over");
    host->onModal("Form7", [](forms::TForm& d) {
        auto& s = dynamic_cast<TForm7&>(d);
        EXPECT_EQ(s.Caption(), "Add Stock Detail");
        EXPECT_EQ(s.Edit1->Text(), "");
        EXPECT_TRUE(s.Edit1->Enabled());
        EXPECT_EQ(s.OpenerLabel()->Caption(), "form9");
        s.Edit1->setText("Kraft");
        s.Edit2->setText("20.00");
        s.Edit3->setText("3000");
        // Taken from the dialog's own choices instead of a literal, which is why the grid check
        // below compares only the start of the cell.
        s.ComboBox1->setText(s.ComboBox1->Items()[0]);
        s.Edit4->setText("90");
        s.Button1->Click();
    });
    Form9->Button13->Click();
    EXPECT_EQ(Form9->StringGrid2->RowCount(), rows + 1);
    EXPECT_EQ(Form9->StringGrid2->Cells(0, rows).rfind("Kraft 90gsm ", 0), 0u);
    EXPECT_EQ(Form4->ListBox1->Items().Count(), rows);
}

}  // namespace
