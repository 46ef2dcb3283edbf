// "Table Properties": the controls of both pages.
#include "windows/graphic/report7.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/timer.h"

namespace {

// Creates the controls of both pages in code, with their positions, start values and hidden state.
// The constructor builds page 1, its options and then the panel of page 2, and connects the events
// last, when every control pointer is set. Page 2 depends on one table that ties each grid
// position to the numbers of its rich edit and its button; the same table fills the two arrays and
// answers the later lookups by row and column. The start values agree with one another across
// edits, combos and hidden labels, so a change to one usually concerns another.
const std::vector<std::string> kThicknesses = {"1 Pixel", "2 Pixels", "3 Pixels", "4 Pixels", "5 Pixels"};
// The smallest entry is 10 because Finish refuses anything lower. Finish tests for a whole number
// of at least 10, not for membership of this list.
const std::vector<std::string> kFontSizes = {"10", "11", "12", "13", "14", "16", "18", "20", "22", "24",
                                             "26", "28", "30", "32", "34", "36", "48", "56", "72"};
// Clears the section bands, the furthest of which ends at 288 + 420 = 708.
constexpr int kOptionsLeft = 716;

// The grid of page 2, row by row: each cell's rich edit and button number.
struct GridCell {
    // A control number counted from 1, so its place in the RichEdit array is one less: 29 is found
    // at [28].
    int richEdit;
    // A control number counted from 8, so 8 to 39 map to [0] to [31] of CellButton.
    int button;
};
// Each rich edit number from 1 to 32 and each button number from 8 to 39 must occur exactly once.
// A repeated number would overwrite one array entry and leave another null. The two numbers in a
// pair have no fixed distance, as row 8 shows with 6 beside 13 but 7 beside 38, so neither can be
// computed from the other.
constexpr GridCell kGrid[8][4] = {
    {{1, 8}, {2, 9}, {3, 10}, {4, 11}},       {{29, 34}, {30, 35}, {31, 36}, {32, 37}},
    {{9, 14}, {10, 15}, {11, 16}, {12, 17}},  {{13, 18}, {14, 19}, {15, 20}, {16, 21}},
    {{17, 22}, {18, 23}, {19, 24}, {20, 25}}, {{21, 26}, {22, 27}, {23, 28}, {24, 29}},
    {{25, 30}, {26, 31}, {27, 32}, {28, 33}}, {{5, 12}, {6, 13}, {7, 38}, {8, 39}},
};

// The swatch is more than decoration: its brush colour is the stored value, which record() reads
// back as the colour field. Black is therefore the starting colour of the table and of both fonts.
forms::TShape* swatch(const forms::layout::Builder& ui, forms::TWinControl* parent, const char* name, int left,
                      int top) {
    auto* s = ui.place<forms::TShape>(parent, name, left, top, 20, 20);
    s->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    return s;
}

}  // namespace

Treport7::Treport7(forms::TComponent* owner) : forms::TForm(owner, "Treport7", "report7") {
    setCaption("Table Properties");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 873, 600);
    buildPage1();
    buildOptions();
    buildPage2();
    wire();
}

// Row 2, column 1 gives number 29 and so RichEdit[28]. Positions outside the grid give null, which
// callers must exclude before they dereference the result.
forms::TRichEdit* Treport7::cell(int row, int column) const {
    if (row < 1 || row > 8 || column < 1 || column > 4) return nullptr;
    return RichEdit[static_cast<std::size_t>(kGrid[row - 1][column - 1].richEdit - 1)];
}

// Row 8, column 3 gives number 38 and so CellButton[30]; outside the grid the result is null, as
// for cell().
forms::TButton* Treport7::cellButton(int row, int column) const {
    if (row < 1 || row > 8 || column < 1 || column > 4) return nullptr;
    return CellButton[static_cast<std::size_t>(kGrid[row - 1][column - 1].button - 8)];
}

