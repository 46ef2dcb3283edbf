/*
 * One click handler serves all twelve ink buttons: the table ties each button to its colour field
 * and its ink row, and the handler finds the entry by comparing the sender with each button. Call
 * wireInks only after the buttons exist, because it dereferences each of them.
 */
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"

#include <array>
#include <string>

namespace {

struct InkButton {
    forms::TButton* TForm2::*button;
    forms::TEdit* TForm2::*colourName;
    int row;
};

// Side 1 inks 1 to 6 are rows 1 to 6, side 2 inks rows 7 to 12.
constexpr InkButton kInkButtons[] = {
    {&TForm2::Button3, &TForm2::Combobox4, 1},  {&TForm2::Button4, &TForm2::Combobox16, 2},
    {&TForm2::Button5, &TForm2::Combobox17, 3}, {&TForm2::Button6, &TForm2::Combobox18, 4},
    {&TForm2::Button11, &TForm2::Edit76, 5},    {&TForm2::Button12, &TForm2::Edit77, 6},
    {&TForm2::Button7, &TForm2::Combobox36, 7}, {&TForm2::Button8, &TForm2::Combobox37, 8},
    {&TForm2::Button9, &TForm2::Combobox38, 9}, {&TForm2::Button10, &TForm2::Combobox39, 10},
    {&TForm2::Button14, &TForm2::Edit78, 11},   {&TForm2::Button13, &TForm2::Edit79, 12},
};

}  // namespace

void TForm2::wireInks() {
    for (const InkButton& ink : kInkButtons) (this->*ink.button)->OnClick = forms::handler(this, &TForm2::Button3Click);
}

void TForm2::Button3Click(forms::TObject* Sender) {
    for (const InkButton& ink : kInkButtons) {
        if (this->*ink.button != Sender) continue;
        const int row = ink.row;
        // Row 8 gives (8 - 1) % 6 + 1 = 2 and lies above 6, so its caption reads "Ink 2, Side 2
        // Details".
        const std::string caption =
            "Ink " + std::to_string((row - 1) % 6 + 1) + ", Side " + std::to_string(row <= 6 ? 1 : 2) + " Details";
        std::array<forms::TEdit*, 15> cells{};
        // Columns count from 1, so column 1 lands in cells[0].
        for (int c = 1; c <= 15; ++c) cells[static_cast<std::size_t>(c - 1)] = inkCell(row, c);
        Form32->openInkRow(caption, *(this->*ink.colourName), cells);
        return;
    }
}
