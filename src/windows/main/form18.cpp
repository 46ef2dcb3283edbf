#include "windows/main/form18.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "windows/main/form1.h"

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
    wire();
}

void TForm18::wire() { OnShow = forms::handler(this, &TForm18::FormShow); }

void TForm18::FormShow(forms::TObject*) { Form1->WelcomeShown = true; }