void Treport7::buildPage1() {
    const forms::layout::Builder ui(*this);
    // First, so that every control lies above the picture.
    PaintBox1 = ui.place<forms::TPaintBox>(this, "PaintBox1", 0, 0, 873, 600);
    auto* title = ui.label(this, "Label25", "Table Properties", 8, 8);
    title->setFontStyle(forms::fsBold);
    ui.label(this, "Label26", "Please note all dimensions are in screen pixels", 8, 28);

    // Holds the addresses of the members, so the loop can assign the pointers themselves.
    forms::TShape** const bands[] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6};
    // Odd numbers are the bands at x 280, even numbers their shadows 8 pixels further right. Top
    // and height are placeholders until the painter sets them.
    for (int k = 0; k < 6; ++k) {
        *bands[k] = ui.place<forms::TShape>(this, "Shape" + std::to_string(k + 1), k % 2 ? 288 : 280, 120, 420, 50);
        (*bands[k])->setVisible(false);
    }
    Label1 = ui.label(this, "Label1", "Header", 180, 192, 40);
    Label2 = ui.label(this, "Label2", "Individual Jobs", 150, 296, 72);
    Label3 = ui.label(this, "Label3", "Footer", 180, 440, 40);
    for (forms::TLabel* l : {Label1, Label2, Label3}) l->setFontStyle(forms::fsBold);

    Edit6 = ui.edit(this, "Edit6", 450, 72, 40);
    Edit5 = ui.edit(this, "Edit5", 612, 91, 40);
    Edit7 = ui.edit(this, "Edit7", 224, 160, 40);
    Edit8 = ui.edit(this, "Edit8", 224, 280, 40);
    Edit9 = ui.edit(this, "Edit9", 224, 400, 40);

    // These start texts match the controls they mirror: header ticked, 4 columns and 6 rows.
    // Finish later reads them as the old size of an existing table, so they must not follow the
    // fields while the user edits.
    Label21 = ui.label(this, "Label21", "yes", 8, 560);
    Label22 = ui.label(this, "Label22", "4", 40, 560);
    Label23 = ui.label(this, "Label23", "6", 72, 560);
    Label24 = ui.label(this, "Label24", "new", 104, 560);
    // The same words as the header edits of page 2 start with: "Details" and "Run 1" to "Run 3".
    Label4a = ui.label(this, "Label4a", "Details", 8, 576, 60);
    Label1a = ui.label(this, "Label1a", "Run 1", 72, 576, 60);
    Label2a = ui.label(this, "Label2a", "Run 2", 136, 576, 60);
    Label3a = ui.label(this, "Label3a", "Run 3", 200, 576, 60);
    for (forms::TLabel* l : {Label21, Label22, Label23, Label24, Label4a, Label1a, Label2a, Label3a}) {
        l->setVisible(false);
        // The fixed height matters although the labels are invisible, since the header texts are
        // centred by that of Label4a.
        l->setHeight(10);
    }

    Timer1 = create<forms::TTimer>("Timer1");
    Timer1->setInterval(500);
    // Created switched off, so no tick can arrive while the controls are still being built.
    Timer1->setEnabled(false);
    ColorDialog1 = create<forms::TColorDialog>("ColorDialog1");
    ColorDialog2 = create<forms::TColorDialog>("ColorDialog2");
    ColorDialog3 = create<forms::TColorDialog>("ColorDialog3");
}

