/*
 * Builds the ink, digital printer and wide format steps of the guided window. The ink step is the
 * involved one: buildInkStep makes the side captions, calls buildInkRows for the visible rows,
 * adds the colour commands, wash-ups and notes, and ends with buildInkGrid, which creates hidden
 * cells and registers them in inkCells_. The rows and the grid cover the same inks, one as
 * controls to look at and the other as cells addressed by row and column. The other two steps are
 * plain runs of labels and fields on their own panels.
 */
#include "windows/guided/form48.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <string>

void TForm48::buildInkStep() {
    Label12 = heading(Panel5, "Label12", "Ink:");
    Label49 = ui_.label(Panel5, "Label49", "Side 1:", 32, 100);
    Label50 = ui_.label(Panel5, "Label50", "Side 2:", 280, 100);
    // Side 2 starts greyed, in line with the "0" colors that buildColorsStep gives it.
    Label50->setEnabled(false);
    buildInkRows();

    // The colour commands stand under the last ink row in use; the wash-up block and the notes follow
    // them. These are the places for one colour on side 1.
    Button19 = ui_.button(Panel5, "Button19", "Set First 4 Colors to CMYK...", 32, 157, 170);
    Button20 = ui_.button(Panel5, "Button20", "Set First 4 Colors to CMYK...", 272, 157, 160);
    Button16 = ui_.button(Panel5, "Button16", "Colors on Side 2 to Match Side 1", 438, 157, 192);
    // The three commands start disabled, so something has to enable them before they can be used.
    for (forms::TButton* b : {Button19, Button20, Button16}) b->setEnabled(false);
    Bevel1 = ui_.place<forms::TBevel>(Panel5, "Bevel1", 8, 197, 617, 2);
    Bevel1->setShape(forms::TBevelShape::bsTopLine);
    Label148 = ui_.label(Panel5, "Label148", "Wash ups:", 16, 209);
    Label148->setFontStyle(forms::fsBold);
    Label100 = ui_.label(Panel5, "Label100", "No. of Light Color Wash ups:", 16, 235);
    ComboBox44 = ui_.combo(Panel5, "ComboBox44", 186, 233, 44, forms::layout::numberItems(0, 16), "0");
    Label180 = ui_.label(Panel5, "Label180", "(per original)", 234, 235);
    Label104 = ui_.label(Panel5, "Label104", "No. of Dark Color Wash ups:", 326, 235);
    ComboBox45 = ui_.combo(Panel5, "ComboBox45", 490, 233, 44, forms::layout::numberItems(0, 16), "0");
    Label181 = ui_.label(Panel5, "Label181", "(per original)", 538, 235);
    Bevel3 = ui_.place<forms::TBevel>(Panel5, "Bevel3", 8, 271, 617, 2);
    Bevel3->setShape(forms::TBevelShape::bsTopLine);
    memo6 = notes(Panel5, "memo6", 180, 285, 440, 80);
    Label167 = ui_.label(Panel5, "Label167", "Ink Notes (limit of", 16, 287);
    Label174 = ui_.label(Panel5, "Label174", "255 characters):", 16, 305);
    Label168 = ui_.label(Panel5, "Label168", "Characters left: 255", 16, 349);

    ComboBox63 = ui_.combo(Panel5, "ComboBox63", 560, 48, 60);
    ComboBox63->setVisible(false);
    buildInkGrid();
}

// Six rows a side, 32 pixels apart; in the design only the first ink of side 1 is in use.
void TForm48::buildInkRows() {
    // Ties the label, colour field and button of one ink to their members and control names, so
    // that a single loop can build both sides.
    struct Row {
        forms::TLabel* TForm48::*label;
        const char* labelName;
        forms::TEdit* TForm48::*colour;
        const char* colourName;
        forms::TButton* TForm48::*button;
        const char* buttonName;
    };
    // The position in the table decides the ink number, not the digits in the names. On side 2 the
    // fifth ink has Label85 and Button14 and the sixth Label82 and Button13, so sorting the
    // entries by name would swap their controls.
    const Row sides[2][6] = {
        {
            {&TForm48::Label10, "Label10", &TForm48::combobox4, "combobox4", &TForm48::Button3, "Button3"},
            {&TForm48::Label24, "Label24", &TForm48::Combobox16, "Combobox16", &TForm48::Button4, "Button4"},
            {&TForm48::Label25, "Label25", &TForm48::Combobox17, "Combobox17", &TForm48::Button5, "Button5"},
            {&TForm48::Label26, "Label26", &TForm48::Combobox18, "Combobox18", &TForm48::Button6, "Button6"},
            {&TForm48::Label79, "Label79", &TForm48::Edit76, "Edit76", &TForm48::Button11, "Button11"},
            {&TForm48::Label80, "Label80", &TForm48::Edit77, "Edit77", &TForm48::Button12, "Button12"},
        },
        {
            {&TForm48::Label43, "Label43", &TForm48::Combobox36, "Combobox36", &TForm48::Button7, "Button7"},
            {&TForm48::Label46, "Label46", &TForm48::Combobox37, "Combobox37", &TForm48::Button8, "Button8"},
            {&TForm48::Label47, "Label47", &TForm48::Combobox38, "Combobox38", &TForm48::Button9, "Button9"},
            {&TForm48::Label48, "Label48", &TForm48::Combobox39, "Combobox39", &TForm48::Button10, "Button10"},
            {&TForm48::Label85, "Label85", &TForm48::Edit78, "Edit78", &TForm48::Button14, "Button14"},
            {&TForm48::Label82, "Label82", &TForm48::Edit79, "Edit79", &TForm48::Button13, "Button13"},
        },
    };
    for (int side = 0; side < 2; ++side) {
        // A row reaches from its left edge to 235 pixels further, the button's offset of 160 plus
        // its width of 75. Side 1 thus ends at 267, just short of side 2 at 280.
        const int left = side == 0 ? 32 : 280;
        for (int k = 0; k < 6; ++k) {
            const Row& r = sides[side][k];
            const std::string ink = "Ink " + std::to_string(k + 1);
            // The first row is at 125 and the sixth at 285, which is also where the ink notes
            // begin in this starting layout. The blocks below must therefore move down as more
            // rows are shown.
            const int top = 125 + 32 * k;
            forms::TLabel* caption = ui_.label(Panel5, r.labelName, ink + ":", left, top + 5);
            // Colour names come only from the ink dialog and the colour commands, never from typing.
            forms::TEdit* colour = ui_.edit(Panel5, r.colourName, left + 44, top + 2, 110, "N.A.");
            colour->setEnabled(false);
            forms::TButton* details = ui_.button(Panel5, r.buttonName, ink + "...", left + 160, top, 75);
            // Hidden rows are still created and stored, so all twelve sets of pointers are valid
            // after this method whatever number of colors is chosen.
            const bool inUse = side == 0 && k == 0;
            for (forms::TControl* c : {static_cast<forms::TControl*>(caption), static_cast<forms::TControl*>(colour),
                                       static_cast<forms::TControl*>(details)})
                c->setVisible(inUse);
            this->*r.label = caption;
            this->*r.colour = colour;
            this->*r.button = details;
        }
    }
}

