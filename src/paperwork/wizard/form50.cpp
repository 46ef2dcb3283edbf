#include "paperwork/wizard/form50.h"

TForm50* Form50 = nullptr;

TForm50::TForm50(forms::TComponent* owner) : forms::TForm(owner, "TForm50", "Form50") {
    setCaption("Report Wizard");
}

void TForm50::cancelroutine() {}
