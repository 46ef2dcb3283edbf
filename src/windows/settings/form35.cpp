#include "windows/settings/form35.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm35* Form35 = nullptr;

TForm35::TForm35(forms::TComponent* owner) : forms::TForm(owner, "TForm35", "Form35") {
    setCaption("Form35");
    const forms::layout::Builder ui(*this);
    Label15 = ui.label(this, "Label15", "are in Kg", 16, 300, 120);
}
