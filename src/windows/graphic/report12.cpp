/*
 * Builds a small fixed-size window with a bar that runs from 0 to 100; it wires no handlers, so
 * the bar moves only when other code sets it.
 */
#include "windows/graphic/report12.h"

#include "forms/com_controls.h"
#include "forms/layout.h"

Treport12* report12 = nullptr;

Treport12::Treport12(forms::TComponent* owner) : forms::TForm(owner, "Treport12", "report12") {
    setCaption("Loading Report");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 320, 80);
    const forms::layout::Builder ui(*this);
    ProgressBar1 = ui.place<forms::TProgressBar>(this, "ProgressBar1", 16, 16, 280, 17);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(100);
}
