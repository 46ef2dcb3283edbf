/*
 * Builds the controls of the costing page on TabSheet6. buildCostingGrid walks a table of cost
 * rows, makes a caption and four cells for each, and stores every cell twice: in its TForm2 member
 * and in costCells_, so one control can be reached by name or by column and row.
 * buildCostingChoices then adds the radio buttons, the footnote and the Refresh button at fixed
 * positions that fit around the grid. Both methods need ui_ and the tab sheet to be ready, and
 * moving the grid means checking the fixed positions too.
 */
#include "windows/run/form2.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

#include <string>

// The costing page: one row of cost cells per cost row, a column per run. The digital edition's
// relabelling restacks the rows at 26-pixel steps with taller cells; the design grid is denser so
// that all 26 rows, the costing choices and the footnote fit the page.

namespace {

// Lefts of the columns of costing::CostCells::kColumns: e, f, g (quote runs 1 to 3), c (job run).
constexpr int kColumnLefts[] = {112, 184, 256, 360};
// Quote columns are 72 apart, so a width of 68 leaves a gap of 4 pixels between cells. The third
// quote column ends at 256 + 68 = 324, well short of the job column at 360.
constexpr int kCellWidth = 68;
constexpr int kCellHeight = 18;
constexpr int kFirstCellTop = 20;
// One pixel more than the cell height, which keeps neighbouring rows from touching.
constexpr int kRowStep = 19;
// The last ordinary row starts at 20 + 19 * 22 = 438 and ends at 456, so the totals stand 6 pixels
// apart from it. Their own three rows end at 518, just above the radio buttons at 524.
constexpr int kTotalsTop = 462;

}  // namespace

