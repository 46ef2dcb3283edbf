/*
 * Builds the report wizard's window: a grid of numbered variable combos and three rich text
 * editors below it. One table ties each combo number to its member; the build step walks it to
 * create the combos and variableCombo walks it to find them, so a new combo needs a member and a
 * row.
 */
#include "paperwork/wizard/form50.h"

#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"

#include <string>

TForm50* Form50 = nullptr;

namespace {

struct VariableComboRow {
    // The number in the control's name, not the row's position: 20, 35 and 53 do not occur.
    int number;
    // A pointer to member names the field and not a combo, so the table can stay constant and
    // needs no window.
    forms::TComboBox* TForm50::*combo;
};

// clang-format off
const VariableComboRow kVariableCombos[] = {
    {1, &TForm50::ComboBox1}, {2, &TForm50::ComboBox2}, {3, &TForm50::ComboBox3}, {4, &TForm50::ComboBox4},
    {5, &TForm50::ComboBox5}, {6, &TForm50::ComboBox6}, {7, &TForm50::ComboBox7}, {8, &TForm50::ComboBox8},
    {9, &TForm50::ComboBox9}, {10, &TForm50::ComboBox10}, {11, &TForm50::ComboBox11}, {12, &TForm50::ComboBox12},
    {13, &TForm50::ComboBox13}, {14, &TForm50::ComboBox14}, {15, &TForm50::ComboBox15}, {16, &TForm50::ComboBox16},
    {17, &TForm50::ComboBox17}, {18, &TForm50::ComboBox18}, {19, &TForm50::ComboBox19}, {21, &TForm50::ComboBox21},
    {22, &TForm50::ComboBox22}, {23, &TForm50::ComboBox23}, {24, &TForm50::ComboBox24}, {25, &TForm50::ComboBox25},
    {26, &TForm50::ComboBox26}, {27, &TForm50::ComboBox27}, {28, &TForm50::ComboBox28}, {29, &TForm50::ComboBox29},
    {30, &TForm50::ComboBox30}, {31, &TForm50::ComboBox31}, {32, &TForm50::ComboBox32}, {33, &TForm50::ComboBox33},
    {34, &TForm50::ComboBox34}, {36, &TForm50::ComboBox36}, {37, &TForm50::ComboBox37}, {38, &TForm50::ComboBox38},
    {39, &TForm50::ComboBox39}, {40, &TForm50::ComboBox40}, {41, &TForm50::ComboBox41}, {42, &TForm50::ComboBox42},
    {43, &TForm50::ComboBox43}, {44, &TForm50::ComboBox44}, {45, &TForm50::ComboBox45}, {46, &TForm50::ComboBox46},
    {47, &TForm50::ComboBox47}, {48, &TForm50::ComboBox48}, {49, &TForm50::ComboBox49}, {50, &TForm50::ComboBox50},
    {51, &TForm50::ComboBox51}, {52, &TForm50::ComboBox52}, {54, &TForm50::ComboBox54}, {55, &TForm50::ComboBox55},
    {56, &TForm50::ComboBox56}, {57, &TForm50::ComboBox57}, {58, &TForm50::ComboBox58}, {59, &TForm50::ComboBox59},
    {60, &TForm50::ComboBox60}, {61, &TForm50::ComboBox61}, {62, &TForm50::ComboBox62}, {63, &TForm50::ComboBox63},
    {64, &TForm50::ComboBox64}, {65, &TForm50::ComboBox65}, {66, &TForm50::ComboBox66}, {67, &TForm50::ComboBox67},
    {68, &TForm50::ComboBox68}, {69, &TForm50::ComboBox69}, {70, &TForm50::ComboBox70}, {71, &TForm50::ComboBox71},
};
// clang-format on

}  // namespace

TForm50::TForm50(forms::TComponent* owner) : forms::TForm(owner, "TForm50", "Form50") {
    setCaption("Report Wizard");
    // Done in the constructor, so variableCombo has a combo behind every row once the window
    // exists.
    buildVariableCombos();
    const forms::layout::Builder ui(*this);
    Editor4 = ui.place<forms::TRichEdit>(this, "Editor4", 8, 320, 240, 120);
    editor5 = ui.place<forms::TRichEdit>(this, "editor5", 256, 320, 240, 120);
    editor6 = ui.place<forms::TRichEdit>(this, "editor6", 504, 320, 240, 120);
}

// Stand-in places: a grid of small combos in number order, until the wizard's pages take them.
void TForm50::buildVariableCombos() {
    const forms::layout::Builder ui(*this);
    // Counts rows and not combo numbers, so the gaps in the numbering leave no holes in the grid.
    int i = 0;
    for (const VariableComboRow& row : kVariableCombos) {
        this->*row.combo =
            ui.combo(this, "ComboBox" + std::to_string(row.number), 8 + (i % 6) * 124, 8 + (i / 6) * 26, 120);
        ++i;
    }
}

// Searches by number because the gaps rule out plain indexing: 21 sits at index 19, and 20 ends in
// the error.
forms::TComboBox& TForm50::variableCombo(int number) {
    for (const VariableComboRow& row : kVariableCombos)
        if (row.number == number) return *(this->*row.combo);
    throw rtl::EListError("List index out of bounds (" + std::to_string(number) + ")");
}

void TForm50::cancelroutine() {}
