/*
 * Builds a small fixed dialog holding one progress bar that runs from 0 to 100; nothing here moves
 * the bar, so whoever shows the window must advance it.
 */
#include "windows/main/form66.h"

#include "forms/com_controls.h"
#include "forms/layout.h"

TForm66* Form66 = nullptr;

TForm66::TForm66(forms::TComponent* owner) : forms::TForm(owner, "TForm66", "Form66") {
    setCaption("Search Jobs Progress");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 90);

    const forms::layout::Builder ui(*this);
    ProgressBar1 = ui.place<forms::TProgressBar>(this, "ProgressBar1", 20, 20, 310, 20);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(100);
}
