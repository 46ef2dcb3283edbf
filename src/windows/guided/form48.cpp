/*
 * Assembles the step-by-step item editor window and gives access to its step panels by number. The
 * constructor sets the window's properties, builds the frame, trails, steps and cost page, and
 * only then connects the event handlers. That order matters because wiring dereferences controls
 * that must already exist.
 */
#include "windows/guided/form48.h"

#include "forms/handler.h"
#include "forms/std_controls.h"

#include <cstddef>

TForm48* Form48 = nullptr;

// Holds member pointers, not panels, so one static table serves any instance through this->*.
// Entries must stay in panel number order.
const std::array<forms::TPanel * TForm48::*, 18> TForm48::kStepPanels = {
    &TForm48::Panel1,  &TForm48::Panel2,  &TForm48::Panel3,  &TForm48::Panel4,  &TForm48::Panel5,  &TForm48::Panel6,
    &TForm48::Panel7,  &TForm48::Panel8,  &TForm48::Panel9,  &TForm48::Panel10, &TForm48::Panel11, &TForm48::Panel12,
    &TForm48::Panel13, &TForm48::Panel14, &TForm48::Panel15, &TForm48::Panel16, &TForm48::Panel17, &TForm48::Panel18,
};

TForm48::TForm48(forms::TComponent* owner) : forms::TForm(owner, "TForm48", "Form48") {
    setCaption("Form48");
    SetBounds(0, 0, 660, 652);
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFormStyle(forms::TFormStyle::fsStayOnTop);

    buildFrame();
    buildTrails();
    buildRunStep();
    buildPrePressStep();
    buildGeneralStep();
    buildColorsStep();
    buildFilmStep();
    buildInkStep();
    buildDigitalStep();
    buildWideFormatStep();
    buildDocketStep();
    buildStockStep();
    buildBooksStep();
    buildSpecialReq1Step();
    buildSpecialReq2Step();
    buildFinishingStep();
    buildOutworkStep();
    buildPackagingStep();
    buildCostPage();

    wire();
}

void TForm48::wire() {
    // Every cost cell shares one handler, so costCellChange has to tell them apart by Sender.
    for (std::size_t row = 0; row < costing::CostCells::kRowKeys.size(); ++row)
        for (std::size_t column = 0; column < costing::CostCells::kColumns.size(); ++column)
            costCellAt(static_cast<int>(column), static_cast<int>(row))->OnChange =
                forms::handler(this, &TForm48::costCellChange);
    wireShow();
    wireFields();
    wireSizes();
    wireInks();
    wireChoices();
    wireCost();
}

forms::TPanel* TForm48::stepPanel(int n) const {
    // Tested before the cast, since 0 would otherwise wrap to a huge index; 18 maps to index 17.
    if (n < 1 || n > 18) return nullptr;
    return this->*kStepPanels[static_cast<size_t>(n - 1)];
}
