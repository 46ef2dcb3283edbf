#include "windows/settings/form31.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm31* Form31 = nullptr;

TForm31::TForm31(forms::TComponent* owner) : forms::TForm(owner, "TForm31", "Form31") {
    setCaption("Form31");
    const forms::layout::Builder ui(*this);
    Label5 = ui.label(this, "Label5", "Cost per Kg *:", 16, 52, 120);
}
