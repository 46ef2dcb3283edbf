/*
 * Lays out the controls of TabSheet2 and TabSheet3 at fixed pixel positions and stores the ones
 * that other code needs in TForm2 members. Two methods share TabSheet2, one for the left column
 * and one for the grouped right column, and a third fills TabSheet3. Controls are made through
 * ui_, with their starting captions, lists and enabled states. The change handlers are attached
 * elsewhere, so these methods have to run before wireOptions and wireOutwork, which dereference
 * members set here, such as ComboBox7, memo5 and memo6.
 */
#include "windows/run/form2.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <string>
#include <vector>

// The "Stock" and "Ink" pages.

namespace {

// The left column's widest controls end at 332 (256 + 76 for the size buttons, 8 + 324 for the
// notes), so 336 leaves a gap of 4. The right column then runs to 632.
constexpr int kRightColumn = 336;
constexpr int kRightWidth = 296;

// Same colour as requiredLabel gives a field that must be filled in.
void red(forms::TControl* c) { c->setFontColor(forms::clRed); }

}  // namespace

// Reads TabSheet2 straight away, so the tab sheet must exist first. Rows are 24 apart and a label
// sits 2 below the top of its field, which lines the text up with the box.
void TForm2::buildStockSheetFields() {
    forms::TTabSheet* page = TabSheet2;
    constexpr int kField = 112;
    constexpr int kFieldWidth = 204;
    Label2 = ui_.label(page, "Label2", "Stock:", 8, 10);
    ComboBox2 = ui_.combo(page, "ComboBox2", kField, 8, kFieldWidth);
    Label153 = ui_.label(page, "Label153", "CBF Stock:", 8, 34);
    ComboBox60 = ui_.combo(page, "ComboBox60", kField, 32, kFieldWidth);
    Label154 = ui_.label(page, "Label154", "CF Stock:", 8, 58);
    ComboBox62 = ui_.combo(page, "ComboBox62", kField, 56, kFieldWidth);
    Label35 = ui_.label(page, "Label35", "Envelope Stock:", 8, 82);
    ComboBox28 = ui_.combo(page, "ComboBox28", kField, 80, kFieldWidth);
    ComboBox28->setEnabled(false);
    Label205 = ui_.label(page, "Label205", "Wide Format Media:", 8, 106);
    ComboBox70 = ui_.combo(page, "ComboBox70", kField, 104, kFieldWidth);
    ComboBox70->setEnabled(false);
    // The caption takes two labels, at 130 and 144, and the edit at 134 is centred against the
    // pair. The sheet size row below is built the same way.
    Label207 = ui_.label(page, "Label207", "No. of Hours Guillotining/Cutting", 8, 130, 184);
    Label208 = ui_.label(page, "Label208", "per Copy (Wide Format Only):", 8, 144, 184);
    Edit38 = ui_.edit(page, "Edit38", 196, 134, 120);

    Label134 = ui_.label(page, "Label134", "Size of Sheet/Media through", 8, 166, 148);
    Label28 = ui_.label(page, "Label28", "Press/Digital Printer:", 8, 180, 148);
    ComboBox22 = ui_.combo(page, "ComboBox22", 160, 170, 92);
    Button21 = ui_.button(page, "Button21", "Custom Size...", 256, 168, 76);
    Label99 = ui_.label(page, "Label99", "Final Product Size:", 8, 206);
    ComboBox48 = ui_.combo(page, "ComboBox48", 160, 204, 92);
    // Starts disabled, but code can still write to it: ComboBox1Change puts the business card size
    // here once the user confirms.
    ComboBox48->setEnabled(false);
    Button22 = ui_.button(page, "Button22", "Custom Size...", 256, 202, 76);

    // A null name goes with labels that no member keeps, so later code has no pointer by which to
    // change them.
    ui_.label(page, nullptr, "Please select a Final Product Size from the drop or", 8, 234, 320);
    ui_.label(page, nullptr, "click on the above buttons", 8, 248);
    ui_.label(page, nullptr, "Please note if printing a magazine, booklet or book the", 8, 268, 320);
    // The sentence ends in bold just after its plain lead, which is given the room its text takes
    // rather than the wider room of the caption rule.
    constexpr int kLeadWidth = 156;
    auto* leadLabel = ui_.label(page, nullptr, "finished product size is the", 8, 282, kLeadWidth);
    // Placed from the lead's actual width: with 156 it starts at 8 + 156 + 2 = 166. Changing the
    // lead's width moves this label along with it.
    ui_.label(page, nullptr, "folded size.", 8 + leadLabel->Width() + 2, 282)->setFontStyle(forms::fsBold);

    ui_.label(page, nullptr, "Stock Notes", 8, 306);
    ui_.label(page, nullptr, "(limit of 255 characters):", 8, 320);
    memo5 = notes(page, "memo5", 8, 336, 324, 100);
    // The starting caption is right only for an empty note and repeats the limit in the label
    // above the memo, so the two numbers must change together.
    Label166 = ui_.label(page, "Label166", "Characters left: 255", 8, 440);
    Label14 = ui_.label(page, "Label14", "No. of Printed Sheets out of Stock Sheet:", 8, 556, 240);
    Label14->setVisible(false);
}

