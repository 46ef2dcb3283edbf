#include "windows/job/form20.h"

#include "forms/layout.h"
#include "forms/std_controls.h"

TForm20* Form20 = nullptr;

TForm20::TForm20(forms::TComponent* owner) : forms::TForm(owner, "TForm20", "Form20") {
    setCaption("Contact Details");
    const forms::layout::Builder ui(*this);
    Label7 = ui.label(this, "Label7", "VAT No. (SA Only):", 16, 200, 120);
    Edit7 = ui.edit(this, "Edit7", 140, 196, 160);
}
