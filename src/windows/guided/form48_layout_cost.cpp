/*
 * Builds the cost page on Panel15: a grid of cost components by run, the costing choices, a
 * footnote and a note on fixed prices. Panel15 must already exist, as every control here is placed
 * on it. The grid's rows take their position from costing::CostCells, and each cell is kept twice,
 * in its own form field and in costCells_, so code can reach it by name or by column and row. The
 * radio buttons use the same row arithmetic to stand level with the last two rows of the grid.
 */
#include "windows/guided/form48.h"

#include "forms/std_controls.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// The grid: a label column, then one column of cells per run; rows 19 pixels apart.
constexpr int kGridTop = 28;
// One pixel more than the cell height, so neighbouring cells do not touch.
constexpr int kRowStep = 19;
// The columns start 72 apart, so 56 leaves a gap of 16 between cells; a width above 72 would make
// them overlap.
constexpr int kCellWidth = 56;
constexpr int kCellHeight = 18;
// Columns e, f and g side by side; the job column c takes the place of column e.
constexpr int kColumnLeft[] = {128, 200, 272, 128};
// Left of the costing choices, the "Refresh" button and the originals heading with all three quote
// columns shown.
constexpr int kChoiceLeft = 360;

// Rows count from 0: row 0 is at 28 and row 24 at 28 + 19 * 24 = 484.
int rowTop(int row) { return kGridTop + kRowStep * row; }

}  // namespace

// The grid is built between the column headings and the choices, and the note comes last; the
// parts share only Panel15 and the position constants, so each can be moved without touching the
// members of the others.
void TForm48::buildCostPage() {
    Label334 = ui_.label(Panel15, "Label334", "Cost Component", 8, 8);
    // Only e, f and g get a heading; the job column stands where e does, so this first one is
    // above it too. The width of 64 stays within the 72 from one column to the next.
    Label68 = ui_.label(Panel15, "Label68", "0 Copies", kColumnLeft[0], 8, kCellWidth + 8);
    Label71 = ui_.label(Panel15, "Label71", "0 Copies", kColumnLeft[1], 8, kCellWidth + 8);
    Label77 = ui_.label(Panel15, "Label77", "0 Copies", kColumnLeft[2], 8, kCellWidth + 8);
    Label250 = ui_.label(Panel15, "Label250", "No. of Originals: 1", kChoiceLeft, 8, 150);
    for (forms::TLabel* l : {Label334, Label68, Label71, Label77, Label250}) l->setFontStyle(forms::fsBold);
    buildCostCells();

    Button15 = ui_.button(Panel15, "Button15", "Refresh", kChoiceLeft, 440, 75);
    Button15->setHeight(21);
    // One exclusive group of eight: the pair of the item's kind shows beside the Markup % and Total
    // Cost rows; the run 2 and run 3 pairs are never shown.
    struct Choice {
        forms::TRadioButton* TForm48::*button;
        const char* name;
        const char* caption;
        int left, top;
        bool shown;
    };
    // These must stay the rows that CostCells gives to "14m" and "14". They come to 484 and 503,
    // so the last cell ends at 521, clear of the footnote at 530.
    const int markup = rowTop(24), total = rowTop(25);
    // The last pair starts at 184, which is where the job column ends (128 + 56), as no f and g
    // columns stand beside it; the others start right of all three quote columns, which end at
    // 328. The \x86 in a caption is the mark that the footnote explains.
    const Choice choices[] = {
        {&TForm48::RadioButton1, "RadioButton1", "Automatic Costing", kChoiceLeft, markup, true},
        {&TForm48::RadioButton2, "RadioButton2", "Manual Costing/Lock Costing \x86", kChoiceLeft, total, true},
        {&TForm48::RadioButton3, "RadioButton3", "Automatic Costing", kChoiceLeft, rowTop(20), false},
        {&TForm48::RadioButton4, "RadioButton4", "Manual Costing/Lock Costing", kChoiceLeft, rowTop(21), false},
        {&TForm48::RadioButton5, "RadioButton5", "Automatic Costing", kChoiceLeft, rowTop(22), false},
        {&TForm48::RadioButton6, "RadioButton6", "Manual Costing/Lock Costing", kChoiceLeft, rowTop(23), false},
        {&TForm48::RadioButton7, "RadioButton7", "Automatic Costing", 184, markup, false},
        {&TForm48::RadioButton8, "RadioButton8", "Manual Costing/Lock Costing\x86", 184, total, false},
    };
    for (const Choice& c : choices) {
        auto* radio = ui_.place<forms::TRadioButton>(Panel15, c.name, c.left, c.top, 190, 17);
        radio->setCaption(c.caption);
        radio->setVisible(c.shown);
        this->*c.button = radio;
    }
    // The checked button is one of the hidden ones, so neither visible choice is marked until
    // another button of the group is checked.
    RadioButton5->setChecked(true);

    // The space after \x86 must stay: a hex escape takes in every hex digit that follows, and the
    // C of "Costs" is one.
    Label339 = ui_.label(Panel15, "Label339",
                         "\x86 Costs can be edited, and then locked. These costs are not affected by changes from "
                         "processes and materials costs",
                         8, 530, 617);
    // Wrapping needs the fixed width of 617, and automatic sizing is turned off before the height
    // is set so that the label keeps its 26 pixels for two lines.
    Label339->setWordWrap(true);
    Label339->setAutoSize(false);
    Label339->setHeight(26);
    buildCostNote();
}

