#include "windows/main/form18.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm18* Form18 = nullptr;

TForm18::TForm18(forms::TComponent* owner) : forms::TForm(owner, "TForm18", "Form18") {
    setCaption("Welcome To Pressvane");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 640, 560);

    const forms::layout::Builder ui(*this);
    Label1 = ui.place<forms::TLabel>(this, "Label1", 16, 12, 300, 24);
    Label1->setCaption("Welcome To Pressvane");
    Label1->setFontSize(14);
    Label1->setFontStyle(forms::fsBold);
}
