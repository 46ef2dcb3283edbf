/*
 * Builds a fixed dialog with a message and a progress bar; showing it and moving the bar are left
 * to the code that runs the transfer.
 */
#include "windows/main/form26a.h"

#include "forms/com_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm26a* Form26a = nullptr;

TForm26a::TForm26a(forms::TComponent* owner) : forms::TForm(owner, "TForm26a", "Form26a") {
    setCaption("Transferring Files");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 130);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Please wait while your files are transferred", 20, 20, 310);
    Label2 = ui.label(this, "Label2", "% Complete", 260, 20, 70);
    // Label1 spans 20 to 330 on the same line, so a visible Label2 at 260 would overlap it.
    Label2->setVisible(false);
    ProgressBar1 = ui.place<forms::TProgressBar>(this, "ProgressBar1", 20, 48, 310, 20);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(100);
}
