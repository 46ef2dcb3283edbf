#include "windows/run/form2.h"

#include "forms/handler.h"
#include "forms/std_controls.h"
#include "forms/timer.h"

void TForm2::wireShow() {
    Timer1->OnTimer = forms::handler(this, &TForm2::Timer1Timer);
    Button1->OnClick = forms::handler(this, &TForm2::Button1Click);
}

void TForm2::FormShow(forms::TObject*) {}

void TForm2::Timer1Timer(forms::TObject*) {}

void TForm2::Button1Click(forms::TObject*) { form2check(); }

void TForm2::OKroutine() { form2exitroutine(); }

void TForm2::Cancelroutine() {}

void TForm2::dbupdate() {}

void TForm2::outship_refresh() {}