void Treport7::buildOptions() {
    const forms::layout::Builder ui(*this);
    const int x = kOptionsLeft;
    ui.label(this, "Label27", "Table Options:", x, 8)->setFontStyle(forms::fsBold);
    auto* location = ui.label(this, "Label28", "Location of Table:", x, 540);
    location->setVisible(false);
    // The one item is the constant that the builder compares this text with, so the dialog starts
    // out describing a spanning table unless the opener presets another section.
    ComboBox1 = ui.combo(this, "ComboBox1", x, 554, 150, {paperwork::kSpanningTable}, paperwork::kSpanningTable);
    ComboBox1->setVisible(false);
    CheckBox1 = ui.check(this, "CheckBox1", "Include Header Text", x, 28, 150);
    CheckBox1->setChecked(true);
    ui.label(this, "Label29", "No. of Columns:", x, 52);
    // The limit of 4 columns here and of 8 rows below is the size of the cell grid; a longer list
    // would also need a larger grid and larger arrays.
    ComboBox2 = ui.combo(this, "ComboBox2", x, 66, 60, forms::layout::numberItems(1, 4), "4");
    Label16 = ui.label(this, "Label16", "No. of Rows:", x, 94);
    ComboBox6 = ui.combo(this, "ComboBox6", x, 108, 60, forms::layout::numberItems(1, 8), "6");
    Label9 = ui.label(this, "Label9", "(Excluding Header)", x + 64, 112);
    ui.label(this, "Label30", "Thickness of Lines:", x, 136);
    // The whole text, unit included, is what the thickness is later worked out from and what the
    // record keeps, so the wording of the items is part of the data.
    ComboBox3 = ui.combo(this, "ComboBox3", x, 150, 100, kThicknesses, "2 Pixels");
    Shape7 = swatch(ui, this, "Shape7", x, 180);
    Button3 = ui.button(this, "Button3", "Table Color...", x + 26, 178, 90);
    ui.label(this, "Label31", "Table Alignment:", x, 210);
    ComboBox7 = ui.combo(this, "ComboBox7", x, 224, 100, {"Left", "Center", "Right"}, "Left");
    ui.label(this, "Label32", "Position:", x, 256)->setFontStyle(forms::fsBold);
    Label17 = ui.label(this, "Label17", "Left (In Screen Pixels):", x, 276);
    Edit14 = ui.edit(this, "Edit14", x, 290, 60, "120");
    ui.label(this, "Label18", "Top (In Screen Pixels):", x, 318);
    Edit15 = ui.edit(this, "Edit15", x, 332, 60, "174");
    Button4 = ui.button(this, "Button4", "Refresh", x, 366);
    Button1 = ui.button(this, "Button1", "Next >", x, 500);
    Button2 = ui.button(this, "Button2", "Cancel", x + 79, 500);
    Button2->setCancel(true);
    // The modal result on the button closes the dialog by itself, so cancelling needs no handler.
    Button2->setModalResult(forms::mrCancel);
}

void Treport7::buildPage2() {
    const forms::layout::Builder ui(*this);
    // With a window 873 wide, Left 1000 keeps the page out of sight. Everything on page 2 has this
    // panel as its parent, so moving the panel alone brings the whole page in or takes it away.
    Panel1 = ui.place<forms::TPanel>(this, "Panel1", 1000, 0, 865, 600);
    Panel1->setBevelOuter(forms::TBevelCut::bvNone);
    ui.label(Panel1, "Label33", "Text Inside Tables", 8, 8)->setFontStyle(forms::fsBold);
    ui.label(Panel1, "Label34", "Please note to add a variable, please press the adjacent button in the table below", 8,
             28);
    buildGrid();
    buildFonts();
    Button43 = ui.button(Panel1, "Button43", "< Previous", 616, 548);
    // Unlike Cancel, this button carries no modal result: its handler must be able to keep the
    // dialog open when a check fails.
    Button41 = ui.button(Panel1, "Button41", "Finish", 695, 548);
    Button42 = ui.button(Panel1, "Button42", "Cancel", 774, 548);
    Button42->setCancel(true);
    Button42->setModalResult(forms::mrCancel);
}