void TForm2::buildCostingGrid() {
    forms::TTabSheet* page = TabSheet6;
    Label250 = ui_.label(page, "Label250", "No. of Originals: ", 8, 4, 100);
    // These headings stand over the three quote columns and share their lefts and width. The job
    // column gets no heading here.
    Label68 = ui_.label(page, "Label68", "0 Copies", kColumnLefts[0], 4, kCellWidth);
    Label71 = ui_.label(page, "Label71", "0 Copies", kColumnLefts[1], 4, kCellWidth);
    Label77 = ui_.label(page, "Label77", "0 Copies", kColumnLefts[2], 4, kCellWidth);

    // The key selects the row in costCells_ and goes into the name of each cell. A null label
    // means that no member keeps the caption. The cells must follow the column order e, f, g, c,
    // because the loop indexes them together with kColumns.
    struct Row {
        const char* key;
        forms::TLabel* TForm2::*label;
        const char* labelName;
        const char* caption;
        forms::TEdit* TForm2::*cells[4];
    };
    // The order here is the order on screen and does not follow the keys. The last three entries
    // have to stay last, as the loop recognises the totals by position alone.
    const Row rows[] = {
        {"13g", nullptr, nullptr, "Pre-Press",
         {&TForm2::Edit_e13g, &TForm2::Edit_f13g, &TForm2::Edit_g13g, &TForm2::Edit_c13g}},
        {"1", &TForm2::Label63, "Label63", "Film",
         {&TForm2::Edit_e1, &TForm2::Edit_f1, &TForm2::Edit_g1, &TForm2::Edit_c1}},
        {"2", &TForm2::Label66, "Label66", "Plates",
         {&TForm2::Edit_e2, &TForm2::Edit_f2, &TForm2::Edit_g2, &TForm2::Edit_c2}},
        {"5", &TForm2::Label78, "Label78", "Paper/Media",
         {&TForm2::Edit_e5, &TForm2::Edit_f5, &TForm2::Edit_g5, &TForm2::Edit_c5}},
        {"9", &TForm2::Label90, "Label90", "Guillotining",
         {&TForm2::Edit_e9, &TForm2::Edit_f9, &TForm2::Edit_g9, &TForm2::Edit_c9}},
        {"3", &TForm2::Label69, "Label69", "Press Setup",
         {&TForm2::Edit_e3, &TForm2::Edit_f3, &TForm2::Edit_g3, &TForm2::Edit_c3}},
        {"6", &TForm2::Label81, "Label81", "Printing",
         {&TForm2::Edit_e6, &TForm2::Edit_f6, &TForm2::Edit_g6, &TForm2::Edit_c6}},
        {"13b", &TForm2::Label209, "Label209", "Ink",
         {&TForm2::Edit_e13b, &TForm2::Edit_f13b, &TForm2::Edit_g13b, &TForm2::Edit_c13b}},
        {"7", &TForm2::Label84, "Label84", "Numbering",
         {&TForm2::Edit_e7, &TForm2::Edit_f7, &TForm2::Edit_g7, &TForm2::Edit_c7}},
        {"11", &TForm2::Label172, "Label172", "Perforation",
         {&TForm2::Edit_e11, &TForm2::Edit_f11, &TForm2::Edit_g11, &TForm2::Edit_c11}},
        {"13e", &TForm2::Label65, "Label65", "Creasing",
         {&TForm2::Edit_e13e, &TForm2::Edit_f13e, &TForm2::Edit_g13e, &TForm2::Edit_c13e}},
        {"8", &TForm2::Label87, "Label87", "Die Cut",
         {&TForm2::Edit_e8, &TForm2::Edit_f8, &TForm2::Edit_g8, &TForm2::Edit_c8}},
        {"13i", &TForm2::Label114, "Label114", "Embossing",
         {&TForm2::Edit_e13i, &TForm2::Edit_f13i, &TForm2::Edit_g13i, &TForm2::Edit_c13i}},
        {"4", &TForm2::Label75, "Label75", "Wash Up",
         {&TForm2::Edit_e4, &TForm2::Edit_f4, &TForm2::Edit_g4, &TForm2::Edit_c4}},
        {"12", &TForm2::Label4, "Label4", "Folding",
         {&TForm2::Edit_e12, &TForm2::Edit_f12, &TForm2::Edit_g12, &TForm2::Edit_c12}},
        {"10", &TForm2::Label93, "Label93", "Collating",
         {&TForm2::Edit_e10, &TForm2::Edit_f10, &TForm2::Edit_g10, &TForm2::Edit_c10}},
        {"13", &TForm2::Label37, "Label37", "Drilling",
         {&TForm2::Edit_e13, &TForm2::Edit_f13, &TForm2::Edit_g13, &TForm2::Edit_c13}},
        {"13c", &TForm2::Label214, "Label214", "Binding",
         {&TForm2::Edit_e13c, &TForm2::Edit_f13c, &TForm2::Edit_g13c, &TForm2::Edit_c13c}},
        {"15", &TForm2::Label144, "Label144", "Lamination",
         {&TForm2::Edit_e15, &TForm2::Edit_f15, &TForm2::Edit_g15, &TForm2::Edit_c15}},
        {"13d", &TForm2::Label212, "Label212", "Custom,Rnd Corners",
         {&TForm2::Edit_e13d, &TForm2::Edit_f13d, &TForm2::Edit_g13d, &TForm2::Edit_c13d}},
        {"13j", &TForm2::Label116, "Label116", "Outwork",
         {&TForm2::Edit_e13j, &TForm2::Edit_f13j, &TForm2::Edit_g13j, &TForm2::Edit_c13j}},
        {"13a", &TForm2::Label201, "Label201", "Additional Costs",
         {&TForm2::Edit_e13a, &TForm2::Edit_f13a, &TForm2::Edit_g13a, &TForm2::Edit_c13a}},
        {"13h", &TForm2::Label106, "Label106", "Packaging",
         {&TForm2::Edit_e13h, &TForm2::Edit_f13h, &TForm2::Edit_g13h, &TForm2::Edit_c13h}},
        {"20", nullptr, nullptr, "Cost Price:",
         {&TForm2::Edit_e20, &TForm2::Edit_f20, &TForm2::Edit_g20, &TForm2::Edit_c20}},
        {"14m", nullptr, nullptr, "Markup %:",
         {&TForm2::Edit_e14m, &TForm2::Edit_f14m, &TForm2::Edit_g14m, &TForm2::Edit_c14m}},
        {"14", nullptr, nullptr, "Total Cost:",
         {&TForm2::Edit_e14, &TForm2::Edit_f14, &TForm2::Edit_g14, &TForm2::Edit_c14}},
    };
    int k = 0;
    for (const Row& r : rows) {
        // Entries 0 to 22 are ordinary cost rows and 23 to 25 are totals. Adding or removing a
        // cost row means changing 23 both here and in the next statement.
        const bool total = k >= 23;
        // Totals restart the count from their own top: k = 24, the markup row, gives 462 + 19 * 1
        // = 481, whereas continuing the ordinary rows would give 476.
        const int top = total ? kTotalsTop + kRowStep * (k - 23) : kFirstCellTop + kRowStep * k;
        // The caption ends at 8 + 100 = 108, just before the first column at 112, so longer
        // captions have little room to grow.
        auto* l = ui_.label(page, r.labelName, r.caption, 8, top + 2, 100);
        if (r.label) this->*r.label = l;
        if (total) l->setFontStyle(forms::fsBold);
        for (int c = 0; c < 4; ++c) {
            // Taking the name from CostCells keeps it built from the same column and row keys that
            // costCells_ uses.
            const std::string name = costing::CostCells::cellName(costing::CostCells::kColumns[c], r.key);
            auto* cell = ui_.place<forms::TEdit>(page, name, kColumnLefts[c], top, kCellWidth, kCellHeight);
            cell->setFontSize(7);
            cell->setText("0.00");
            this->*r.cells[c] = cell;
            // The position c means the same column here, in kColumns and in r.cells. If a table
            // entry listed its cells in another order, a member and costCells_ would refer to
            // different controls for the same cost.
            costCells_.set(c, costing::CostCells::rowIndex(r.key), cell);
        }
        ++k;
    }
    // The cost price is always derived, never typed.
    for (forms::TEdit* cell : {Edit_e20, Edit_f20, Edit_g20, Edit_c20}) cell->setEnabled(false);

    ui_.label(page, nullptr, "Please Note:", 440, 20, 190)->setFontStyle(forms::fsBold);
    // The text is broken by hand, one label per line, since each label is placed separately. Ten
    // lines from 34 in steps of 14 put the last at 160, clear of the hidden radio buttons that
    // start at 190.
    const char* note[] = {"If you require a quote or", "job of a fixed price:",      "1: Click on the manual",
                          "costing/lock costing",      "button",                     "2: Adjust all the costs to",
                          "0.00 except the ",          "additional  costs box",      "which should have the",
                          "fixed cost"};
    int top = 34;
    for (const char* line : note) {
        ui_.label(page, nullptr, line, 440, top, 190);
        top += 14;
    }
}