// Controls inside a group are placed relative to that group, not the page, which is why their left
// and top values start again near 8 and 18. Those placed directly on the page add kRightColumn
// themselves.
void TForm2::buildStockGroups() {
    forms::TTabSheet* page = TabSheet2;
    // 100 + 188 = 288, which keeps the combos inside the group's width of 296.
    constexpr int kField = 100;
    constexpr int kFieldWidth = 188;
    GroupDocketBooks = ui_.group(page, "GroupDocketBooks", "Docket Books:", kRightColumn, 4, kRightWidth, 48);
    Label22 = ui_.label(GroupDocketBooks, "Label22", "Type of Paper:", 8, 22);
    ComboBox7 = ui_.combo(GroupDocketBooks, "ComboBox7", kField, 18, kFieldWidth);
    ComboBox7->setEnabled(false);

    GroupColor = ui_.group(page, "GroupColor", "Color:", kRightColumn, 56, kRightWidth, 96);
    Label39 = ui_.label(GroupColor, "Label39", "CB Color", 8, 22);
    ComboBox32 = ui_.combo(GroupColor, "ComboBox32", kField, 18, kFieldWidth);
    Label40 = ui_.label(GroupColor, "Label40", "CBF Color", 8, 46);
    ComboBox33 = ui_.combo(GroupColor, "ComboBox33", kField, 42, kFieldWidth);
    Label41 = ui_.label(GroupColor, "Label41", "CF Color", 8, 70);
    ComboBox34 = ui_.combo(GroupColor, "ComboBox34", kField, 66, kFieldWidth);
    // Disabled until a docket is chosen. ComboBox1Change then enables ComboBox32 and ComboBox34,
    // while ComboBox33 also depends on the paper set in ComboBox7.
    for (forms::TControl* c : {ComboBox32, ComboBox33, ComboBox34}) c->setEnabled(false);

    Label197 = ui_.label(page, "Label197", "Internal Guillotining Cuts:", kRightColumn + 8, 162, 136);
    ComboBox50 = ui_.combo(page, "ComboBox50", kRightColumn + 148, 160, 70, {"Double", "Single"});

    GroupAutoQuantities =
        ui_.group(page, "GroupAutoQuantities", "Automatically Generated QTYs:", kRightColumn, 188, kRightWidth, 112);
    forms::TGroupBox* g = GroupAutoQuantities;
    ui_.label(g, nullptr, "Please note these can be overridden", 8, 16);
    Label5 = ui_.label(g, "Label5", "No. of Printed Sheets out", 8, 36, 136);
    Label203 = ui_.label(g, "Label203", "of Stock Sheet:", 8, 50, 136);
    ComboBox20 = ui_.combo(g, "ComboBox20", 148, 40, 60, forms::layout::numberItems(1, 100));
    Button24 = ui_.button(g, "Button24", "Details...", 214, 38, 70);
    Label120 = ui_.label(g, "Label120", "No. out of Printed Sheet:", 8, 78, 136);
    // The list must keep 4 among its numbers, because ComboBox1Change writes "4" here for book
    // kinds.
    ComboBox49 = ui_.combo(g, "ComboBox49", 148, 76, 60, forms::layout::numberItems(1, 100));
    Button25 = ui_.button(g, "Button25", "Details...", 214, 74, 70);

    GroupBooks = ui_.group(page, "GroupBooks", "Books, Booklets and Magazines:", kRightColumn, 304, kRightWidth, 72);
    Label126 = ui_.label(GroupBooks, "Label126", "No. of Pages:", 8, 22);
    Edit28 = ui_.edit(GroupBooks, "Edit28", 148, 18, 60);
    Label127 = ui_.label(GroupBooks, "Label127", "Primary Imposition Size:", 8, 46, 136);
    ComboBox57 = ui_.combo(GroupBooks, "ComboBox57", 148, 42, 100,
                           {"None", "4 Page", "8 Page", "16 Page", "32 Page", "64 Page"});

    GroupBleed = ui_.group(page, "GroupBleed", "Bleed:", kRightColumn, 380, kRightWidth, 100);
    struct Margin {
        // A pointer to member lets the loop below assign the form's own field. The name string is
        // separate, so each table row must pair the two correctly.
        forms::TEdit* TForm2::*edit;
        const char* name;
        const char* caption;
        int left, top;
    };
    const Margin margins[] = {
        {&TForm2::Edit171, "Edit171", "Left *:", 8, 18},
        {&TForm2::Edit172, "Edit172", "Right *:", 140, 18},
        {&TForm2::Edit173, "Edit173", "Top *:", 8, 42},
        {&TForm2::Edit174, "Edit174", "Bottom *:", 140, 42},
    };
    // For the Right row, left 140 and top 18 put the caption at 140, 20 and the edit at 190, 18,
    // ending at 250.
    for (const Margin& m : margins) {
        red(ui_.label(GroupBleed, nullptr, m.caption, m.left, m.top + 2, 48));
        this->*m.edit = ui_.edit(GroupBleed, m.name, m.left + 50, m.top, 60);
    }
    Button36 = ui_.button(GroupBleed, "Button36", "Refresh", 8, 68);
    Label230 = ui_.label(GroupBleed, "Label230", "Bleed Margins are in Millimeters", 90, 74, 200);

    // Computed guillotine cuts: kept with the item, never shown.
    struct Cuts {
        forms::TComboBox* TForm2::*combo;
        const char* name;
        const char* caption;
        int top;
    };
    const Cuts cuts[] = {
        {&TForm2::ComboBox46, "ComboBox46", "Guillotining Cuts Reqd1:", 490},
        {&TForm2::ComboBox51, "ComboBox51", "Guillotining Cuts Reqd2:", 514},
    };
    for (const Cuts& c : cuts) {
        // Hidden at once, since no member keeps this label for hiding it later.
        ui_.label(page, nullptr, c.caption, kRightColumn + 8, c.top + 2, 136)->setVisible(false);
        // The range starts at 0 here, unlike the lists of the quantities group, so an item can
        // have no cuts.
        this->*c.combo = ui_.combo(page, c.name, kRightColumn + 148, c.top, 60, forms::layout::numberItems(0, 100));
        (this->*c.combo)->setVisible(false);
    }
}

