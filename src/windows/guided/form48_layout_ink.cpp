#include "windows/guided/form48.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <string>

void TForm48::buildInkStep() {
    Label12 = heading("Label12", Panel5, "Ink:");
    Label49 = label("Label49", Panel5, "Side 1:", 32, 100);
    Label50 = label("Label50", Panel5, "Side 2:", 280, 100);
    Label50->setEnabled(false);
    buildInkRows();

    // The colour commands stand under the last ink row in use; the wash-up block and the notes follow
    // them. These are the places for one colour on side 1.
    Button19 = button("Button19", Panel5, "Set First 4 Colors to CMYK...", 32, 157, 170);
    Button20 = button("Button20", Panel5, "Set First 4 Colors to CMYK...", 280, 157, 170);
    Button16 = button("Button16", Panel5, "Colors on Side 2 to Match Side 1", 456, 157, 170);
    for (forms::TButton* b : {Button19, Button20, Button16}) b->setEnabled(false);
    Bevel1 = put<forms::TBevel>("Bevel1", Panel5, 8, 197, 617, 2);
    Bevel1->setShape(forms::TBevelShape::bsTopLine);
    Label148 = label("Label148", Panel5, "Wash ups:", 16, 209);
    Label148->setFontStyle(forms::fsBold);
    Label100 = label("Label100", Panel5, "No. of Light Color Wash ups:", 16, 235);
    ComboBox44 = combo("ComboBox44", Panel5, 186, 233, 44, numbers(0, 16), "0");
    Label180 = label("Label180", Panel5, "(per original)", 234, 235);
    Label104 = label("Label104", Panel5, "No. of Dark Color Wash ups:", 326, 235);
    ComboBox45 = combo("ComboBox45", Panel5, 490, 233, 44, numbers(0, 16), "0");
    Label181 = label("Label181", Panel5, "(per original)", 538, 235);
    Bevel3 = put<forms::TBevel>("Bevel3", Panel5, 8, 271, 617, 2);
    Bevel3->setShape(forms::TBevelShape::bsTopLine);
    memo6 = notes("memo6", Panel5, 180, 285, 440, 80);
    Label167 = label("Label167", Panel5, "Ink Notes (limit of", 16, 287);
    Label174 = label("Label174", Panel5, "255 characters):", 16, 305);
    Label168 = label("Label168", Panel5, "Characters left: 255", 16, 349);

    ComboBox63 = combo("ComboBox63", Panel5, 560, 48, 60);
    ComboBox63->setVisible(false);
    buildInkGrid();
}

// Six rows a side, 32 pixels apart; in the design only the first ink of side 1 is in use.
void TForm48::buildInkRows() {
    struct Row {
        forms::TLabel* TForm48::*label;
        const char* labelName;
        forms::TEdit* TForm48::*colour;
        const char* colourName;
        forms::TButton* TForm48::*button;
        const char* buttonName;
    };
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
        const int left = side == 0 ? 32 : 280;
        for (int k = 0; k < 6; ++k) {
            const Row& r = sides[side][k];
            const std::string ink = "Ink " + std::to_string(k + 1);
            const int top = 125 + 32 * k;
            forms::TLabel* caption = label(r.labelName, Panel5, ink + ":", left, top + 5);
            // Colour names come only from the ink dialog and the colour commands, never from typing.
            forms::TEdit* colour = edit(r.colourName, Panel5, left + 44, top + 2, 110, "N.A.");
            colour->setEnabled(false);
            forms::TButton* details = button(r.buttonName, Panel5, ink + "...", left + 160, top, 75);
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
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 15; ++c) {
            forms::TEdit* cell = put<forms::TEdit>("Ink" + std::to_string(r) + "_" + std::to_string(c), Panel5,
                                                   8 + 40 * (c - 1), 380 + 15 * (r - 1), 40, 14);
            cell->setVisible(false);
            this->*kInkCells[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = cell;
        }
    }
}

void TForm48::buildDigitalStep() {
    Label280 = heading("Label280", Panel10, "Digital Printer Details:");
    Label281 = label("Label281", Panel10, "Color Option:", 16, 83);
    ComboBox56 = combo("ComboBox56", Panel10, 170, 80, 150, {"Color", "Black & White"}, "Color");
    Label282 = label("Label282", Panel10, "Average Coverage (%):", 16, 115);
    // Stepped with the arrows or the slider only.
    SpinEdit1 = put<forms::TSpinEdit>("SpinEdit1", Panel10, 170, 112, 60, 22);
    SpinEdit1->setMinValue(0);
    SpinEdit1->setMaxValue(100);
    SpinEdit1->setEditorEnabled(false);
    ScrollBar1 = put<forms::TScrollBar>("ScrollBar1", Panel10, 236, 114, 200, 17);
    ScrollBar1->SetParams(0, 0, 100);
    Label283 = label("Label283", Panel10, "No. of Sides:", 16, 147);
    ComboBox5 = combo("ComboBox5", Panel10, 170, 144, 150, {"Single Sided", "Double Sided"});
    Label284 = label("Label284", Panel10, "New/Reprint:", 16, 179);
    ComboBox31a = combo("ComboBox31a", Panel10, 170, 176, 150, {"New Job", "Reprint"}, "New Job");
}

void TForm48::buildWideFormatStep() {
    Label285 = heading("Label285", Panel18, "Wide Format Print Options:");
    Label286 = label("Label286", Panel18, "New/Reprint:", 16, 83);
    ComboBox31b = combo("ComboBox31b", Panel18, 230, 80, 150, {"New Job", "Reprint"}, "New Job");
    Label287 = label("Label287", Panel18, "Wide Format Printing Mode:", 16, 115);
    ComboBox71 = combo("ComboBox71", Panel18, 230, 112, 250);
    Label288 = label("Label288", Panel18, "No. of Hours Guillotining/Cutting", 16, 144);
    Label289 = label("Label289", Panel18, "per Copy:", 16, 158);
    Edit38 = edit("Edit38", Panel18, 230, 146, 60);
}