void TForm2::buildCostingChoices() {
    forms::TTabSheet* page = TabSheet6;
    // All eight lie on the page itself and so form one group. The visible pair of a slot kind
    // sits at the foot of the page, the manual choice above the automatic one.
    struct Choice {
        forms::TRadioButton* TForm2::*radio;
        const char* name;
        const char* caption;
        int left, top, width;
        bool visible;
    };
    // The visible pairs start at 112 and 360, the lefts of the first quote column and of the job
    // column. The \x86 mark in their manual captions refers to the footnote that opens with the
    // same character.
    const Choice choices[] = {
        {&TForm2::RadioButton2, "RadioButton2", "Manual Costing/Lock Costing \x86", 112, 524, 200, true},
        {&TForm2::RadioButton1, "RadioButton1", "Automatic Costing", 112, 541, 200, true},
        {&TForm2::RadioButton8, "RadioButton8", "Manual Costing/Lock Costing\x86", 360, 524, 200, true},
        {&TForm2::RadioButton7, "RadioButton7", "Automatic Costing", 360, 541, 200, true},
        {&TForm2::RadioButton3, "RadioButton3", "Automatic Costing", 440, 190, 180, false},
        {&TForm2::RadioButton4, "RadioButton4", "Manual Costing/Lock Costing", 440, 208, 180, false},
        {&TForm2::RadioButton5, "RadioButton5", "Automatic Costing", 440, 226, 180, false},
        {&TForm2::RadioButton6, "RadioButton6", "Manual Costing/Lock Costing", 440, 244, 180, false},
    };
    // The loop fills the radio members, so any use of them, such as the check that follows it, has
    // to come afterwards.
    for (const Choice& c : choices) {
        auto* radio = ui_.place<forms::TRadioButton>(page, c.name, c.left, c.top, c.width, 17);
        radio->setCaption(c.caption);
        radio->setVisible(c.visible);
        this->*c.radio = radio;
    }
    // All eight buttons share one group, so checking this hidden one leaves the four visible ones
    // clear at the start.
    RadioButton5->setChecked(true);

    ui_.label(page, nullptr,
              "\x86"
              " Costs can be edited, and then locked. These costs are not affected by changes from processes and "
              "materials costs",
              8, 561, 624);
    // Top 481 is that of the markup row, 462 + 19.
    Button15 = ui_.button(page, "Button15", "Refresh", 334, 481);
}