// Lockable cells start locked (automatic costing); Additional Costs and Markup % can always be
// typed, Cost Price never.
void TForm48::buildCostCells() {
    // The key does two jobs, finding the row and forming the cell's name, so it must be one that
    // CostCells knows. The four cells must stand in the order e, f, g, c, because the same index
    // also picks the column letter and the left edge.
    struct Row {
        const char* key;
        forms::TLabel* TForm48::*label;
        const char* labelName;
        const char* caption;
        forms::TEdit* TForm48::*cells[4];  // by column of costing::CostCells::kColumns
    };
    // The order of the entries does not place them: the row comes from the key, so moving an entry
    // here leaves it where it was on the screen.
    const Row rows[] = {
        {"13g", &TForm48::Label335, "Label335", "Pre-Press",
         {&TForm48::Edit_e13g, &TForm48::Edit_f13g, &TForm48::Edit_g13g, &TForm48::Edit_c13g}},
        {"1", &TForm48::Label63, "Label63", "Film",
         {&TForm48::Edit_e1, &TForm48::Edit_f1, &TForm48::Edit_g1, &TForm48::Edit_c1}},
        {"2", &TForm48::Label66, "Label66", "Plates",
         {&TForm48::Edit_e2, &TForm48::Edit_f2, &TForm48::Edit_g2, &TForm48::Edit_c2}},
        {"5", &TForm48::Label78, "Label78", "Paper/Media",
         {&TForm48::Edit_e5, &TForm48::Edit_f5, &TForm48::Edit_g5, &TForm48::Edit_c5}},
        {"9", &TForm48::Label90, "Label90", "Guillotining",
         {&TForm48::Edit_e9, &TForm48::Edit_f9, &TForm48::Edit_g9, &TForm48::Edit_c9}},
        {"3", &TForm48::Label69, "Label69", "Press Setup",
         {&TForm48::Edit_e3, &TForm48::Edit_f3, &TForm48::Edit_g3, &TForm48::Edit_c3}},
        {"6", &TForm48::Label81, "Label81", "Printing",
         {&TForm48::Edit_e6, &TForm48::Edit_f6, &TForm48::Edit_g6, &TForm48::Edit_c6}},
        {"13b", &TForm48::Label209, "Label209", "Ink",
         {&TForm48::Edit_e13b, &TForm48::Edit_f13b, &TForm48::Edit_g13b, &TForm48::Edit_c13b}},
        {"7", &TForm48::Label84, "Label84", "Numbering",
         {&TForm48::Edit_e7, &TForm48::Edit_f7, &TForm48::Edit_g7, &TForm48::Edit_c7}},
        {"11", &TForm48::Label172, "Label172", "Perforation",
         {&TForm48::Edit_e11, &TForm48::Edit_f11, &TForm48::Edit_g11, &TForm48::Edit_c11}},
        {"13e", &TForm48::Label65, "Label65", "Creasing",
         {&TForm48::Edit_e13e, &TForm48::Edit_f13e, &TForm48::Edit_g13e, &TForm48::Edit_c13e}},
        {"8", &TForm48::Label87, "Label87", "Die Cut",
         {&TForm48::Edit_e8, &TForm48::Edit_f8, &TForm48::Edit_g8, &TForm48::Edit_c8}},
        {"13i", &TForm48::Label114, "Label114", "Embossing",
         {&TForm48::Edit_e13i, &TForm48::Edit_f13i, &TForm48::Edit_g13i, &TForm48::Edit_c13i}},
        {"4", &TForm48::Label75, "Label75", "Wash Up",
         {&TForm48::Edit_e4, &TForm48::Edit_f4, &TForm48::Edit_g4, &TForm48::Edit_c4}},
        {"12", &TForm48::Label72, "Label72", "Folding",
         {&TForm48::Edit_e12, &TForm48::Edit_f12, &TForm48::Edit_g12, &TForm48::Edit_c12}},
        {"10", &TForm48::Label93, "Label93", "Collating",
         {&TForm48::Edit_e10, &TForm48::Edit_f10, &TForm48::Edit_g10, &TForm48::Edit_c10}},
        {"13", &TForm48::Label73, "Label73", "Drilling",
         {&TForm48::Edit_e13, &TForm48::Edit_f13, &TForm48::Edit_g13, &TForm48::Edit_c13}},
        {"13c", &TForm48::Label214, "Label214", "Binding",
         {&TForm48::Edit_e13c, &TForm48::Edit_f13c, &TForm48::Edit_g13c, &TForm48::Edit_c13c}},
        {"15", &TForm48::Label138, "Label138", "Lamination",
         {&TForm48::Edit_e15, &TForm48::Edit_f15, &TForm48::Edit_g15, &TForm48::Edit_c15}},
        {"13d", &TForm48::Label212, "Label212", "Custom,Rnd Corners",
         {&TForm48::Edit_e13d, &TForm48::Edit_f13d, &TForm48::Edit_g13d, &TForm48::Edit_c13d}},
        {"13j", &TForm48::Label116, "Label116", "Outwork",
         {&TForm48::Edit_e13j, &TForm48::Edit_f13j, &TForm48::Edit_g13j, &TForm48::Edit_c13j}},
        {"13a", &TForm48::Label201, "Label201", "Additional Costs",
         {&TForm48::Edit_e13a, &TForm48::Edit_f13a, &TForm48::Edit_g13a, &TForm48::Edit_c13a}},
        {"13h", &TForm48::Label106, "Label106", "Packaging",
         {&TForm48::Edit_e13h, &TForm48::Edit_f13h, &TForm48::Edit_g13h, &TForm48::Edit_c13h}},
        {"20", &TForm48::Label336, "Label336", "Cost Price:",
         {&TForm48::Edit_e20, &TForm48::Edit_f20, &TForm48::Edit_g20, &TForm48::Edit_c20}},
        {"14m", &TForm48::Label337, "Label337", "Markup %:",
         {&TForm48::Edit_e14m, &TForm48::Edit_f14m, &TForm48::Edit_g14m, &TForm48::Edit_c14m}},
        {"14", &TForm48::Label338, "Label338", "Total Cost:",
         {&TForm48::Edit_e14, &TForm48::Edit_f14, &TForm48::Edit_g14, &TForm48::Edit_c14}},
    };
    for (const Row& r : rows) {
        const std::string_view key = r.key;
        const int row = costing::CostCells::rowIndex(key);
        const int top = rowTop(row);
        // Three pixels lower than the cell, to bring the text level with the cell's. The width of
        // 116 ends the caption at 124, just short of the first column at 128.
        forms::TLabel* caption = ui_.label(Panel15, r.labelName, r.caption, 8, top + 3, 116);
        if (key == "20" || key == "14m" || key == "14") caption->setFontStyle(forms::fsBold);
        this->*r.label = caption;
        // Cost Price ("20") is left out and so starts disabled like the lockable cells; it differs
        // from them only in what happens later, not here.
        const bool alwaysTyped = key == "13a" || key == "14m";
        for (int col = 0; col < 4; ++col) {
            // For key "13g", column 0 gives letter e and the field Edit_e13g at left 128, and
            // column 3 gives letter c and Edit_c13g at the same place.
            const char letter = costing::CostCells::kColumns[static_cast<std::size_t>(col)];
            forms::TEdit* cell = ui_.place<forms::TEdit>(Panel15, costing::CostCells::cellName(letter, key),
                                                         kColumnLeft[col], top, kCellWidth, kCellHeight);
            cell->setText("0.00");
            cell->setEnabled(alwaysTyped);
            // The item's kind decides between the quote columns and the job column.
            if (letter == 'c') cell->setVisible(false);
            // Field and grid hold the same pointer, so a cell replaced in one must be replaced in
            // the other.
            this->*r.cells[col] = cell;
            costCells_.set(col, row, cell);
        }
    }
}

