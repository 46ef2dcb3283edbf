#include "windows/settings/form62.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

TForm62* Form62 = nullptr;

TForm62::TForm62(forms::TComponent* owner) : forms::TForm(owner, "TForm62", "Form62") {
    setCaption("Checking Files");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 213, 73);

    Label1 = create<forms::TLabel>("Label1");
    Label1->setCaption("Checking existing job files...");
    Label1->SetBounds(16, 12, 181, 13);
    ProgressBar1 = create<forms::TProgressBar>("ProgressBar1");
    ProgressBar1->SetBounds(16, 36, 181, 17);
    ProgressBar1->setMin(0);
}
