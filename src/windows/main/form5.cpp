#include "windows/main/form5.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(forms::TComponent* owner) : forms::TForm(owner, "TForm5", "Form5") {
    setCaption("About this Software");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 360, 240);

    const forms::layout::Builder ui(*this);
    Label5 = ui.place<forms::TLabel>(this, "Label5", 150, 24, 180, 28);
    Label5->setCaption("Pressvane");
    Label5->setFontSize(16);
    Label5->setFontStyle(forms::fsBold);
}