// The ink grid is never shown: rows 1 to 6 are the inks of side 1, rows 7 to 12 those of side 2.
void TForm48::buildInkGrid() {
    // Both counters start at 1 because cellName and inkCells_ are addressed that way. By the row
    // order above, ink 3 of side 2 is row 6 + 3 = 9.
    for (int r = 1; r <= costing::InkCells::kRows; ++r) {
        for (int c = 1; c <= costing::InkCells::kColumns; ++c) {
            forms::TEdit* cell = ui_.place<forms::TEdit>(Panel5, costing::InkCells::cellName(r, c), 8 + 40 * (c - 1),
                                                         380 + 15 * (r - 1), 40, 14);
            cell->setVisible(false);
            // The cell is registered under the same row and column that made its name, so a lookup
            // by either leads to the same control.
            inkCells_.set(r, c, cell);
        }
    }
}

void TForm48::buildDigitalStep() {
    Label280 = heading(Panel10, "Label280", "Digital Printer Details:");
    Label281 = ui_.label(Panel10, "Label281", "Color Option:", 16, 83);
    ComboBox56 = ui_.combo(Panel10, "ComboBox56", 170, 80, 150, {"Color", "Black & White"}, "Color");
    Label282 = ui_.label(Panel10, "Label282", "Average Coverage (%):", 16, 115);
    // Stepped with the arrows or the slider only.
    SpinEdit1 = ui_.place<forms::TSpinEdit>(Panel10, "SpinEdit1", 170, 112, 60, 22);
    // These limits and those of ScrollBar1 describe one percentage and must be changed together,
    // or one control could reach a value that the other refuses.
    SpinEdit1->setMinValue(0);
    SpinEdit1->setMaxValue(100);
    ScrollBar1 = ui_.place<forms::TScrollBar>(Panel10, "ScrollBar1", 236, 114, 200, 17);
    ScrollBar1->SetParams(0, 0, 100);
    Label283 = ui_.label(Panel10, "Label283", "No. of Sides:", 16, 147);
    // Unlike the other two lists of this step, this one is given no starting text, so code reading
    // it has to expect that nothing is chosen yet.
    ComboBox5 = ui_.combo(Panel10, "ComboBox5", 170, 144, 150, {"Single Sided", "Double Sided"});
    Label284 = ui_.label(Panel10, "Label284", "New/Reprint:", 16, 179);
    ComboBox31a = ui_.combo(Panel10, "ComboBox31a", 170, 176, 150, {"New Job", "Reprint"}, "New Job");
}

void TForm48::buildWideFormatStep() {
    Label285 = heading(Panel18, "Label285", "Wide Format Print Options:");
    Label286 = ui_.label(Panel18, "Label286", "New/Reprint:", 16, 83);
    // A separate control from ComboBox31a of the digital step, though it asks the same question
    // with the same items. ComboBox31 without a letter is the plate box of the film step.
    ComboBox31b = ui_.combo(Panel18, "ComboBox31b", 230, 80, 150, {"New Job", "Reprint"}, "New Job");
    Label287 = ui_.label(Panel18, "Label287", "Wide Format Printing Mode:", 16, 115);
    ComboBox71 = ui_.combo(Panel18, "ComboBox71", 230, 112, 250);
    Label288 = ui_.label(Panel18, "Label288", "No. of Hours Guillotining/Cutting", 16, 144);
    // Second line of the caption above; Edit38 at 146 stands beside the pair.
    Label289 = ui_.label(Panel18, "Label289", "per Copy:", 16, 158);
    Edit38 = ui_.edit(Panel18, "Edit38", 230, 146, 60);
}