void Treport7::buildGrid() {
    const forms::layout::Builder ui(*this);
    constexpr int ruleX[] = {206, 444, 572, 700, 828};
    for (std::size_t k = 0; k < GridColumnRule.size(); ++k) {
        GridColumnRule[k] = ui.place<forms::TShape>(Panel1, "Shape" + std::to_string(9 + k), ruleX[k], 54, 1, 472);
        GridColumnRule[k]->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    }
    for (std::size_t k = 0; k < GridRowRule.size(); ++k) {
        // The first rule lies above the header row and the second at 78 below it; then one follows
        // every 56 pixels. The last, k = 9, is at 78 + 56 * 8 = 526, just where the upright rules
        // end (54 + 472).
        const int y = k == 0 ? 54 : 78 + 56 * static_cast<int>(k - 1);
        // Starting at 206 and 623 wide, the rule ends at 829 and so covers the one-pixel upright
        // rule at 828.
        GridRowRule[k] = ui.place<forms::TShape>(Panel1, "Shape" + std::to_string(14 + k), 206, y, 623, 1);
        GridRowRule[k]->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    }
    Edit4b = ui.edit(Panel1, "Edit4b", 210, 56, 199, "Details");
    forms::TRichEdit** const heads[] = {&Edit1b, &Edit2b, &Edit3b};
    const char* const headNames[] = {"Edit1b", "Edit2b", "Edit3b"};
    const char* const runs[] = {"Run 1", "Run 2", "Run 3"};
    for (int k = 0; k < 3; ++k) {
        auto* e = ui.place<forms::TRichEdit>(Panel1, headNames[k], 448 + 128 * k, 56, 121, 21);
        // Keeps a header on one line, as the edit is only 21 pixels high.
        e->setWordWrap(false);
        e->setText(runs[k]);
        // Paragraph alignment acts on the selection, so the text is selected first and the
        // selection is collapsed to the start afterwards.
        e->SelectAll();
        e->Paragraph().setAlignment(forms::TAlignment::taRightJustify);
        e->select(0, 0);
        *heads[k] = e;
    }
    constexpr int cellX[] = {210, 448, 576, 704};
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 4; ++c) {
            const GridCell g = kGrid[r - 1][c - 1];
            // Top of the row, which is also the y of the rule above it: row 3 starts at 78 + 112 =
            // 190.
            const int top = 78 + 56 * (r - 1);
            // One pixel below the rule and 53 high, the cell ends short of the next rule at top +
            // 56. Column 1 is wider because it holds the descriptions, the others line up with the
            // header edits above.
            auto* e = ui.place<forms::TRichEdit>(Panel1, "RichEdit" + std::to_string(g.richEdit), cellX[c - 1], top + 1,
                                                 c == 1 ? 199 : 97, 53);
            if (c > 1) e->Paragraph().setAlignment(forms::TAlignment::taRightJustify);
            RichEdit[static_cast<std::size_t>(g.richEdit - 1)] = e;
            // The button fits between the cell and the next upright rule: in column 1 it spans 416
            // to 441 before the rule at 444, in column 2 it spans 544 to 569 before the one at
            // 572.
            CellButton[static_cast<std::size_t>(g.button - 8)] = ui.button(
                Panel1, "Button" + std::to_string(g.button), "...", cellX[c - 1] + (c == 1 ? 206 : 96), top + 12, 25);
        }
}

// Lays out two like groups, the second 160 pixels below the first (54 and 214, 126 and 286), so a
// shift in one needs the same shift in the other. The two font name combos get no items here, and
// Finish checks their text against the list, so they have to be filled before the user gets that
// far.
void Treport7::buildFonts() {
    const forms::layout::Builder ui(*this);
    Label10 = ui.label(Panel1, "Label10", "Header Font Details:", 8, 54);
    Label10->setFontStyle(forms::fsBold);
    Label11 = ui.label(Panel1, "Label11", "Font:", 8, 72);
    ComboBox4 = ui.combo(Panel1, "ComboBox4", 8, 86, 190);
    Label12 = ui.label(Panel1, "Label12", "Font Size:", 8, 112);
    // Starts at the smallest size Finish accepts, as does ComboBox9 for the remaining text.
    ComboBox5 = ui.combo(Panel1, "ComboBox5", 8, 126, 60, kFontSizes, "10");
    Shape8 = swatch(ui, Panel1, "Shape8", 76, 126);
    Button5 = ui.button(Panel1, "Button5", "Font Color...", 100, 124, 90);
    CheckBox2 = ui.check(Panel1, "CheckBox2", "Bold", 8, 156, 88);
    CheckBox3 = ui.check(Panel1, "CheckBox3", "Italic", 100, 156, 88);
    CheckBox4 = ui.check(Panel1, "CheckBox4", "Underline", 8, 176, 88);
    CheckBox5 = ui.check(Panel1, "CheckBox5", "Strikeout", 100, 176, 88);

    ui.label(Panel1, "Label13", "Remaining Text  Font Details:", 8, 214)->setFontStyle(forms::fsBold);
    ui.label(Panel1, "Label14", "Font:", 8, 232);
    ComboBox8 = ui.combo(Panel1, "ComboBox8", 8, 246, 190);
    ui.label(Panel1, "Label15", "Font Size:", 8, 272);
    ComboBox9 = ui.combo(Panel1, "ComboBox9", 8, 286, 60, kFontSizes, "10");
    Shape27 = swatch(ui, Panel1, "Shape27", 76, 286);
    Button40 = ui.button(Panel1, "Button40", "Font Color...", 100, 284, 90);
    CheckBox6 = ui.check(Panel1, "CheckBox6", "Bold", 8, 316, 88);
    CheckBox7 = ui.check(Panel1, "CheckBox7", "Italic", 100, 316, 88);
    CheckBox8 = ui.check(Panel1, "CheckBox8", "Underline", 8, 336, 88);
    CheckBox9 = ui.check(Panel1, "CheckBox9", "Strikeout", 100, 336, 88);
}