// The text is broken into lines by hand, one label each, so a longer wording means moving words
// between entries; nothing wraps here.
void TForm48::buildCostNote() {
    struct Line {
        forms::TLabel* TForm48::*label;
        const char* name;
        const char* caption;
    };
    const Line lines[] = {
        {&TForm48::Label340, "Label340", "Please Note:"},
        {&TForm48::Label341, "Label341", "If you require a quote or"},
        {&TForm48::Label342, "Label342", "job of a fixed price:"},
        {&TForm48::Label343, "Label343", "1: Click on the manual"},
        {&TForm48::Label231, "Label231", "costing/lock costing"},
        {&TForm48::Label232, "Label232", "button"},
        {&TForm48::Label344, "Label344", "2: Adjust all the costs to"},
        {&TForm48::Label345, "Label345", "0.00 except the "},
        {&TForm48::Label346, "Label346", "additional  costs box"},
        {&TForm48::Label347, "Label347", "which should have the"},
        {&TForm48::Label348, "Label348", "fixed cost"},
    };
    int top = 40;
    for (const Line& l : lines) {
        this->*l.label = ui_.label(Panel15, l.name, l.caption, 440, top);
        top += l.label == &TForm48::Label340 ? 18 : 14;
    }
    // This has to follow the loop, which is what sets Label340.
    Label340->setFontStyle(forms::fsBold);
}
