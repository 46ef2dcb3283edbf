/*
 * Lays out a small progress window, a caption above a bar, and holds no logic of its own.
 */
#include "windows/settings/form62.h"

#include "forms/com_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm62* Form62 = nullptr;

TForm62::TForm62(forms::TComponent* owner) : forms::TForm(owner, "TForm62", "Form62") {
    setCaption("Checking Files");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 213, 73);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Checking existing job files...", 16, 12, 181);
    ProgressBar1 = ui.place<forms::TProgressBar>(this, "ProgressBar1", 16, 36, 181, 17);
    // Only the lower end is set here; the range's top and the position are left to the code that
    // runs the scan.
    ProgressBar1->setMin(0);
}