// Builds both sides from tables through one lambda, then the notes, then the hidden cell grid.
// TabSheet3 must already exist.
void TForm2::buildInkPage() {
    forms::TTabSheet* page = TabSheet3;
    Label49 = ui_.label(page, "Label49", "Side 1:", 8, 8);
    Label50 = ui_.label(page, "Label50", "Side 2:", 324, 8);
    Label49->setFontStyle(forms::fsBold);
    Label50->setFontStyle(forms::fsBold);
    struct InkRow {
        forms::TLabel* TForm2::*label;
        const char* labelName;
        // These members are plain edits, even those called Combobox, so they have no list to
        // choose from.
        forms::TEdit* TForm2::*name;
        const char* nameName;
        forms::TButton* TForm2::*button;
        const char* buttonName;
    };
    const InkRow side1[] = {
        {&TForm2::Label6, "Label6", &TForm2::Combobox4, "Combobox4", &TForm2::Button3, "Button3"},
        {&TForm2::Label24, "Label24", &TForm2::Combobox16, "Combobox16", &TForm2::Button4, "Button4"},
        {&TForm2::Label25, "Label25", &TForm2::Combobox17, "Combobox17", &TForm2::Button5, "Button5"},
        {&TForm2::Label26, "Label26", &TForm2::Combobox18, "Combobox18", &TForm2::Button6, "Button6"},
        {&TForm2::Label79, "Label79", &TForm2::Edit76, "Edit76", &TForm2::Button11, "Button11"},
        {&TForm2::Label80, "Label80", &TForm2::Edit77, "Edit77", &TForm2::Button12, "Button12"},
    };
    // The last two rows run 85, 82 and 14, 13, so the numbers do not follow the row order. Go by
    // the table, not by the number, when looking for the control of ink 5 or 6.
    const InkRow side2[] = {
        {&TForm2::Label43, "Label43", &TForm2::Combobox36, "Combobox36", &TForm2::Button7, "Button7"},
        {&TForm2::Label46, "Label46", &TForm2::Combobox37, "Combobox37", &TForm2::Button8, "Button8"},
        {&TForm2::Label47, "Label47", &TForm2::Combobox38, "Combobox38", &TForm2::Button9, "Button9"},
        {&TForm2::Label48, "Label48", &TForm2::Combobox39, "Combobox39", &TForm2::Button10, "Button10"},
        {&TForm2::Label85, "Label85", &TForm2::Edit78, "Edit78", &TForm2::Button14, "Button14"},
        {&TForm2::Label82, "Label82", &TForm2::Edit79, "Edit79", &TForm2::Button13, "Button13"},
    };
    // The colour names are written only by the ink details dialog; side 2 follows the sides.
    auto side = [&](const InkRow(&rows)[6], int left, bool enabled) {
        // The lambda takes a reference to an array of exactly six rows, so a table of another
        // length does not compile. This bound and the 6 in the parameter must change together.
        for (int k = 0; k < 6; ++k) {
            const InkRow& r = rows[k];
            // Rows run from 28 to 28 + 26 * 5 = 158, which leaves room above the notes caption at
            // 192.
            const int top = 28 + 26 * k;
            const std::string ink = "Ink " + std::to_string(k + 1);
            this->*r.label = ui_.label(page, r.labelName, ink + ":", left, top + 2, 36);
            // Starts as "N.A." and disabled on both sides, so the user cannot type a colour here.
            this->*r.name = ui_.edit(page, r.nameName, left + 40, top, 170, "N.A.");
            (this->*r.name)->setEnabled(false);
            this->*r.button = ui_.button(page, r.buttonName, ink + "...", left + 216, top - 2);
            (this->*r.label)->setEnabled(enabled);
            (this->*r.button)->setEnabled(enabled);
        }
    };
    side(side1, 8, true);
    // Side 2 starts with its labels and buttons disabled. enableSide2Inks later switches these
    // same twelve controls, when the number of sides changes or a book kind is chosen, and leaves
    // the name edits disabled.
    side(side2, 324, false);

    ui_.label(page, nullptr, "Ink Notes (limit of 255 characters):", 8, 192);
    memo6 = notes(page, "memo6", 8, 208, 620, 80);
    Label168 = ui_.label(page, "Label168", "Characters left: 255", 8, 292);

    // The item's ink table, one hidden edit per cell.
    for (int r = 1; r <= costing::InkCells::kRows; ++r) {
        for (int c = 1; c <= costing::InkCells::kColumns; ++c) {
            const std::string name = costing::InkCells::cellName(r, c);
            // Cells of 40 by 20 are spaced 41 by 21, leaving a gap of one pixel. Row 2, column 3
            // lands at 8 + 82 = 90 and 320 + 21 = 341.
            auto* cell = ui_.place<forms::TEdit>(page, name, 8 + 41 * (c - 1), 320 + 21 * (r - 1), 40, 20);
            cell->setVisible(false);
            // The cells have no members of their own, so they are registered here under row and
            // column.
            inkCells_.set(r, c, cell);
        }
    }
}
