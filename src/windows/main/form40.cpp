/*
 * Builds the fixed dialog with a message and a progress bar; the export has to show it and move
 * the bar.
 */
#include "windows/main/form40.h"

#include "forms/com_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

TForm40* Form40 = nullptr;

TForm40::TForm40(forms::TComponent* owner) : forms::TForm(owner, "TForm40", "Form40") {
    setCaption("Exporting Jobs");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 120);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Please wait while your files are exported", 20, 20, 310);
    ProgressBar1 = ui.place<forms::TProgressBar>(this, "ProgressBar1", 20, 48, 310, 20);
    // With a range of 0 to 100 the position is a percentage: 20 of 80 jobs done is 25.
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(100);
}
